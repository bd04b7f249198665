/*
 * Builds the cradle: the frame, five hanging balls and the controller that makes them knock.
 * Physics swings each ball on a hinge, but collisions within the ball layer are switched off, and
 * momentum passes through the controller's list of balls instead. The controller is created before
 * the balls because the loop adds each ball and its two strings to it. Hinge anchors, pivots,
 * string length and frame share the same constants, so the drag arc, the drawn strings and the
 * real swing agree.
 */
#include "toys/newtons-cradle/scene.h"

#include <string>

#include "base/gameplay/drag_body.h"
#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/hinge_joint.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/newtons-cradle/Sphere.h"
#include "toys/newtons-cradle/SphereController.h"
#include "toys/newtons-cradle/art.h"
#include "toys/newtons-cradle/sounds.h"

namespace Game_45 {

namespace {

constexpr int kBallLayer = 8;
constexpr int kBalls = 5;
constexpr float kRadius = 0.375f;
// A hair between the balls at rest, so they hang free and a knock still passes on.
constexpr float kGap = 0.002f;
constexpr float kTop = 2.7f;      // the frame's top bars
// Equal to kTop, so the centre of a resting ball lies at y = 0.
constexpr float kString = 2.7f;   // from the bars down to a ball's centre
constexpr float kBarZ = 0.8f;    // the two bars, in front and behind
constexpr float kFrameX = 3.5f;
constexpr float kBaseTop = -0.9f;

// A frame part placed and turned in world space.
engine::GameObject* addPart(engine::World& world, const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                            engine::MeshPtr mesh, engine::MaterialPtr material, engine::Vec3 angles = {}) {
    engine::GameObject* o = kit::addMeshObject(world, name, parent, std::move(mesh), std::move(material));
    o->transform().setPosition(at);
    o->transform().setEulerAngles(angles);
    return o;
}

void buildFrame(engine::World& world) {
    engine::GameObject* frame = world.createObject("Frame");
    addPart(world, "Base", frame, {0, kBaseTop - 0.135f, 0}, engine::meshes::roundedBox({2.0f * kFrameX + 0.7f, 0.27f, 2.2f}, 0.07f),
            art::baseMaterial());
    addPart(world, "Table", frame, {0, kBaseTop - 0.27f, 0}, engine::meshes::plane(45.0f, 1), art::tableMaterial());
    const float legHeight = kTop - kBaseTop;
    for (int i = 0; i < 4; ++i) {
        // x changes fastest: legs 0 and 1 are left and right in front, 2 and 3 the same behind.
        // Front is negative z, the camera's side.
        const float x = i % 2 == 0 ? -kFrameX : kFrameX, z = i < 2 ? -kBarZ : kBarZ;
        addPart(world, "Leg " + std::to_string(i + 1), frame, {x, kBaseTop + legHeight * 0.5f, z},
                engine::meshes::cylinder(0.05f, legHeight, 20), art::chromeMaterial());
    }
    // The cylinder stands along y, as the legs do, so a quarter turn about z lays it along x.
    for (int i = 0; i < 2; ++i)
        addPart(world, i == 0 ? "Front Bar" : "Back Bar", frame, {0, kTop, i == 0 ? -kBarZ : kBarZ},
                engine::meshes::cylinder(0.05f, 2.0f * kFrameX, 20), art::chromeMaterial(), {0, 0, 90});
}

}  // namespace

void buildNewtonsCradleScene(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, {0, 3.4f, -19.5f}, {0, 0.8f, 0}, engine::Color::hex(0x33475B));
    camera->fieldOfView = 38;
    kit::addBackdropBands(world, *camera,
                          {kit::BackdropBand("Table", 0.0f, 0.53f, engine::Color::hex(0xD6A16C)),
                           kit::BackdropBand("Wall", 0.53f, 1.0f, engine::Color::hex(0x33475B))});
    // Clearing depth alone keeps the backdrop bands; a colour clear here would paint over them.
    camera->clearFlags = engine::ClearFlags::Depth;
    kit::addKeyAndFillLights(world, {40, 25, 0}, 1.05f, {15, -50, 0}, 0.45f);
    auto& physics = world.system<engine::Physics3D>();
    // The balls meet only through the controller's knocks.
    physics.ignoreLayerCollision(kBallLayer, kBallLayer);

    buildFrame(world);

    engine::GameObject* controllerObject = world.createObject("SphereController");
    auto* controller = controllerObject->addComponent<SphereController>();
    auto* source = controllerObject->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    controller->audioSource = source->ref<engine::AudioSource>();
    controller->audioBall = sounds::ballClick();
    controller->layerCheck = 1u << kBallLayer;
    controller->ballRadius = kRadius;
    controller->stringLength = kString;
    // These limits hold the target for a ball's centre. 3.5 - 0.375 - 0.15 = 2.975 leaves its edge
    // at 3.35, inside the legs at 3.5, and a height of 1.95 leaves its top at 2.325, under the
    // bars at 2.7.
    controller->reachX = kFrameX - kRadius - 0.15f;
    controller->reachTop = kTop - 0.75f;
    // grab() returns early without this component, and no ball could be picked up.
    controller->drag = kit::refTo(controllerObject->addComponent<VelkKit::Base::GamePlay::BodyDrag>());

    for (int i = 0; i < kBalls; ++i) {
        // Centres are 0.752 apart, from -1.504 to 1.504. knock() counts balls as touching up to
        // 0.754, two radii plus its slack of 0.004, so the resting row is in contact. A kGap wider
        // than that slack would leave the balls apart at rest.
        const float x = (static_cast<float>(i) - (kBalls - 1) * 0.5f) * (2.0f * kRadius + kGap);
        const engine::Vec3 at{x, kTop - kString, 0};
        engine::GameObject* ball =
            kit::addMeshObject(world, "Ball " + std::to_string(i + 1), nullptr,
                               engine::meshes::sphere(kRadius, 40, 20), art::steelMaterial(), at);
        ball->layer = kBallLayer;
        ball->addComponent<engine::SphereCollider>()->setRadius(kRadius);
        auto* body = ball->addComponent<engine::Rigidbody>();
        // knock() trades velocities as between equal masses, so the balls must share one value.
        body->setMass(1);
        // A little air and string friction: a swing settles in about a minute.
        body->setDrag(0.03f);
        body->setAngularDrag(0.5f);
        auto* hinge = ball->addComponent<engine::HingeJoint>();
        // The anchor is in the ball's own space and lands at (x, kTop, 0), the same pivot that is
        // stored below for the drag tether. Turning about z keeps the swing in the plane a finger
        // drags in.
        hinge->setAnchor({0, kString, 0});
        hinge->setAxis({0, 0, 1});
        ball->addComponent<Sphere>();
        // Balls must be added from left to right, since knock() takes each entry and the next for
        // neighbours.
        controller->balls.push_back({kit::refTo(body), {x, kTop, 0}});
        // Two strings in a V to the front and back bars.
        for (int s = 0; s < 2; ++s) {
            engine::GameObject* string = world.createObject(std::string("String ") + (s == 0 ? "Front " : "Back ") + std::to_string(i + 1));
            auto* line = string->addComponent<engine::LineRenderer>();
            // Both points are needed from the start: the controller's update() moves point 1 along
            // with the ball and skips a line that has fewer than two.
            line->points = {{x, kTop, s == 0 ? -kBarZ : kBarZ}, at};
            line->setWidth(0.016f);
            line->setColor(engine::Color::hex(0xE8E4DA));
            controller->sphereNewtons.push_back({kit::refTo(line), ball->ref()});
        }
        kit::addContactShadow(world, "Ball Shadow " + std::to_string(i + 1), {x, kBaseTop + 0.004f, 0}, {0.9f, 0.65f});
    }

    engine::Canvas* canvas = engine::createCanvas(world, "Canvas", 5);
    kit::addHint(world, canvas->gameObject(), "Pull a ball aside and let go", engine::palette::inkLight);
    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 42;
    e.name = "Con lac Newton";
    e.displayName = "Newton's Cradle";
    e.build = buildNewtonsCradleScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_45
