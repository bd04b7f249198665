/*
 * Turns finger lifts into three ageing slots and feeds them to the camera's full-screen effects.
 * start() checks the effects and the camera, makes the mask camera and its target, and only then
 * sets ready_, without which update() does nothing. Each update takes touches, draws the mask if a
 * ring shows, ages the slots, lists the chosen effect and hands over the values. The sample count
 * it changes belongs to the whole renderer, so onDestroy() puts the old one back.
 */
#include "toys/water-ripples/ScreenClickRipple.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "kit/kit.h"

namespace {

// Packs a touch into one vector: place in x and y, age in z, and a value of the model's own in w.
engine::Vec4 slot(const RippleClick& c, float w) { return {c.MouseX, c.MouseY, c.Progress, w}; }

}  // namespace

void ScreenClickRipple::start() {
    // A default slot has Progress 1, already spent, so no ring shows before the first touch.
    for (RippleClick& c : m_RippleClick) c = RippleClick{};
    // The size is tested first because begin() + 3 is valid only with three or more entries.
    // Entries past the third are not required.
    const bool complete = m_Mat.size() >= 3 && std::all_of(m_Mat.begin(), m_Mat.begin() + 3, [](const auto& m) {
        return m != nullptr;
    });
    if (!complete) {
        // Each model needs its own effect; with one missing there is nothing to draw through.
        engine::logError("ScreenClickRipple needs three ripple effects (Ripple1, Ripple2, Ripple3), has " +
                         std::to_string(std::count_if(m_Mat.begin(), m_Mat.end(), [](const auto& m) { return m != nullptr; })) +
                         "; it stays off");
        setEnabled(false);
        return;
    }
    if (!m_Camera.get()) {
        if (engine::Camera* main = engine::Camera::main(world())) m_Camera = main->ref<engine::Camera>();
    }
    engine::Camera* camera = m_Camera.get();
    if (!camera) {
        engine::logError("ScreenClickRipple finds no camera to ripple; it stays off");
        setEnabled(false);
        return;
    }
    engine::GameObject* maskObject = world().createObject("Ripple Mask Camera", camera->gameObject());
    auto* maskCamera = maskObject->addComponent<engine::Camera>();
    maskCamera->setEnabled(false);  // draws only when asked
    m_RTCam = maskCamera->ref<engine::Camera>();
    // At least one pixel each way, so an empty picture or a small maskScale still gives a valid
    // target.
    const engine::Rect px = camera->pixelRect();
    m_RTRippleMask = std::make_shared<engine::RenderTarget>(std::max(1, static_cast<int>(px.width * maskScale)),
                                                            std::max(1, static_cast<int>(px.height * maskScale)), true);
    m_RTRippleMask->name = "Ripple Mask";
    // Read before update() first overwrites the setting. A value of -1 means nothing was saved, so
    // after a refused start onDestroy() leaves the setting alone.
    if (auto* rs = engine::RenderSystem::of(world())) savedSamples_ = rs->settings.msaaSamples;
    ready_ = true;
    chooseEffect(*camera, false);
    pushParameters();
}

void ScreenClickRipple::onDestroy() {
    // The samples are the app's setting: a later scene gets them back as they were.
    if (auto* rs = engine::RenderSystem::of(world()); rs && savedSamples_ >= 0) rs->settings.msaaSamples = savedSamples_;
}

// Takes a point measured from the picture's own corner and stores it as a share of the size: (100,
// 600) in a 400 by 800 picture becomes (0.25, 0.75). An empty size falls back to the middle. Slots
// are used in the order 0, 1, 2, 0, so a fourth lift replaces the first ring even if it is still
// spreading.
void ScreenClickRipple::startRipple(engine::Vec2 p, engine::Vec2 size) {
    RippleClick& c = m_RippleClick[static_cast<size_t>(m_CurrentRippleClick)];
    // Touches and the effect's picture share one frame, y up from the bottom, with or
    // without anti-aliasing: no flip.
    c.MouseX = size.x > 0 ? p.x / size.x : 0.5f;
    c.MouseY = size.y > 0 ? p.y / size.y : 0.5f;
    c.Progress = 0;
    if (m_RippleType == ERippleType::Ripple2) c.Strength = m_Ripple2.StrengthInit;
    m_CurrentRippleClick = (m_CurrentRippleClick + 1) % 3;
    kit::playEffect(dropClip);
}

void ScreenClickRipple::update() {
    engine::Camera* camera = m_Camera.get();
    if (!ready_ || !camera) return;
    if (auto* rs = engine::RenderSystem::of(world())) rs->settings.msaaSamples = m_AntiAliasing ? 8 : 0;

    const engine::Rect px = camera->pixelRect();
    // Only the first finger's lift starts a ring. Touch positions are made relative to the
    // picture's corner, which matters when the picture does not fill the window.
    for (const engine::Touch& t : kit::sceneTouches(world()))
        if (t.fingerId == 0 && t.phase == engine::TouchPhase::Ended)
            startRipple({t.position.x - px.x, t.position.y - px.y}, {px.width, px.height});

    // The mask follows the picture's size (at the set share of it): a turned or resized
    // window gets a fresh one.
    const int w = std::max(1, static_cast<int>(px.width * maskScale)), h = std::max(1, static_cast<int>(px.height * maskScale));
    if (m_RTRippleMask->width() != w || m_RTRippleMask->height() != h) m_RTRippleMask->resize(w, h);
    // While no ring shows, the frame goes out as it is: no mask, no extra full-screen pass.
    const bool showing = std::any_of(m_RippleClick.begin(), m_RippleClick.end(),
                                     [](const RippleClick& c) { return c.Progress < 1.0f; });
    // Whether a ring shows was judged before the ageing below, so a ring that ends in this update
    // keeps its effect listed for one more frame.
    if (showing) drawMask(*camera);

    // Ageing runs on time, not frames: the same ripple at any frame rate.
    const float dt = time().deltaTime;
    // At 60 frames a second this is 0.0002 a frame, so a strength of 0.03 would last 150 frames.
    // Progress reaches 1 after 100 frames, about 1.67 seconds, and ends the ring first.
    const float decay = m_Ripple2.StrengthDecay * kReferenceFrameRate * dt;
    for (RippleClick& c : m_RippleClick) {
        c.Progress += kProgressPerSecond * dt;
        // What rounding leaves after the last whole step is spent too.
        const float left = c.Strength - decay;
        // A remainder below a thousandth of one step counts as zero. When no time passes decay is
        // 0 and the strength stays as it was.
        c.Strength = left > decay * 1e-3f ? left : 0.0f;
    }
    chooseEffect(*camera, showing);
    pushParameters();
}

void ScreenClickRipple::drawMask(engine::Camera& camera) {
    engine::Camera* mask = m_RTCam.get();
    if (!m_EnableMaskObjects || !mask) {
        // Switched on all three effects, not just the chosen one, because m_RippleType may change
        // between frames.
        for (size_t i = 0; i < 3; ++i) m_Mat[i]->setKeyword("SR_MASK", false);
        return;
    }
    // The lens is copied at every draw so the mask lines up with the picture even after the camera
    // changes. The mask camera's place needs no copy, as its object was created under the
    // camera's.
    mask->projection = camera.projection;
    mask->fieldOfView = camera.fieldOfView;
    mask->orthographicSize = camera.orthographicSize;
    mask->nearClipPlane = camera.nearClipPlane;
    mask->farClipPlane = camera.farClipPlane;
    mask->customProjection = camera.projectionMatrix();  // the screen's shape, not the target's
    mask->clearFlags = engine::ClearFlags::SolidColor;
    mask->backgroundColor = engine::Color(0, 0, 0, 1);
    mask->targetTexture = m_RTRippleMask;
    // One bit for one layer: layer 1 gives the mask 2. The layer number must lie in 0 to 31 for
    // the shift to be defined.
    mask->cullingMask = 1u << m_RippleMaskLayer;
    mask->replacementMaterial = m_SdrRippleMask;
    mask->render();
    for (size_t i = 0; i < 3; ++i) {
        m_Mat[i]->setKeyword("SR_MASK", true);
        m_Mat[i]->targets["_MaskTex"] = m_RTRippleMask;
    }
}

// Takes this component's effects out of the camera's list, then adds at most one at the end.
// Calling it each frame therefore never stacks effects, a changed type swaps them, and other
// effects keep their order.
void ScreenClickRipple::chooseEffect(engine::Camera& camera, bool showing) {
    auto& list = camera.effects;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const engine::FullScreenEffectPtr& e) {
                                  return std::find(m_Mat.begin(), m_Mat.end(), e) != m_Mat.end();
                              }),
               list.end());
    if (!showing) return;
    // A number outside the enum is drawn as the nearest model, so 7 becomes Ripple3 and the index
    // stays within the first three.
    const int type = std::clamp(static_cast<int>(m_RippleType), 0, 2);
    list.push_back(m_Mat[static_cast<size_t>(type)]);
}

// Writes to all three effects whichever is chosen, so a change of model starts with current
// values. It dereferences them unchecked and relies on start() having found all three.
void ScreenClickRipple::pushParameters() {
    engine::FullScreenEffect& m1 = *m_Mat[0];
    engine::FullScreenEffect& m2 = *m_Mat[1];
    engine::FullScreenEffect& m3 = *m_Mat[2];
    const char* names[3] = {"_Ripple1", "_Ripple2", "_Ripple3"};
    for (size_t i = 0; i < 3; ++i) {
        const RippleClick& c = m_RippleClick[i];
        m1.vectors[names[i]] = slot(c, 0);
        // Only this model takes a strength in w; the other two get 0 there.
        m2.vectors[names[i]] = slot(c, c.Strength);
        m3.vectors[names[i]] = slot(c, 0);
    }
    m1.floats["_Spread"] = m_Ripple1.Spread;
    m1.floats["_Amplitude"] = m_Ripple1.Amplitude;
    m1.floats["_Gap"] = m_Ripple1.Gap;
    m2.floats["_Spread"] = m_Ripple2.Spread;
    m2.floats["_Frequence"] = m_Ripple2.Frequence;
    m2.floats["_Velocity"] = m_Ripple2.Velocity;
    m3.floats["_Frequence"] = m_Ripple3.Frequence;
    m3.floats["_Speed"] = m_Ripple3.Speed;
    m3.floats["_Strength"] = m_Ripple3.Strength;
    m3.floats["_WaveWidth"] = m_Ripple3.WaveWidth;
    m3.floats["_Spread"] = m_Ripple3.Spread;
    m3.floats["_CurWaveDis"] = m_RippleClick[0].Progress;
}

void ScreenClickRipple::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["m_RippleType"] = static_cast<int>(m_RippleType);
    fields["m_CurrentRippleClick"] = m_CurrentRippleClick;
    nlohmann::json slots = nlohmann::json::array();
    for (const RippleClick& c : m_RippleClick)
        slots.push_back({{"MouseX", c.MouseX}, {"MouseY", c.MouseY}, {"Progress", c.Progress}, {"Strength", c.Strength}});
    fields["m_RippleClick"] = slots;
    fields["m_EnableMaskObjects"] = m_EnableMaskObjects;
    fields["m_AntiAliasing"] = m_AntiAliasing;
    if (m_RTRippleMask) fields["mask"] = {m_RTRippleMask->width(), m_RTRippleMask->height()};
}
