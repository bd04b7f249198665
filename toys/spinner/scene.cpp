#include "toys/spinner/scene.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/spinner/SpinBlur.h"
#include "toys/spinner/SpinnerController.h"
#include "toys/spinner/art.h"

namespace Game_12 {

namespace {

using namespace engine;

// The camera shows 10 units top to bottom: on a 540 x 960 screen the spinner, about 4.6
// units across, fills most of the width, and a swirl's pixels turn into degrees directly.
constexpr float kViewHalfHeight = 5.0f;
constexpr int kSpinnerLayer = 8;

struct Swatch {
    // Passed to SetColor as it is; 0 has no case there and falls to white. The look beside it
    // paints just the button, which is why black shows as a dark grey that still reads as a
    // button.
    int colorType;
    Color look;
};
// In the order the buttons stand: white first, as the spinner starts.
constexpr Swatch kSwatches[] = {
    {0, Color(1, 1, 1)}, {1, Color(0.08f, 0.08f, 0.1f)}, {2, Color(1.0f, 0.92f, 0.016f)},
    {3, Color(1, 0, 1)}, {4, Color(0, 1, 1)},
};

}  // namespace

void buildSpinnerScene(World& world) {
    const art::Looks& looks = art::looks();

    // The dusk is the camera's own fade over the whole window, so the bars beside the
    // column in a wide window continue it.
    Camera* camera = kit::addMainCamera(world, {0, 0, -10}, Color::hex(0x1A2038));
    camera->clearFlags = ClearFlags::Gradient;
    camera->backgroundTop = Color::hex(0x3E4A7A);
    camera->setOrthographic(true);
    camera->orthographicSize = kViewHalfHeight;

    GameObject* glow = world.createObject("Glow");
    glow->transform().setPosition({0, 0.35f, 5});
    auto* glowRenderer = glow->addComponent<SpriteRenderer>();
    glowRenderer->sprite = looks.glow;
    glowRenderer->sortingOrder = -10;

    // The object dragging moves; the body under it turns.
    GameObject* root = world.createObject("Spinner");
    root->transform().setPosition({0, 0.35f, 0});
    auto* controller = root->addComponent<SpinnerController>();
    controller->_mainCamera = camera->ref<Camera>();
    controller->_layerCheck = 1u << kSpinnerLayer;
    auto* audio = root->addComponent<AudioSource>();
    audio->playOnAwake = false;
    controller->_audio = audio->ref<AudioSource>();
    controller->grabClip = art::sounds().grab;
    controller->releaseClip = art::sounds().release;
    controller->colourClip = art::sounds().colour;

    GameObject* shadow = world.createObject("Shadow", root);
    shadow->transform().setLocalPosition({0.12f, -0.22f, 0.5f});
    auto* shadowRenderer = shadow->addComponent<SpriteRenderer>();
    shadowRenderer->sprite = looks.shadow;
    shadowRenderer->sortingOrder = -5;

    // The smear behind a fast turn, under the frame.
    auto* blur = root->addComponent<SpinBlur>();
    blur->spinner = controller->ref<SpinnerController>();
    for (int i = 0; i < 8; ++i) {
        GameObject* ghost = world.createObject("Blur " + std::to_string(i + 1), root);
        auto* r = ghost->addComponent<SpriteRenderer>();
        r->sprite = looks.body;
        r->sortingOrder = -1;
        r->setEnabled(false);
        blur->ghosts.push_back(r->ref<SpriteRenderer>());
    }

    GameObject* body = world.createObject("Body", root);
    auto* bodyRenderer = body->addComponent<SpriteRenderer>();
    bodyRenderer->sprite = looks.body;
    bodyRenderer->sortingOrder = 0;
    controller->m_tran_Spinner = body->ref();
    controller->spriteRenderer = bodyRenderer->ref<SpriteRenderer>();

    GameObject* bearings = world.createObject("Bearings", body);
    bearings->transform().setLocalPosition({0, 0, -0.01f});
    auto* bearingsRenderer = bearings->addComponent<SpriteRenderer>();
    bearingsRenderer->sprite = looks.bearings;
    bearingsRenderer->sortingOrder = 1;

    // The arms the swirl grabs, and the centre a hold drags by (a little nearer the camera,
    // so it wins where they meet).
    for (int i = 0; i < 3; ++i) {
        const float a = (-90.0f + 120.0f * static_cast<float>(i)) * kDeg2Rad;
        GameObject* arm = world.createObject("Arm " + std::to_string(i + 1), body);
        arm->layer = kSpinnerLayer;
        arm->transform().setLocalPosition({std::cos(a) * art::kArmDistance, std::sin(a) * art::kArmDistance, 0});
        arm->addComponent<SphereCollider>()->setRadius(art::kLobeRadius);
    }
    GameObject* centre = world.createObject("Centre", body);
    centre->layer = kSpinnerLayer;
    centre->tag = SpinnerController::kCentreTag;
    centre->transform().setLocalPosition({0, 0, -0.4f});
    centre->addComponent<SphereCollider>()->setRadius(art::kHubRadius);

    // The colour buttons in a row near the bottom.
    Canvas* canvas = createCanvas(world, "Colours", 5);
    const float spacing = 180;
    const int count = static_cast<int>(std::size(kSwatches));
    for (int i = 0; i < count; ++i) {
        const Swatch& s = kSwatches[i];
        Button* button = createButton(world, "Colour " + std::to_string(s.colorType), canvas->gameObject(),
                                      art::swatch(s.look));
        rectOf(button)->place({0.5f, 0.0f}, {(static_cast<float>(i) - (count - 1) * 0.5f) * spacing, 190},
                              {140, 140});
        Ref<SpinnerController> target = controller->ref<SpinnerController>();
        const int type = s.colorType;
        button->onClick.addListener([target, type] {
            if (SpinnerController* c = target.get()) c->SetColor(type);
        });
    }

    kit::addOverlay(world);
}

SceneInfo entry() {
    SceneInfo e;
    e.buildIndex = 3;
    e.name = "Xoay";
    e.displayName = "Spinner";
    e.build = buildSpinnerScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_12
