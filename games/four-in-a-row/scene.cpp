/*
 * Builds the scene in one pass and hands the parts to a GameController, which runs the game. The
 * camera, lights, stand, result card, buttons and turn label are made here directly, while pieces
 * and board cells go over as prefabs that are built when spawned. The layout assumes the top-left
 * cell at the origin, columns one unit apart to the right and rows one unit apart downward. The
 * controller is created before the stand because the stand takes its size from the controller's
 * row and column counts.
 */
#include "games/four-in-a-row/scene.h"

#include <string>

#include "engine/art/palette.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/four-in-a-row/CameraSize.h"
#include "games/four-in-a-row/GameController.h"
#include "games/four-in-a-row/art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"

namespace Game_7 {

namespace {

constexpr int kBlueLayer = 8;
constexpr int kRedLayer = 9;
constexpr float kFrontZ = -3.0f;  // the end screen stands in front of the board

// The mesh goes on a child object, so a caller can scale or turn the look without affecting the
// parent's collider or other children. Callers reach that child through the returned renderer.
engine::MeshRenderer* addLook(engine::World& world, engine::GameObject* parent, const char* name,
                              const engine::MeshPtr& mesh, const engine::MaterialPtr& material) {
    engine::GameObject* look = world.createObject(name, parent);
    auto* renderer = kit::addMesh(*look, mesh, material);
    return renderer;
}

// The flag is captured by value because the builder runs long after this call has returned. Pieces
// of one colour share the material from art::looks(), so changing it on one piece would recolour
// the others.
engine::Prefab piece(const char* name, bool blue) {
    return {name, [blue](engine::GameObject& o) {
                const art::Looks& l = art::looks();
                o.layer = blue ? kBlueLayer : kRedLayer;
                const engine::MaterialPtr& look = blue ? l.blue : l.red;
                // Both lie across the view: the disc's axis points at the camera.
                addLook(o.world(), &o, "Disc", l.disc, look)->gameObject()->transform().setLocalEulerAngles({90, 0, 0});
                engine::GameObject* rim = addLook(o.world(), &o, "Rim", l.rim, look)->gameObject();
                // The camera looks from z -10 toward the board, so a negative z brings the ring in
                // front of the disc.
                rim->transform().setLocalPosition({0, 0, -0.1f});
                rim->transform().setLocalEulerAngles({90, 0, 0});
            }};
}

// The root stays unscaled and holds the collider, while the plate child alone is stretched to the
// same size. Scaling the root instead would distort the label as well.
engine::GameObject* addButton(engine::World& world, const char* name, const std::string& label,
                              const engine::MaterialPtr& material) {
    engine::GameObject* button = world.createObject(name);
    button->transform().setPosition({0, 0, kFrontZ});
    const engine::Vec3 size{3.4f, 1.0f, 0.3f};
    button->addComponent<engine::BoxCollider>()->setSize(size);
    // Cloning gives this button its own material, so tinting it leaves the shared one in
    // art::looks() alone.
    addLook(world, button, "Look", art::looks().plate, material->clone())->gameObject()->transform().setLocalScale(size);
    engine::GameObject* text = world.createObject("Label", button);
    text->transform().setLocalPosition({0, 0, -0.2f});
    auto* mesh = text->addComponent<engine::TextMesh>();
    mesh->text = label;
    mesh->bold = true;
    mesh->fontSize = 0.5f;
    mesh->color = engine::palette::inkLight;
    return button;
}

}  // namespace

void buildFourInARowScene(engine::World& world) {
    const art::Looks& looks = art::looks();
    // The position is the middle of a 7 by 6 board: x = (7 - 1) / 2 = 3 and y = -(6 - 1) / 2 =
    // -2.5. It is fixed, so other board sizes need it changed too.
    engine::Camera* camera = kit::addMainCamera(world, {3, -2.5f, -10}, engine::Color::hex(0xCFE3F2));
    camera->clearFlags = engine::ClearFlags::Gradient;
    camera->backgroundTop = engine::Color::hex(0xF4F8FB);
    camera->backgroundColor = engine::Color::hex(0xBFD5EA);
    // The board fills the area below the overlay's bar.
    const engine::Rect below = kit::areaBelowBar(world);
    // The offset plus the height gives the full screen height. With an offset of 100 and a height
    // of 900, the viewport takes 900 / 1000 = 0.9 of the screen from the bottom. A zero height
    // keeps the default viewport and avoids the division.
    const float screenHeight = below.y + below.height;
    if (screenHeight > 0) camera->viewport = {0, 0, 1, below.height / screenHeight};
    // The strip under the bar gets the same sky from a camera that draws nothing else.
    kit::addBackdropBands(world, *camera,
                          {{"Backdrop Camera", 0.0f, 1.0f, camera->backgroundColor, camera->backgroundTop}});
    auto* sizer = camera->gameObject()->addComponent<CameraSize>();
    sizer->cam = camera->ref<engine::Camera>();
    kit::addKeyAndFillLights(world, {35, 25, 0}, 0.9f, {-20, -40, 0}, 0.4f);

    engine::GameObject* controllerObject = world.createObject("GameController");
    auto* controller = controllerObject->addComponent<GameController>();
    controller->pieceBlue = piece("PieceBlue", true);
    controller->pieceRed = piece("PieceRed", false);
    controller->pieceField = {"Cell", [](engine::GameObject& o) {
                                  addLook(o.world(), &o, "Face", art::looks().cell, art::looks().cellFace);
                              }};
    controller->landClip = art::landSound();
    controller->wonClip = art::wonSound();
    controller->lostClip = art::lostSound();

    // The stand: a frame round the cells and a foot below them.
    engine::GameObject* stand = world.createObject("Stand");
    const engine::MaterialPtr frame = engine::Material::lit(engine::Color::hex(0xEDB236));
    const float w = static_cast<float>(controller->numColumns), h = static_cast<float>(controller->numRows);
    // For 7 columns and 6 rows, the left bar is centred at -0.6 and spans -0.74 to -0.46, covering
    // the cell edge at -0.5 by 0.04. The foot is centred at -5.77 with height 0.54, so its top
    // meets the lowest cell edge at -5.5.
    struct Bar {
        const char* name;
        engine::Vec3 at, size;
    } bars[] = {
        // Each overlaps the cells' rounded outer edges a little, so no sky shows between.
        {"Top", {(w - 1) * 0.5f, 0.6f, -1}, {w + 0.5f, 0.28f, 0.3f}},
        {"Left", {-0.6f, -(h - 1) * 0.5f, -1}, {0.28f, h + 0.5f, 0.3f}},
        {"Right", {w - 0.4f, -(h - 1) * 0.5f, -1}, {0.28f, h + 0.5f, 0.3f}},
        {"Foot", {(w - 1) * 0.5f, -h + 0.23f, -1}, {w + 1.4f, 0.54f, 0.8f}},
    };
    for (const Bar& b : bars) {
        engine::GameObject* bar = addLook(world, stand, b.name, looks.plate, frame)->gameObject();
        bar->transform().setPosition(b.at);
        bar->transform().setLocalScale(b.size);
    }

    engine::GameObject* text = world.createObject("WinningText");
    text->transform().setPosition({0, 0, kFrontZ});
    auto* message = text->addComponent<engine::TextMesh>();
    message->bold = true;
    message->fontSize = 0.52f;  // on a card that fits between the board and the bar
    message->color = engine::palette::ink;
    engine::GameObject* card = addLook(world, text, "Card", looks.plate, looks.card)->gameObject();
    // Pushed away from the camera so the words stay in front of the card. As a child, the card
    // follows the text when that is moved.
    card->transform().setLocalPosition({0, 0, 0.3f});
    card->transform().setLocalScale({4.2f, 0.7f, 0.2f});
    controller->winningText = text->ref();
    // Both buttons start at the same point as the result text; this function does not lay them
    // out.
    controller->btnPlayAgain = addButton(world, "PlayAgainButton", "Play Again", looks.again)->ref();
    controller->btnHome = addButton(world, "HomeButton", "Home", looks.home)->ref();

    // Whose turn, just under the bar.
    engine::Canvas* canvas = engine::createCanvas(world, "TurnCanvas", 5);
    engine::TextView* turn = engine::createText(world, "Turn", canvas->gameObject(), "Your turn", 48);
    turn->alignment = engine::TextAnchor::MiddleCenter;
    turn->font = engine::systemFont(engine::FontWeight::Bold);
    // The label is just for reading, so it must not catch touches meant for the board.
    turn->raycastTarget = false;
    // Anchored to the top centre and measured from the bar's bottom edge, so it keeps its gap
    // below the bar when the canvas size changes.
    engine::rectOf(turn)->place({0.5f, 1.0f}, {0, -(MainCanvas::kBarBottom + 40)}, {600, 64});
    controller->turnText = turn->ref<engine::TextView>();

    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 21;
    e.name = "Game Add 7";
    e.displayName = "Four in a Row";
    // Stores the builder without calling it, so making the entry creates no objects.
    e.build = buildFourInARowScene;
    e.orientation = engine::Orientation::Landscape;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_7
