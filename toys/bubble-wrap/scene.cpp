/*
 * Builds the bubble wrap scene in one pass and describes the toy to the scene table. The painted
 * looks and the camera come first, because the film and bubbles take their sprites from the one
 * and the controller needs a reference to the other. Each row collects references to its bubbles
 * and the controller collects the rows, so both lists run top to bottom and left to right. The
 * counter is made last and handed to the controller that already exists.
 */
#include "toys/bubble-wrap/scene.h"

#include <string>

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/bubble-wrap/Butter.h"
#include "toys/bubble-wrap/ButterController.h"
#include "toys/bubble-wrap/ButterLine.h"
#include "toys/bubble-wrap/art.h"

namespace Game_11 {

namespace {

// World units: a bubble is one unit across. The camera shows 14.1 units top to bottom,
// which makes a bubble 68 pixels on a 540 x 960 screen. The overlay's bar, the home button
// and the counter sit above the top row.
constexpr float kViewHalfHeight = 7.06f;
constexpr float kSpacingX = 1.09f;
// Rows are closer than a bubble is wide. That works because odd rows sit half a step sideways:
// diagonal neighbours are sqrt(0.545 * 0.545 + 0.95 * 0.95), about 1.10 units, apart.
constexpr float kSpacingY = 0.95f;
constexpr int kRows = 12;
constexpr int kColumns = 7;
// Twelve rows run from 4.35 down to 4.35 - 11 * 0.95 = -6.1, so the lowest bubbles end at -6.6,
// inside the view's edge at -7.06.
constexpr float kTopRowY = 4.35f;
constexpr int kBubbleLayer = 8;
// Also the sprites' pixels per unit, so a change here alters the sharpness and not the size on
// screen.
constexpr int kBubblePixels = 112;

}  // namespace

void buildBubbleWrapScene(engine::World& world) {
    const art::Sheet& looks = art::sheet(kBubblePixels);

    engine::Camera* camera = kit::addMainCamera(world, {0, 0, -10}, engine::Color::hex(0xB7C6EA));
    camera->setOrthographic(true);
    camera->orthographicSize = kViewHalfHeight;

    engine::GameObject* filmObject = world.createObject("Film");
    filmObject->transform().setPosition({0, 0, 1});
    auto* filmRenderer = filmObject->addComponent<engine::SpriteRenderer>();
    filmRenderer->sprite = looks.film;
    filmRenderer->drawMode = engine::SpriteDrawMode::Sliced;
    // The film sprite has one pixel per unit, so at its own scale it would be 270 units wide; this
    // size replaces that. It is 10.59 by 14.32 units, enough to fill the view up to a 3:4 screen.
    filmRenderer->size = {2.0f * kViewHalfHeight * 0.75f, 2.0f * kViewHalfHeight + 0.2f};
    filmRenderer->sortingOrder = -10;

    engine::GameObject* controllerObject = world.createObject("ButterController");
    auto* controller = controllerObject->addComponent<ButterController>();
    auto* pops = controllerObject->addComponent<engine::AudioSource>();
    pops->playOnAwake = false;
    controller->_audioSource = pops->ref<engine::AudioSource>();
    controller->audioClips = art::popSounds();
    controller->refillClip = art::refillSound();
    controller->_mainCamera = camera->ref<engine::Camera>();
    // A bit mask, not a layer number: layer 8 becomes 256.
    controller->_layerCheck = 1u << kBubbleLayer;
    controller->_rangeCheck = 30.0f;

    engine::GameObject* sheetObject = world.createObject("Sheet");
    for (int row = 0; row < kRows; ++row) {
        engine::GameObject* lineObject = world.createObject("ButterLine " + std::to_string(row + 1), sheetObject);
        auto* line = lineObject->addComponent<ButterLine>();
        const bool shifted = row % 2 == 1;
        const int count = shifted ? kColumns - 1 : kColumns;
        const float y = kTopRowY - kSpacingY * static_cast<float>(row);
        for (int col = 0; col < count; ++col) {
            // Centres the row on x = 0. Seven bubbles run from -3.27 to 3.27 and six from -2.725
            // to 2.725, which puts the short row's bubbles over the gaps of the long one.
            const float x = (static_cast<float>(col) - static_cast<float>(count - 1) * 0.5f) * kSpacingX;
            engine::GameObject* bubble = world.createObject("Butter " + std::to_string(col + 1), lineObject);
            bubble->layer = kBubbleLayer;
            bubble->transform().setPosition({x, y, 0});
            auto* renderer = bubble->addComponent<engine::SpriteRenderer>();
            // Lower rows draw over higher ones, which settles the order where the sprites' shadow
            // margins overlap.
            renderer->sortingOrder = row;
            // Half a unit matches the painted body, so the shadow margin does not react to touch.
            bubble->addComponent<engine::SphereCollider>()->setRadius(0.5f);
            auto* butter = bubble->addComponent<Butter>();
            butter->_butterData.m_SpriteStart = looks.intact;
            butter->_butterData.m_SpriteEnd = looks.popped;
            line->butters.push_back(butter->ref<Butter>());
        }
        controller->butterLines.push_back(line->ref<ButterLine>());
    }

    // Under the overlay's bar: the toy's own home button and the counter.
    engine::Canvas* canvas = engine::createCanvas(world, "Canvas", 5);
    engine::TextView* counter = engine::createText(world, "Counter", canvas->gameObject(), "0", 100);
    counter->alignment = engine::TextAnchor::MiddleCenter;
    counter->color = engine::palette::ink;
    engine::rectOf(counter)->place({0.5f, 1.0f}, {0, -165}, {600, 130});
    controller->_txtShow = counter->ref<engine::TextView>();

    engine::Button* home = kit::addHomeButton(world, canvas->gameObject(), {0.0f, 1.0f}, {30, -170});
    home->gameObject()->name = "Home";

    kit::addOverlay(world);
}

// Stores the two functions without calling them; the scene is built when the table's user runs
// build.
engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 2;
    e.name = "Bong Bong";
    e.displayName = "Bubble Wrap";
    e.build = buildBubbleWrapScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_11
