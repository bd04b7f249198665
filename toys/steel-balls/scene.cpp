/*
 * Builds the steel ball world and wires it together: camera, lights, floor, walls, controller,
 * balls and overlay. The controller is made before the balls because each ball takes a reference
 * to it and is then added to its list. Walls and floor are created without a place or final size;
 * the controller's FitWalls() gives them both once the scene starts. entry() hands the builder and
 * the icon painter to the scene table.
 */
#include "toys/steel-balls/scene.h"

#include <string>

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/steel-balls/Ball.h"
#include "toys/steel-balls/BallController.h"
#include "toys/steel-balls/art.h"
#include "toys/steel-balls/sounds.h"

namespace Game_15 {

namespace {

constexpr int kBalls = 7;

engine::GameObject* addWall(engine::World& world, const char* name) {
    engine::GameObject* o = world.createObject(name);
    auto* box = o->addComponent<engine::BoxCollider2D>();
    // This size holds only until FitWalls() sets the real one.
    box->setSize({1, 1});
    box->setMaterial(engine::PhysicsMaterial2D{0.1f, 0.45f});
    return o;
}

}  // namespace

void buildSteelBallsScene(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, {0, 0, -10}, engine::Color::hex(0x5A4634));
    camera->setOrthographic(true);
    // Half the visible height, so the camera shows 16 units from top to bottom.
    camera->orthographicSize = 8;
    kit::addKeyAndFillLights(world, {50, 30, 0}, 1.0f, {20, -40, 0}, 0.4f);
    auto& physics = world.system<engine::Physics2D>();
    physics.setGravity({0, 0});  // the tilt is the only pull

    engine::GameObject* floor = world.createObject("Tray");
    auto* floorSprite = floor->addComponent<engine::SpriteRenderer>();
    floorSprite->sprite = art::traySprite();
    // Drawing order from the back: tray at -10, ball shadows at -5, then the balls.
    floorSprite->sortingOrder = -10;

    engine::GameObject* controllerObject = world.createObject("BallController");
    auto* controller = controllerObject->addComponent<BallController>();
    auto* source = controllerObject->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    controller->audioSource = source->ref<engine::AudioSource>();
    controller->audioClip = sounds::clack();
    controller->_mainCamera = kit::refTo(camera);
    // The same constant sets the colliders and scales the ball sprite, so the clamp in FitWalls(),
    // the physics and the picture agree.
    controller->ballRadius = art::kBallRadius;
    controller->trayFloor = floor->ref();
    // The values follow the order in which Border declares its members: top, bottom, right, left.
    controller->_border = {addWall(world, "Border Top")->ref(), addWall(world, "Border Bot")->ref(),
                           addWall(world, "Border Right")->ref(), addWall(world, "Border Left")->ref()};
    auto self = kit::refTo(controller);

    for (int i = 0; i < kBalls; ++i) {
        // A loose cluster in the middle of the tray.
        const float x = static_cast<float>(i % 3 - 1) * 1.7f + (i / 3 == 1 ? 0.85f : 0.0f);
        // Rows of three from the top: balls 0 to 2 at y = 1.6, balls 3 to 5 at y = 0 shifted 0.85
        // to the right, and ball 6 alone at (-1.7, -1.6). Neighbours are at least 1.6 apart, more
        // than the 1.2 diameter, so none overlap at the start.
        const float y = static_cast<float>(1 - i / 3) * 1.6f;
        engine::GameObject* ball = world.createObject("Ball " + std::to_string(i + 1));
        ball->transform().setPosition({x, y, 0});
        auto* sprite = ball->addComponent<engine::SpriteRenderer>();
        sprite->sprite = art::ballSprite();
        engine::GameObject* shadow = world.createObject("Shadow", ball);
        shadow->transform().setLocalPosition({0.12f, -0.16f, 0.5f});
        auto* shadowSprite = shadow->addComponent<engine::SpriteRenderer>();
        shadowSprite->sprite = art::ballShadowSprite();
        shadowSprite->sortingOrder = -5;
        auto* body = ball->addComponent<engine::Rigidbody2D>();
        // Light enough that a half tilt rolls a ball across the tray in about a second.
        body->setMass(0.1f);
        body->setGravityScale(0);
        body->setDrag(0.35f);
        // The shadow is a child of the ball, so a turning ball would also swing its shadow round.
        body->setFreezeRotation(true);  // a painted ball's light stays where the room's is
        // Keeps a hard flick from carrying a ball through a wall between two steps.
        body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        auto* circle = ball->addComponent<engine::CircleCollider2D>();
        circle->setRadius(art::kBallRadius);
        circle->setMaterial(engine::PhysicsMaterial2D{0.1f, 0.55f});
        // Added after the body, which Ball::awake() looks up on this object.
        auto* b = ball->addComponent<Ball>();
        b->ballController = self;
        // Tilt and refitting reach only the balls in this list.
        controller->_balls.push_back(kit::refTo(b));
    }

    engine::Canvas* canvas = engine::createCanvas(world, "Canvas", 5);
    kit::addHint(world, canvas->gameObject(), "Tilt to roll, drag to flick", engine::Color::hex(0xE6E9EE));
    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 6;
    e.name = "Bi Sat";
    e.displayName = "Steel Balls";
    e.build = buildSteelBallsScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_15
