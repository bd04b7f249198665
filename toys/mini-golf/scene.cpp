/*
 * Assembles the putting green and wires up its controller. The build function lays the rough,
 * green, edging and holes first, then fills in the controller's fields: sounds, ball prefab,
 * camera, ray settings and number text. It places no ball itself; the controller receives a prefab
 * whose lambda turns an object into a ball. The constants at the top tie the parts together, as
 * the sizes of green, edging, balls and holes and the ray mask come from them, with the green's
 * surface at y = 0.
 */
#include "toys/mini-golf/scene.h"

#include <string>

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/mini-golf/GolfBall.h"
#include "toys/mini-golf/GolfController.h"
#include "toys/mini-golf/art.h"
#include "toys/mini-golf/sounds.h"

namespace Game_35 {

namespace {

using engine::Vec3;

constexpr int kGreenLayer = 8;
constexpr int kBallLayer = 9;
constexpr float kHalfW = 2.4f;
constexpr float kHalfL = 4.2f;
constexpr float kBallRadius = 0.1f;
constexpr float kHoleRadius = 0.22f;

engine::PhysicMaterial surface(float friction, float bounce) {
    engine::PhysicMaterial m;
    m.dynamicFriction = m.staticFriction = friction;
    m.bounciness = bounce;
    return m;
}

// Positions are in world space, so the visible parts repeat at.x and at.z instead of using offsets
// from the hole. at.y is not read: heights count from the green's top at y = 0.
void addHole(engine::World& world, int n, Vec3 at) {
    engine::GameObject* hole = world.createObject("Hole " + std::to_string(n));
    hole->tag = "Hole";
    hole->transform().setPosition({at.x, kBallRadius * 0.5f, at.z});
    // The ball's centre has to come over the cup, not just its edge touch the rim.
    auto* trigger = hole->addComponent<engine::SphereCollider>();
    trigger->setRadius(kHoleRadius - kBallRadius * 0.5f);
    // A trigger detects overlap without pushing back, so a ball rolls over the cup instead of
    // bouncing off it.
    trigger->setTrigger(true);
    engine::GameObject* cup = kit::addMeshObject(
        world, "Cup", hole, engine::meshes::cylinder(kHoleRadius, 0.006f, 32), art::cupMaterial());
    // The disc is 0.006 thick and spans y = 0.001 to 0.007, just clear of the grass; faces in the
    // same plane would flicker.
    cup->transform().setPosition({at.x, 0.004f, at.z});
    engine::GameObject* pole = kit::addMeshObject(
        world, "Pole", hole, engine::meshes::cylinder(0.018f, 1.5f, 10), art::poleMaterial());
    pole->transform().setPosition({at.x, 0.75f, at.z});
    engine::GameObject* flag =
        kit::addMeshObject(world, "Flag", hole, engine::meshes::quad(0.42f, 0.3f), art::flagMaterial());
    // Half the flag's width is 0.21, so its near edge falls at at.x + 0.01, within the pole's
    // 0.018 radius. Its top reaches 1.47, under the pole's 1.5.
    flag->transform().setPosition({at.x + 0.22f, 1.32f, at.z});
    kit::addContactShadow(world, "Pole Shadow " + std::to_string(n), {at.x + 0.25f, 0.003f, at.z + 0.05f}, {0.7f, 0.18f});
}

void buildGreen(engine::World& world) {
    kit::addMeshObject(world, "Rough", nullptr, engine::meshes::plane(40, 1), art::roughMaterial(),
                       {0, -0.02f, 4});
    // The slab is 0.2 thick and centred at y = -0.1, which puts its top at y = 0. The collider
    // below repeats the mesh's size and has to change with it.
    engine::GameObject* green =
        kit::addMeshObject(world, "Green", nullptr, engine::meshes::cube({2 * kHalfW, 0.2f, 2 * kHalfL}),
                           art::greenMaterial(), {0, -0.1f, 0});
    green->layer = kGreenLayer;
    auto* box = green->addComponent<engine::BoxCollider>();
    box->setSize({2 * kHalfW, 0.2f, 2 * kHalfL});
    box->setMaterial(surface(0.5f, 0.0f));
    // Low wooden edging all round, which the ball bounces off.
    const float t = 0.12f, h = 0.16f;
    // Each row is a centre and a size. The long sides measure 8.4 + 0.24 = 8.64 and fill the
    // corners, while the end pieces fit between them. Moving the centres out by half the thickness
    // puts the inner faces on the green's border. At 0.16 high the edging tops the centre of a
    // resting ball at 0.1, so the ball meets the upright face.
    const Vec3 sides[][2] = {{{-kHalfW - t * 0.5f, h * 0.5f, 0}, {t, h, 2 * kHalfL + 2 * t}},
                             {{kHalfW + t * 0.5f, h * 0.5f, 0}, {t, h, 2 * kHalfL + 2 * t}},
                             {{0, h * 0.5f, -kHalfL - t * 0.5f}, {2 * kHalfW, h, t}},
                             {{0, h * 0.5f, kHalfL + t * 0.5f}, {2 * kHalfW, h, t}}};
    for (const auto& side : sides) {
        engine::GameObject* edge =
            kit::addMeshObject(world, "Edge", green, engine::meshes::cube(side[1]), art::edgeMaterial());
        edge->transform().setPosition(side[0]);
        auto* wall = edge->addComponent<engine::BoxCollider>();
        wall->setSize(side[1]);
        wall->setMaterial(surface(0.3f, 0.6f));
    }
    addHole(world, 1, {-1.1f, 0, 2.6f});
    addHole(world, 2, {1.2f, 0, 0.9f});
    addHole(world, 3, {-0.6f, 0, -0.9f});
}

engine::Prefab ballPrefab() {
    // The lambda captures nothing, so it can outlive this call, and it gives each object it is run
    // on a collider, body and aim line of its own.
    return {"Golf Ball", [](engine::GameObject& o) {
                o.layer = kBallLayer;
                kit::addMesh(o, engine::meshes::sphere(kBallRadius, 24, 12), art::ballMaterial());
                auto* collider = o.addComponent<engine::SphereCollider>();
                collider->setRadius(kBallRadius);
                collider->setMaterial(surface(0.5f, 0.4f));
                auto* body = o.addComponent<engine::Rigidbody>();
                // A force changes speed in inverse proportion to mass, so a new mass needs the
                // controller's _speed scaled with it to keep the same putt.
                body->setMass(0.046f);
                // The grass slows a putt to a stop within a few seconds.
                body->setDrag(0.8f);
                body->setAngularDrag(2.0f);
                // Sweeping the ball's path between steps keeps a hard putt from passing through
                // edging that is 0.12 thick.
                body->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
                o.addComponent<GolfBall>();
                engine::GameObject* aim = o.world().createObject("Aim Line", &o);
                auto* line = aim->addComponent<engine::LineRenderer>();
                line->setWidth(0.04f);
                line->setEnabled(false);
            }};
}

}  // namespace

void buildMiniGolfScene(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, {0, 10.5f, -7.4f}, {0, 0, 0.2f}, engine::Color::hex(0x3F8A3A));
    camera->fieldOfView = 46;
    kit::addKeyAndFillLights(world, {55, 30, 0}, 1.0f, {25, -60, 0}, 0.4f);
    buildGreen(world);

    engine::GameObject* controllerObject = world.createObject("GolfController");
    auto* controller = controllerObject->addComponent<GolfController>();
    auto* source = controllerObject->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    controller->_audioSource = source->ref<engine::AudioSource>();
    controller->audioHole = sounds::holed();
    controller->audioPutt = sounds::putt();
    controller->audioDrop = sounds::drop();
    controller->pf_GolfBall = ballPrefab();
    controller->_mainCamera = kit::refTo(camera);
    // A bit mask, not a layer number: 1 << 8 = 256 selects the green's layer and leaves out the
    // balls on layer 9.
    controller->_layerCheck = 1u << kGreenLayer;
    // The green's farthest corners are about 16 units from the camera, well within this reach.
    controller->_rangeCheck = 40;
    controller->ballRadius = kBallRadius;
    // A pull of one metre on the ground putts at about 2.5 m/s.
    controller->_speed = 5.8f;

    engine::Canvas* canvas = engine::createCanvas(world, "Canvas", 5);
    engine::TextView* number = engine::createText(world, "Number", canvas->gameObject(), "0", 96);
    number->alignment = engine::TextAnchor::MiddleCenter;
    number->color = engine::Color::hex(0xFFFFFF);
    engine::rectOf(number)->place({0.5f, 1.0f}, {0, -190}, {400, 120});
    number->raycastTarget = false;
    controller->_txtNumber = number->ref<engine::TextView>();
    kit::addHint(world, canvas->gameObject(), "Touch to drop a ball, pull back", engine::Color::hex(0xFFFFFF))
        ->raycastTarget = false;
    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 32;
    e.name = "Golf";
    e.displayName = "Mini Golf";
    // The functions are stored here, not called, so making the entry builds no scene.
    e.build = buildMiniGolfScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_35
