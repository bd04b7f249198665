/*
 * Builds the breathing screen: a camera, one canvas holding the pictures and caption, and two
 * components that bring it to life. TouchRipple is handed the canvas and a pool of hidden rings;
 * BreathController is handed the bloom, the caption, an audio source and four clips. The builder
 * only creates and connects; all later motion and sound comes from those components. entry() wraps
 * the builder and the icon painter for the scene table.
 */
#include "toys/breathing/scene.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/breathing/BreathController.h"
#include "toys/breathing/TouchRipple.h"
#include "toys/breathing/art.h"

namespace Game_37 {

namespace {

constexpr float kBloomSize = 620;  // reference pixels at rest; 806 at the top of a breath

}  // namespace

void buildBreathScene(engine::World& world) {
    const art::Looks& looks = art::looks();
    // The sky's own fade over the whole window, so the bars beside the column continue it.
    engine::Camera* camera = kit::addMainCamera(world, {0, 0, -10}, engine::Color::hex(0x5B5787));
    // These two colours are also written in sky() in art.cpp. Changing them in one place only
    // would show an edge where the sky image meets the bars.
    camera->clearFlags = engine::ClearFlags::Gradient;
    camera->backgroundTop = engine::Color::hex(0x2E4B63);

    engine::Canvas* canvas = engine::createCanvas(world, "BreathCanvas", 0);
    engine::ImageView* sky = engine::createImage(world, "Sky", canvas->gameObject(), looks.sky);
    engine::rectOf(sky)->stretch();
    sky->raycastTarget = false;  // the whole screen is the toy's: touches ripple it

    engine::ImageView* ring = engine::createImage(world, "Ring", canvas->gameObject(), looks.ring);
    // The side is 620 * 1.3 + 14 = 820, the size the ring was painted at, and leaves 7 reference
    // pixels on each side of the fully grown bloom. Ring and bloom share anchor and offset, which
    // keeps them concentric.
    engine::rectOf(ring)->place({0.5f, 0.5f}, {0, 60}, {kBloomSize * BreathController::kFullScale + 14,
                                                        kBloomSize * BreathController::kFullScale + 14});
    engine::ImageView* bloom = engine::createImage(world, "Picture", canvas->gameObject(), looks.bloom);
    engine::rectOf(bloom)->place({0.5f, 0.5f}, {0, 60}, {kBloomSize, kBloomSize});
    ring->raycastTarget = false;
    bloom->raycastTarget = false;

    // Starts with the first phase's own words, so nothing changes visibly when the routine writes
    // them a frame later.
    engine::TextView* caption = engine::createText(world, "Caption", canvas->gameObject(), "Breath In", 88);
    caption->alignment = engine::TextAnchor::MiddleCenter;
    caption->color = engine::Color(1, 1, 1, 0.92f);
    caption->raycastTarget = false;
    engine::rectOf(caption)->place({0.5f, 0.0f}, {0, 330}, {900, 140});

    auto* ripple = world.createObject("TouchRipple")->addComponent<TouchRipple>();
    // TouchRipple writes a point local to this rect straight into a ring's anchoredPosition, so
    // the rings have to stay direct children of the canvas with a centre anchor.
    ripple->area = engine::rectOf(canvas)->ref<engine::RectTransform>();
    ripple->bell = art::sounds().bell;
    for (int i = 0; i < 3; ++i) {
        engine::ImageView* ring = engine::createImage(world, "Ripple", canvas->gameObject(), looks.ripple);
        engine::rectOf(ring)->place({0.5f, 0.5f}, {0, 0}, {420, 420});
        ring->raycastTarget = false;
        // Hidden until a touch uses it; otherwise the rings would sit at full size in the middle
        // of the screen from the start.
        ring->gameObject()->setActive(false);
        ripple->rings.push_back(ring->ref<engine::ImageView>());
    }

    engine::GameObject* controllerObject = world.createObject("BreathController");
    auto* controller = controllerObject->addComponent<BreathController>();
    auto* source = controllerObject->addComponent<engine::AudioSource>();
    // The source gets no clip of its own and serves only the one-shots the controller plays.
    source->playOnAwake = false;
    source->volume = 0.65f;
    const art::Sounds& sounds = art::sounds();
    // Only the bloom is scaled. The ring keeps its size and so marks how far the breath will go.
    controller->rectImage = bloom->gameObject()->ref();
    controller->textBreath = caption->ref<engine::TextView>();
    controller->audioSource = source->ref<engine::AudioSource>();
    controller->audio_breathIn = sounds.breathIn;
    controller->audio_breathOut = sounds.breathOut;
    controller->audio_swellIn = sounds.swellIn;
    controller->audio_swellOut = sounds.swellOut;

    kit::addOverlay(world);
}

// Stores the two functions without calling them, so filling the table paints no pictures and makes
// no sounds.
engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 34;
    e.name = "Breathe";
    e.displayName = "Breathe";
    e.build = buildBreathScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_37
