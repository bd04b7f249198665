#include "games/number-puzzle/scene.h"

#include <string>

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/number-puzzle/BlockPuzzle.h"
#include "games/number-puzzle/NumberPuzzle.h"
#include "games/number-puzzle/art.h"
#include "kit/kit.h"

namespace Game_27 {

namespace {

// World units: one cell is one unit; the tray's floor is the plane y = 0 and the camera
// looks down on it from above the near rail.
constexpr int kSide = 4;
constexpr float kBlockHalfHeight = 0.25f;
constexpr float kBlockY = kBlockHalfHeight + 0.01f;  // just clear of the felt: they glide
constexpr float kInnerHalf = 2.02f;                  // rails' inner faces
constexpr float kRail = 0.34f;
constexpr float kRailHeight = 0.62f;
constexpr int kBlockLayer = 8;
constexpr int kGroundLayer = 9;
constexpr int kRailLayer = 10;
// A full-speed slide meets the next block hard enough to knock; a slow nudge stays quiet.
constexpr float kSlideSpeed = 6.0f;

engine::Vec3 cellCentre(int index) {
    const int column = index % kSide, row = index / kSide;
    return {static_cast<float>(column) - 1.5f, kBlockY, 1.5f - static_cast<float>(row)};
}

void addRail(engine::World& world, engine::GameObject* parent, const std::string& name, engine::Vec3 centre,
             engine::Vec3 size) {
    engine::GameObject* rail = world.createObject(name, parent);
    rail->layer = kRailLayer;
    rail->transform().setPosition(centre);
    rail->addComponent<engine::BoxCollider>()->setSize(size);
    engine::GameObject* look = world.createObject("Look", rail);
    look->transform().setLocalScale(size);
    kit::addMesh(*look, art::looks().frameRail, art::looks().frameWood);
}

void addLabel(engine::World& world, engine::GameObject* block, const char* name, engine::Vec3 at, engine::Color color) {
    engine::GameObject* label = world.createObject(name, block);
    label->transform().setLocalPosition(at);
    label->transform().setLocalEulerAngles({90, 0, 0});  // lying on the top face
    auto* text = label->addComponent<engine::TextMesh>();
    text->bold = true;
    text->fontSize = 0.46f;
    text->color = color;
}

}  // namespace

void buildNumberPuzzleTray(engine::World& world, int blocks) {
    const art::Looks& looks = art::looks();
    engine::Camera* camera =
        kit::addMainCamera(world, {0, 13.2f, -5.6f}, {0, 0, -0.1f}, engine::Color::hex(0xCFB8A0));
    camera->fieldOfView = 38.0f;
    camera->clearFlags = engine::ClearFlags::Gradient;
    camera->backgroundTop = engine::palette::backgroundTop;
    camera->backgroundColor = engine::Color::hex(0xE2CDB5);
    kit::addKeyAndFillLights(world, {58, -30, 0}, 0.95f, {25, 150, 0}, 0.35f);

    engine::GameObject* root = world.createObject("NumberPuzzle");
    auto* puzzle = root->addComponent<NumberPuzzle>();
    auto* source = root->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->volume = 0.5f;  // a soft knock
    puzzle->audioSource = source->ref<engine::AudioSource>();
    puzzle->audioClip = art::knockSound();
    puzzle->pickClip = art::pickSound();
    puzzle->mainCamera = camera->ref<engine::Camera>();
    puzzle->rangeCheck = 40.0f;
    puzzle->layerCheck = 1u << kBlockLayer;
    puzzle->layerGround = 1u << kGroundLayer;
    puzzle->speed = kSlideSpeed;

    // The tray: felt floor (what the finger's ray aims at) inside four rails.
    engine::GameObject* tray = world.createObject("Tray", root);
    engine::GameObject* floor = world.createObject("Floor", tray);
    floor->layer = kGroundLayer;
    const float outer = kInnerHalf + kRail;
    floor->transform().setPosition({0, -0.1f, 0});
    floor->addComponent<engine::BoxCollider>()->setSize({2 * outer, 0.2f, 2 * outer});
    kit::addMesh(*floor, looks.floor, looks.felt);
    floor->transform().setLocalScale({2 * kInnerHalf + 0.1f, 0.2f, 2 * kInnerHalf + 0.1f});
    const float railY = kRailHeight * 0.5f - 0.12f;
    const float mid = kInnerHalf + kRail * 0.5f;
    addRail(world, tray, "Rail Far", {0, railY, mid}, {2 * outer, kRailHeight, kRail});
    addRail(world, tray, "Rail Near", {0, railY, -mid}, {2 * outer, kRailHeight, kRail});
    addRail(world, tray, "Rail Left", {-mid, railY, 0}, {kRail, kRailHeight, 2 * kInnerHalf});
    addRail(world, tray, "Rail Right", {mid, railY, 0}, {kRail, kRailHeight, 2 * kInnerHalf});
    // Narrow enough to fade out inside the column: its edge would show against the bars beside it.
    kit::addContactShadow(world, "Tray Shadow", {0, -0.21f, -0.15f}, {5.0f, 6.0f});

    engine::GameObject* parent = world.createObject("Blocks", root);
    puzzle->numberPuzzles = parent->ref();
    const engine::Color engraved = engine::palette::darken(engine::palette::woodBark, 0.5f);
    const engine::Color lip = engine::Color(1.0f, 0.96f, 0.88f, 0.35f);
    for (int i = 0; i < blocks; ++i) {
        engine::GameObject* block = world.createObject("Block " + std::to_string(i + 1), parent);
        block->layer = kBlockLayer;
        // A full tray has one free cell; blocks beyond sixteen wait beside it.
        block->transform().setPosition(i < kSide * kSide ? cellCentre(i)
                                                         : engine::Vec3{4.0f + static_cast<float>(i), kBlockY, 0});
        kit::addMesh(*block, looks.block, looks.blockWood->clone());  // each block glows on its own when held
        block->addComponent<engine::BoxCollider>()->setSize({0.96f, 2 * kBlockHalfHeight, 0.96f});
        auto* body = block->addComponent<engine::Rigidbody>();
        body->setMass(1.0f);
        body->setUseGravity(false);
        body->setDrag(puzzle->releasedDrag);
        body->setConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
        body->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        block->addComponent<BlockPuzzle>();
        // The engraving: the dark cut, and below it the lit lip of the groove.
        addLabel(world, block, "Number", {0, kBlockHalfHeight + 0.004f, 0}, engraved);
        addLabel(world, block, "Lip", {0, kBlockHalfHeight + 0.001f, -0.025f}, lip);
    }
}

void buildNumberPuzzleScene(engine::World& world) {
    buildNumberPuzzleTray(world, kSide * kSide - 1);
    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 25;
    e.name = "Number Puzzle";
    e.displayName = "15 Puzzle";
    e.build = buildNumberPuzzleScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_27
