/*
 * Builds the toy's world in one pass: camera and lights, a floor and wall with colliders, the
 * basket, and a controller that is handed what it works with. The basket, camera and counter reach
 * the controller as refs, so each is created before its field is set. Paper pieces are not placed
 * here; the controller gets a recipe for them instead.
 */
#include "toys/trash-toss/scene.h"

#include <cmath>
#include <string>

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/trash-toss/DragController.h"
#include "toys/trash-toss/ObjDrag.h"
#include "toys/trash-toss/art.h"

namespace Game_33 {

namespace {

// World units are metres. The camera stands where the player sits; the basket waits on the
// floor two to four metres ahead.
constexpr engine::Vec3 kCamera{0, 2.4f, -1.2f};
constexpr float kBasketBottom = 0.30f, kBasketTop = 0.40f, kBasketHeight = 0.55f;
constexpr float kPaperRadius = 0.16f;  // before the piece's 0.7 scale
constexpr int kWallPieces = 12;

// Puts a drawn mesh and a set of simple box colliders under one parent, with y = 0 at the basket's
// foot. The boxes leave the middle hollow, so a piece can fall in from above.
engine::GameObject* buildBasket(engine::World& world) {
    engine::GameObject* basket = world.createObject("XotRac");
    kit::addMesh(*world.createObject("Body", basket), art::basketMesh(kBasketBottom, kBasketTop, kBasketHeight),
            art::basketMaterial());
    auto* bottom = world.createObject("Bottom", basket)->addComponent<engine::BoxCollider>();
    bottom->setSize({kBasketBottom * 2, 0.04f, kBasketBottom * 2});
    bottom->setCenter({0, 0.02f, 0});
    // The wall as upright slats leaning out like the basket's sides.
    const float midRadius = (kBasketBottom + kBasketTop) * 0.5f;
    // Half-way up, the sides stand 0.35 from the axis. The lean is atan(0.10 / 0.55), about 10.3
    // degrees; 57.2958 turns radians into degrees.
    const float lean = std::atan2(kBasketTop - kBasketBottom, kBasketHeight) * 57.2958f;
    for (int i = 0; i < kWallPieces; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / kWallPieces;
        engine::GameObject* slat = world.createObject("Wall " + std::to_string(i + 1), basket);
        const float rad = angle / 57.2958f;
        slat->transform().setLocalPosition({std::sin(rad) * midRadius, kBasketHeight * 0.5f, std::cos(rad) * midRadius});
        // The yaw turns each slat to face away from the axis and the pitch tips its top outward.
        // Slat 3 of 0 to 11 has angle 90 and stands at x = 0.35, z = 0.
        slat->transform().setLocalEulerAngles({lean, angle, 0});
        // Width is a twelfth of the rim's circumference plus 15 percent: 0.209 becomes 0.241.
        // Neighbours overlap, so the ring has no gaps at its widest part.
        slat->addComponent<engine::BoxCollider>()->setSize(
            {2.0f * 3.1416f * kBasketTop / kWallPieces * 1.15f, kBasketHeight, 0.04f});
    }
    engine::GameObject* zone = world.createObject("Zone", basket);
    zone->tag = "Item";
    // The zone spans 0.05 to 0.35 above the basket's foot, clear of the bottom plate and well
    // under the 0.55 rim. A piece that only skims the rim does not reach it, and as a trigger it
    // does not push pieces back.
    auto* trigger = zone->addComponent<engine::BoxCollider>();
    trigger->setTrigger(true);
    trigger->setSize({kBasketBottom * 1.5f, 0.3f, kBasketBottom * 1.5f});
    trigger->setCenter({0, 0.2f, 0});
    engine::MeshRenderer* shadow = kit::addContactShadow(world, "Basket Shadow", {0, 0.005f, 0}, {1.1f, 1.1f});
    // As a child of the basket the shadow goes wherever the basket is put. Its local place is set
    // after the change of parent, a little above the floor so the two surfaces do not coincide.
    shadow->gameObject()->setParent(basket, false);
    shadow->gameObject()->transform().setLocalPosition({0, 0.005f, 0});
    return basket;
}

// Returns a recipe and creates nothing itself. Mesh and collider take the same radius, so the
// paper touches things where it is seen to.
engine::Prefab trashPiece() {
    return {"Trash", [](engine::GameObject& g) {
                g.transform().setLocalScale(DragController::kPieceScale);
                kit::addMesh(g, art::paperMesh(kPaperRadius), art::paperMaterial());
                auto* body = g.addComponent<engine::Rigidbody>();
                body->setMass(0.1f);
                body->setDrag(0.05f);
                // The slats are only 0.04 thick. At 10 m/s a step of 1/60 s covers about 0.17, so
                // checking just the end points could let a piece jump through one.
                body->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
                auto* collider = g.addComponent<engine::SphereCollider>();
                collider->setRadius(kPaperRadius);
                collider->setMaterial(engine::PhysicMaterial{.dynamicFriction = 0.6f, .staticFriction = 0.6f, .bounciness = 0.1f});
                g.addComponent<ObjDrag>();
            }};
}

}  // namespace

void buildTrashTossScene(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, kCamera, {0, 0.1f, 3.0f}, engine::Color::hex(0xDBCCBE));
    camera->fieldOfView = 50;
    // In a wide window the room carries on beside the column: the floor and the wall are
    // wide enough for a 21:9 window.
    camera->spansWindow = true;
    kit::addKeyAndFillLights(world, {50, 30, 0}, 1.0f, {20, -40, 0}, 0.35f);

    engine::GameObject* floor = world.createObject("Floor");
    kit::addMesh(*floor, engine::meshes::plane(30.0f, 1), art::floorMaterial());
    auto* floorCollider = floor->addComponent<engine::BoxCollider>();
    // The box is 0.2 thick and centred 0.1 down, which brings its top level with the drawn floor
    // at y = 0.
    floorCollider->setSize({30, 0.2f, 30});
    floorCollider->setCenter({0, -0.1f, 0});
    engine::GameObject* wall = world.createObject("Wall");
    // A 6 high wall centred at y = 3 stands exactly on the floor.
    wall->transform().setPosition({0, 3.0f, 5.5f});
    kit::addMesh(*wall, engine::meshes::quad(30, 6), art::wallMaterial());
    wall->addComponent<engine::BoxCollider>()->setSize({30, 6, 0.2f});

    engine::GameObject* basket = buildBasket(world);

    engine::GameObject* controllerObject = world.createObject("DragController");
    auto* controller = controllerObject->addComponent<DragController>();
    auto* source = controllerObject->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    controller->audioSource = source->ref<engine::AudioSource>();
    controller->audioDrag = art::throwSound();
    controller->audioTrue = art::inBasketSound();
    controller->objDrag = trashPiece();
    controller->tranXotRac = basket->ref();
    // Spots for the basket, on the floor. The farthest, z = 3.5, leaves the 0.40 rim well short of
    // the wall at 5.5.
    controller->listPosRandom = {{-0.55f, 0, 2.3f}, {0, 0, 2.9f}, {0.55f, 0, 2.5f}, {0.3f, 0, 3.5f}, {-0.4f, 0, 3.2f}};
    controller->mainCamera = camera->ref<engine::Camera>();
    controller->speed = 0.024f;
    controller->timeDrag = 0.6f;

    engine::Canvas* canvas = engine::createCanvas(world, "Canvas", 5);
    engine::TextView* counter = engine::createText(world, "Counter", canvas->gameObject(), "0", 110);
    counter->alignment = engine::TextAnchor::MiddleCenter;
    counter->color = engine::palette::ink;
    engine::rectOf(counter)->place({0.5f, 1.0f}, {0, -175}, {600, 140});
    controller->textNumber = counter->ref<engine::TextView>();
    kit::addHint(world, canvas->gameObject(), "Swipe up to throw", engine::palette::ink);  // 4.6:1 on the floor

    kit::addOverlay(world);
}

// The row carries pointers to the builder and the icon painter; neither runs here.
engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 30;
    e.name = "Nem Rac";
    e.displayName = "Trash Toss";
    e.build = buildTrashTossScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_33
