#include "toys/darts/scene.h"

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/darts/Dart.h"
#include "toys/darts/DartController.h"
#include "toys/darts/Dartboard.h"
#include "toys/darts/art.h"

namespace Game_24 {

namespace {

// Metres, as in a real room: the board's centre 1.73 m up on the wall, the player a little
// under two and a half metres away, the dart held in front of the eyes.
constexpr engine::Vec3 kCamera{0, 1.58f, 0.1f};
constexpr engine::Vec3 kBoardCentre{0, 1.73f, 2.40f};
constexpr float kWallZ = 2.42f;
constexpr engine::Vec3 kDartStart{0.03f, 1.46f, 1.0f};
// Pitched up so that a usual swipe (about 350 pixels, 9 m/s) arcs into the bull; a harder
// throw lands higher, a softer one lower.
constexpr engine::Vec3 kDartAngles{-16, 0, 0};
constexpr int kTargetLayer = 8;  // the board and the wall, which a swipe's end points at

void addTrigger(engine::World& world, const char* name, engine::GameObject* parent, engine::Vec3 centre, engine::Vec3 size,
                const char* tag = "Untagged", int layer = kTargetLayer) {
    engine::GameObject* o = world.createObject(name, parent);
    o->tag = tag;
    o->layer = layer;
    o->transform().setPosition(centre);
    auto* box = o->addComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setTrigger(true);
}

Dartboard* buildBoard(engine::World& world) {
    engine::GameObject* board = world.createObject("Dartboard");
    board->transform().setPosition(kBoardCentre);
    auto* component = board->addComponent<Dartboard>();
    engine::GameObject* body = world.createObject("Body", board);
    body->transform().setLocalPosition({0, 0, (kWallZ - kBoardCentre.z) * 0.5f});
    body->transform().setLocalEulerAngles({90, 0, 0});
    kit::addMesh(*body, engine::meshes::cylinder(Dartboard::kRadius + 0.008f, kWallZ - kBoardCentre.z, 48),
            art::boardBackMaterial());
    // A thin cork disc on the wall behind the board.
    engine::GameObject* cork = world.createObject("Surround", board);
    cork->transform().setLocalPosition({0, 0, kWallZ - kBoardCentre.z - 0.004f});
    cork->transform().setLocalEulerAngles({90, 0, 0});
    kit::addMesh(*cork, engine::meshes::cylinder(Dartboard::kRadius * 1.3f, 0.008f, 64), art::surroundMaterial());
    engine::GameObject* face = world.createObject("Face", board);
    face->transform().setLocalPosition({0, 0, -0.001f});
    kit::addMesh(*face, engine::meshes::quad(Dartboard::kRadius * 2.0f, Dartboard::kRadius * 2.0f), art::boardFaceMaterial());
    // Deep enough that no throw steps over it; the wall's triggers leave the board's square free.
    addTrigger(world, "Hit Zone", board, kBoardCentre + engine::Vec3{0, 0, 0.15f},
               {Dartboard::kRadius * 2.0f, Dartboard::kRadius * 2.0f, 0.3f});
    return component;
}

void buildRoom(engine::World& world) {
    engine::GameObject* wall = world.createObject("Wall");
    wall->transform().setPosition({0, 2.0f, kWallZ});
    kit::addMesh(*wall, engine::meshes::quad(8, 4), art::wallMaterial());
    const float side = Dartboard::kRadius;
    const float deep = 0.6f;
    const float z = kWallZ + deep * 0.5f;
    addTrigger(world, "Wall Left", wall, {-2.0f - side * 0.5f + kBoardCentre.x - 0.0f, 2.0f, z}, {4.0f - side, 4.0f, deep});
    addTrigger(world, "Wall Right", wall, {2.0f + side * 0.5f, 2.0f, z}, {4.0f - side, 4.0f, deep});
    addTrigger(world, "Wall Top", wall, {0, (kBoardCentre.y + side + 4.0f) * 0.5f, z}, {side * 2.0f, 4.0f - kBoardCentre.y - side, deep});
    addTrigger(world, "Wall Bottom", wall, {0, (kBoardCentre.y - side) * 0.5f, z}, {side * 2.0f, kBoardCentre.y - side, deep});
    engine::GameObject* floor = world.createObject("Floor");
    kit::addMesh(*floor, engine::meshes::plane(8.0f, 1), art::floorMaterial());
    addTrigger(world, "Ground", floor, {0, -0.3f, 0}, {8, 0.6f, 8}, "GroundDetect", 0);
    kit::addContactShadow(world, "Board Shadow", {0, 0.005f, kWallZ - 0.15f}, {0.9f, 0.3f});
}

engine::GameObject* buildDart(engine::World& world) {
    engine::GameObject* dart = world.createObject("Dart");
    dart->transform().setPosition(kDartStart);
    dart->transform().setEulerAngles(kDartAngles);
    // Drawn half as large again as a real dart, grown about its point, so it reads from
    // the oche; the body and its point keep the real size.
    constexpr float kLookScale = 1.5f;
    engine::GameObject* look = world.createObject("Look", dart);
    look->transform().setLocalPosition({0, 0, 0.1f * (1.0f - kLookScale)});
    look->transform().setLocalScale({kLookScale, kLookScale, kLookScale});
    kit::addMesh(*look, art::dartBody(), art::dartMetal());
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* flight = world.createObject(i == 0 ? "Flight 1" : "Flight 2", look);
        flight->transform().setLocalPosition({0, 0, -0.055f});
        // Two fins crossed along the shaft, turned a quarter from each other about it.
        flight->transform().setLocalRotation(engine::Quat::euler(0, 0, i == 0 ? 45.0f : -45.0f) *
                                             engine::Quat::euler(90, 0, 0));
        kit::addMesh(*flight, art::dartFlightMesh(), art::dartFlight());
    }
    auto* body = dart->addComponent<engine::Rigidbody>();
    body->setMass(0.025f);
    body->setDrag(0.02f);
    body->setKinematic(true);  // held until the first throw
    auto* tip = dart->addComponent<engine::SphereCollider>();
    tip->setRadius(0.006f);
    tip->setCenter({0, 0, 0.094f});
    dart->addComponent<Dart>();
    return dart;
}

}  // namespace

void buildDartsScene(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, kCamera, {0, 1.64f, kBoardCentre.z}, engine::Color::hex(0x7894A9));
    camera->fieldOfView = 34;
    camera->nearClipPlane = 0.05f;
    kit::addKeyAndFillLights(world, {35, 20, 0}, 1.0f, {20, -40, 0}, 0.4f);

    Dartboard* board = buildBoard(world);
    buildRoom(world);
    engine::GameObject* dart = buildDart(world);

    engine::GameObject* controllerObject = world.createObject("DartController");
    auto* controller = controllerObject->addComponent<DartController>();
    auto* source = controllerObject->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    controller->audioSource = source->ref<engine::AudioSource>();
    controller->audioThrow = art::throwSound();
    controller->audioHit = art::hitSound();
    controller->dartTransform = dart->ref();
    controller->rigid = kit::refTo(dart->getComponent<engine::Rigidbody>());
    controller->posStart = kDartStart;
    controller->eulerStart = kDartAngles;
    controller->board = kit::refTo(board);
    // A brisk flick of a third of the screen in a sixth of a second leaves at about 8.5 m/s.
    controller->speed = 1.58f;  // a 350-pixel swipe throws at about 9 m/s
    controller->minForce = 2.4f;
    controller->maxForce = 14.4f;
    dart->getComponent<Dart>()->dartController = kit::refTo(controller);

    engine::Canvas* canvas = engine::createCanvas(world, "Canvas", 5);
    // Between the board and the waiting dart, whose flights fill the foot of the screen.
    engine::TextView* hint = kit::addHint(world, canvas->gameObject(), "Swipe up to throw", engine::palette::inkLight);
    engine::rectOf(hint)->place({0.5f, 0.0f}, {0, 640}, {700, 70});
    // Where the last dart landed, as a player calls it.
    engine::TextView* call = engine::createText(world, "Call", canvas->gameObject(), "", 72);
    call->alignment = engine::TextAnchor::MiddleCenter;
    call->color = engine::palette::inkLight;
    engine::rectOf(call)->place({0.5f, 1.0f}, {0, -190}, {700, 110});
    controller->textCall = call->ref<engine::TextView>();

    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 22;
    e.name = "Phi Tieu";
    e.displayName = "Darts";
    e.build = buildDartsScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_24
