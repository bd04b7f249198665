/*
 * Builds the memory table in a world: camera and lights, felt, controller, places, cards, then the
 * counter. The controller is created before the loops because they push their places and cards
 * into its lists, and it gets the counter's text once that exists. Cards are left unplaced here,
 * since dealing them onto the places is the controller's work. entry() offers the builder and the
 * icon painter to the scene table.
 */
#include "games/memory-cards/scene.h"

#include <string>

#include "engine/art/palette.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "games/memory-cards/Card.h"
#include "games/memory-cards/CardController.h"
#include "games/memory-cards/art.h"
#include "kit/kit.h"

namespace Game_38 {

namespace {

// Twelve cards in three columns and four rows, the grid a little below the middle so the
// overlay's bar and the counter sit above it. At a 45 degree view from 22 units the grid
// fills a portrait screen's width and a landscape screen's height.
constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr float kGap = 0.35f;
constexpr float kGridCentreY = -1.3f;
constexpr float kCameraDistance = 23.0f;
constexpr float kFieldOfView = 45.0f;
// The camera stands at negative z, so a larger z is farther away: the shadows lie here, behind the
// cards at 0.
constexpr float kTableZ = 0.5f;

// Returns the renderer so that a caller can position the new object in the same expression. A null
// parent puts the object at the top level.
engine::MeshRenderer* addMesh(engine::World& world, const std::string& name, engine::GameObject* parent,
                              const engine::MeshPtr& mesh, const engine::MaterialPtr& material) {
    engine::GameObject* object = world.createObject(name, parent);
    auto* renderer = kit::addMesh(*object, mesh, material);
    return renderer;
}

}  // namespace

void buildMemoryCardsScene(engine::World& world) {
    const art::Looks& looks = art::looks();
    engine::Camera* camera = kit::addMainCamera(world, {0, 0, -kCameraDistance}, engine::Color::hex(0x275853));
    // The felt's tones at the column's edges, so the bars beside it in a wide window continue it.
    camera->clearFlags = engine::ClearFlags::Gradient;
    camera->backgroundTop = engine::Color::hex(0x346E67);
    camera->fieldOfView = kFieldOfView;
    kit::addKeyAndFillLights(world, {40, 25, 0}, 0.95f, {-20, -35, 0}, 0.35f);

    engine::MeshRenderer* felt = addMesh(world, "Table", nullptr, engine::meshes::quad(44, 44), looks.felt);
    // Slightly behind the shadows; at equal depth the two surfaces would flicker through each
    // other.
    felt->transform().setPosition({0, 0, kTableZ + 0.05f});

    auto* controller = world.createObject("CardController")->addComponent<CardController>();
    controller->mainCamera = camera->ref<engine::Camera>();
    controller->flipClip = art::flipSound();
    controller->matchClips = art::matchSounds();

    engine::GameObject* places = world.createObject("Places");
    const float stepX = art::kCardWidth + kGap, stepY = art::kCardHeight + kGap;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            engine::GameObject* place = world.createObject("Place " + std::to_string(row * kColumns + col + 1), places);
            // Centres the grid on x = 0 and fills it from the top left: columns at -2.85, 0 and
            // 2.85, the first row at 4.475 and the last at -7.075.
            place->transform().setPosition({(static_cast<float>(col) - (kColumns - 1) * 0.5f) * stepX,
                                            kGridCentreY + ((kRows - 1) * 0.5f - static_cast<float>(row)) * stepY, 0});
            controller->points.push_back(place->ref());
        }

    engine::GameObject* deck = world.createObject("Deck");
    const int cardCount = kColumns * kRows;
    for (int i = 0; i < cardCount; ++i) {
        // Integer division gives neighbours the same picture: cards 0 and 1 get id 1, cards 10 and
        // 11 get id 6. The card count must stay even, or one card has no partner, and at most
        // twice kPictures, or the lookup in fronts runs past its end.
        const int id = i / 2 + 1;
        engine::GameObject* cardObject = world.createObject("Card " + std::to_string(i + 1), deck);
        // The collider belongs to the card object and not to the Body child, so turning the body
        // alone leaves the tappable box still.
        cardObject->addComponent<engine::BoxCollider>()->setSize({art::kCardWidth, art::kCardHeight, art::kCardDepth});
        auto* card = cardObject->addComponent<Card>();
        card->id = id;

        engine::GameObject* body = world.createObject("Body", cardObject);
        addMesh(world, "Slab", body, looks.body, looks.edge);
        // Half the slab's depth plus a hair, 0.044, lifts both pictures off the paper so they
        // don't flicker against it.
        const float faceZ = art::kCardDepth * 0.5f + 0.004f;
        addMesh(world, "Back", body, looks.face, looks.back)->transform().setLocalPosition({0, 0, -faceZ});
        engine::MeshRenderer* front = addMesh(world, "Front", body, looks.face, looks.fronts[static_cast<size_t>(id - 1)]);
        front->transform().setLocalPosition({0, 0, faceZ});
        // The quad faces -z, toward the camera. Half a turn makes the front look away, so a card
        // starts face down and half a turn of its body shows the picture.
        front->transform().setLocalRotation(engine::Quat::euler(0, 180, 0));
        card->body = body->ref();

        // Parented to the deck and not to the card, so the shadow doesn't tilt or lift along with
        // it; the card gets a reference instead.
        engine::MeshRenderer* shadow = addMesh(world, "Card Shadow " + std::to_string(i + 1), deck, looks.shadow, looks.shadowLook);
        shadow->transform().setPosition({0, 0, kTableZ});
        card->shadow = shadow->gameObject()->ref();
        controller->cards.push_back(card->ref<Card>());
    }

    // Under the overlay's bar: the count of pairs found.
    engine::Canvas* canvas = engine::createCanvas(world, "Canvas", 5);
    engine::TextView* caption = engine::createText(world, "Caption", canvas->gameObject(), "Pairs", 44);
    caption->alignment = engine::TextAnchor::MiddleRight;
    caption->color = engine::palette::inkLight.withAlpha(0.75f);
    // One line just clear of the bar's foot, above the cards: "Pairs 3".
    const float row = -(MainCanvas::kBarBottom + 12 + 45);
    // Anchored to the top centre, so a negative row goes down; its 45 is half the box's height.
    // The caption ends 10 units left of the middle and the counter starts 10 right of it, so the
    // aligned texts meet as one line.
    engine::rectOf(caption)->place({0.5f, 1.0f}, {-110, row}, {200, 90});
    engine::TextView* counter = engine::createText(world, "Counter", canvas->gameObject(), "0", 76);
    counter->alignment = engine::TextAnchor::MiddleLeft;
    counter->color = engine::palette::inkLight;
    engine::rectOf(counter)->place({0.5f, 1.0f}, {100, row}, {180, 90});
    controller->numberText = counter->ref<engine::TextView>();

    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 35;
    e.name = "Lat Bai";
    e.displayName = "Memory";
    // Handed over as functions, not called, so listing the scene paints nothing; the art is made
    // when the scene is built.
    e.build = buildMemoryCardsScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_38
