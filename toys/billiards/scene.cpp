/*
 * Builds the whole pool table: solid cloth, cushions and rails, trigger pockets, sixteen balls,
 * the aim lines and the controller that runs them. The parts find each other through tags, layers
 * and refs set here: "Hole" marks what takes a ball, the ball tags decide which knocks click, and
 * the layers limit the controller's ray and free-spot searches. buildBilliardsScene() creates the
 * controller first, because each ball is handed a ref to it and is then registered with it in
 * turn. The table is centred on the origin with the top of its cloth at height 0, so a resting
 * ball's centre is at kRadius.
 */
#include "toys/billiards/scene.h"

#include <string>

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/billiards/Ball.h"
#include "toys/billiards/SnookerController.h"
#include "toys/billiards/WhiteBall.h"
#include "toys/billiards/art.h"
#include "toys/billiards/sounds.h"

namespace Game_23 {

namespace {

using engine::Vec3;

constexpr int kWhiteLayer = 8;
constexpr int kBallLayer = 9;
constexpr float kHalfW = 1.9f;   // the cloth inside the cushions
constexpr float kHalfL = 3.6f;
constexpr float kRadius = 0.12f;
constexpr float kCushion = 0.14f;  // cushion depth, inside the rail
constexpr float kRail = 0.26f;
constexpr float kCornerMouth = 0.3f;  // cloth edge left open at each corner
constexpr float kSideMouth = 0.26f;   // half the side pocket's opening

// Maximum lets the bouncier of two surfaces decide, so a ball's own 0.92 is not damped by the
// lower value of what it strikes.
engine::PhysicMaterial surface(float friction, float bounce) {
    engine::PhysicMaterial m;
    m.dynamicFriction = m.staticFriction = friction;
    m.bounciness = bounce;
    m.bounceCombine = engine::PhysicMaterialCombine::Maximum;
    return m;
}

// A box that is both seen and solid.
engine::GameObject* addBox(engine::World& world, const std::string& name, engine::GameObject* parent, Vec3 centre, Vec3 size,
                           engine::MaterialPtr look, engine::PhysicMaterial material) {
    engine::GameObject* o =
        kit::addMeshObject(world, name, parent, engine::meshes::cube(size), std::move(look));
    o->transform().setPosition(centre);
    auto* box = o->addComponent<engine::BoxCollider>();
    // The collider takes the same size as the mesh, so what is seen is what a ball hits.
    box->setSize(size);
    box->setMaterial(material);
    return o;
}

void buildTable(engine::World& world) {
    engine::GameObject* table = world.createObject("Table");
    const engine::PhysicMaterial cloth = surface(0.2f, 0.0f), cushion = surface(0.2f, 0.78f);
    // Centred at -0.1 and 0.2 thick, the box has its top at 0. It runs on under the cushions, so
    // no gap opens along their foot.
    addBox(world, "Cloth", table, {0, -0.1f, 0}, {2 * kHalfW + 2 * kCushion, 0.2f, 2 * kHalfL + 2 * kCushion},
           art::clothMaterial(), cloth);
    const float h = 0.3f, y = h * 0.5f;
    // The long cushions, each in two pieces either side of the middle pocket.
    const float longPiece = kHalfL - kCornerMouth - kSideMouth;
    for (int side = -1; side <= 1; side += 2)
        for (int end = -1; end <= 1; end += 2) {
            // Each piece is 3.6 - 0.3 - 0.26 = 3.04 long and centred 1.78 from the middle, so it
            // covers 0.26 to 3.30. That leaves the side pocket's mouth open at one end and the
            // corner's at the other.
            const float zc = static_cast<float>(end) * (kSideMouth + longPiece * 0.5f);
            addBox(world, "Cushion", table, {static_cast<float>(side) * (kHalfW + kCushion * 0.5f), y, zc},
                   {kCushion, h, longPiece}, art::cushionMaterial(), cushion);
        }
    // The end cushions are 3.2 wide, from -1.6 to 1.6, which leaves 0.3 of cloth edge open at each
    // corner.
    for (int end = -1; end <= 1; end += 2)
        addBox(world, "Cushion", table, {0, y, static_cast<float>(end) * (kHalfL + kCushion * 0.5f)},
               {2 * (kHalfW - kCornerMouth), h, kCushion}, art::cushionMaterial(), cushion);
    // The wooden rails around it all.
    const float outW = kHalfW + kCushion + kRail, outL = kHalfL + kCushion + kRail;
    for (int side = -1; side <= 1; side += 2) {
        // Outer half sizes are 2.3 by 4.0, so the side rails are centred at 2.17 and their inner
        // faces meet the backs of the cushions at 2.04.
        addBox(world, "Rail", table, {static_cast<float>(side) * (outW - kRail * 0.5f), 0.18f, 0}, {kRail, 0.36f, 2 * outL},
               art::railMaterial(), cushion);
        addBox(world, "Rail", table, {0, 0.18f, static_cast<float>(side) * (outL - kRail * 0.5f)}, {2 * outW, 0.36f, kRail},
               art::railMaterial(), cushion);
    }
    // Sights on the rails, as on a real table.
    for (int i = 1; i <= 7; ++i) {
        // The fourth sight would fall at z 0, where the side pocket is. The others are 0.9 apart,
        // from -2.7 to 2.7.
        if (i == 4) continue;
        const float z = -kHalfL + static_cast<float>(i) * kHalfL / 4.0f;
        for (int side = -1; side <= 1; side += 2) {
            engine::GameObject* d = kit::addMeshObject(
                world, "Sight", table, engine::meshes::cylinder(0.03f, 0.01f, 12), art::diamondMaterial());
            d->transform().setPosition({static_cast<float>(side) * (outW - kRail * 0.5f), 0.365f, z});
        }
    }
    // Six pockets: triggers that take a ball out of play, with a dark cup drawn over the gap.
    const Vec3 pockets[] = {{-kHalfW - 0.04f, 0, -kHalfL - 0.04f}, {kHalfW + 0.04f, 0, -kHalfL - 0.04f},
                            {-kHalfW - 0.1f, 0, 0},                {kHalfW + 0.1f, 0, 0},
                            {-kHalfW - 0.04f, 0, kHalfL + 0.04f},  {kHalfW + 0.04f, 0, kHalfL + 0.04f}};
    int n = 0;
    for (const Vec3& p : pockets) {
        engine::GameObject* pocket = world.createObject("Pocket " + std::to_string(++n), table);
        // Ball and WhiteBall test for exactly this tag; a pocket without it would let them roll
        // through.
        pocket->tag = "Hole";
        // Level with the balls' centres, so the two radii add up in the plane: a ball is taken
        // once its centre comes within 0.2 + 0.12 = 0.32 of the pocket's.
        pocket->transform().setPosition({p.x, kRadius, p.z});
        auto* trigger = pocket->addComponent<engine::SphereCollider>();
        trigger->setRadius(0.2f);
        trigger->setTrigger(true);
        engine::GameObject* cup = kit::addMeshObject(
            world, "Cup", pocket, engine::meshes::cylinder(0.25f, 0.02f, 28), art::pocketMaterial());
        // Just above the rail's top at 0.36, so from the camera overhead the disc hides the
        // cushion ends and a ball going in.
        cup->transform().setPosition({p.x, 0.37f, p.z});
    }
    // Under the table: a ball that ever leaves it is out of play too.
    engine::GameObject* floor = world.createObject("Floor Catch", table);
    floor->tag = "Hole";
    // The box fills -2.5 to -1.5, well below the cloth's underside at -0.2, so balls on the table
    // never touch it.
    floor->transform().setPosition({0, -2.0f, 0});
    auto* catchBox = floor->addComponent<engine::BoxCollider>();
    catchBox->setSize({40, 1, 40});
    catchBox->setTrigger(true);
}

engine::GameObject* addBall(engine::World& world, const std::string& name, Vec3 at, int number, int layer, const char* tag) {
    engine::GameObject* ball = kit::addMeshObject(
        world, name, nullptr, engine::meshes::sphere(kRadius, 28, 14), art::ballMaterial(number), at);
    // Ball::onCollisionEnter() clicks only for "RedBall" and "WhiteBall", so a new kind of ball
    // needs one of these tags to be heard.
    ball->tag = tag;
    ball->layer = layer;
    auto* collider = ball->addComponent<engine::SphereCollider>();
    collider->setRadius(kRadius);
    collider->setMaterial(surface(0.2f, 0.92f));
    // Ball and WhiteBall look this body up in awake(), so it has to be on the object before either
    // of them is added.
    auto* body = ball->addComponent<engine::Rigidbody>();
    body->setMass(0.17f);
    // The cloth's roll: a hard shot crosses the table and back before it stops.
    body->setDrag(0.35f);
    body->setAngularDrag(1.0f);
    // At 12 m/s a ball covers 0.24 in a 0.02 s step, more than the 0.14 depth of a cushion, so
    // checking only where each step ends could miss the hit.
    body->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    return ball;
}

}  // namespace

void buildBilliardsScene(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, {0, 12.5f, 0.3f}, engine::Color::hex(0x2A2F3A));
    // Straight down, the table's +z up the screen.
    camera->gameObject()->transform().setEulerAngles({90, 0, 0});
    camera->fieldOfView = 40;
    kit::addKeyAndFillLights(world, {70, 20, 0}, 1.0f, {60, -140, 0}, 0.4f);

    buildTable(world);
    world.system<engine::Physics3D>();

    engine::GameObject* controllerObject = world.createObject("SnookerController");
    auto* controller = controllerObject->addComponent<SnookerController>();
    auto* source = controllerObject->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    controller->_audioSource = source->ref<engine::AudioSource>();
    controller->audioBillart = sounds::ballClicks();
    controller->audioBallFallHole = sounds::pocketDrop();
    controller->audioCue = sounds::cueStrike();
    controller->_mainCamera = kit::refTo(camera);
    // Only the white ball is on this layer, so the grab ray passes through coloured balls, cups
    // and rails.
    controller->_layerCheck = 1u << kWhiteLayer;
    // The camera is 12.5 up, so 30 reaches any point of the table.
    controller->_rangeCheck = 30;
    // Nearly four times the ball's radius of 0.12, measured on the plane at tableY.
    controller->grabRadius = 0.45f;
    controller->ballRadius = kRadius;
    // Aiming happens at the height of the centres, not on the cloth, so finger points and ball
    // positions can be compared directly.
    controller->tableY = kRadius;
    controller->playHalfSize = {kHalfW, kHalfL};
    // Just the balls: with the cloth's layer included, FreeSpotNear() would find every spot taken.
    controller->ballLayers = 1u << kWhiteLayer | 1u << kBallLayer;
    // A pull of 20 to 300 pixels (of a 960-pixel-tall screen) shoots at 0.8 to 12 m/s.
    controller->_speed = 0.34f;
    // The lower end of the range is the controller's default deadZone of 20, which is not changed
    // here.
    controller->_MaxSpeed = 300;
    auto self = kit::refTo(controller);

    // Number 0 picks the white material. The ball starts at z -1.8, facing the tip of the rack at
    // +1.8.
    engine::GameObject* white = addBall(world, "White Ball", {0, kRadius, -kHalfL * 0.5f}, 0, kWhiteLayer, "WhiteBall");
    auto* whiteBall = white->addComponent<WhiteBall>();
    whiteBall->controller = self;
    engine::GameObject* aim = world.createObject("Aim Line");
    auto* aimLine = aim->addComponent<engine::LineRenderer>();
    aimLine->setWidth(0.05f);
    aimLine->sortingOrder = 2;
    aimLine->setEnabled(false);
    whiteBall->_lineRenderer = kit::refTo(aimLine);
    controller->_whiteBall = kit::refTo(whiteBall);
    engine::GameObject* guide = world.createObject("Shot Guide");
    auto* guideLine = guide->addComponent<engine::LineRenderer>();
    guideLine->setWidth(0.025f);
    guideLine->sortingOrder = 2;
    guideLine->setEnabled(false);
    controller->shotGuide = kit::refTo(guideLine);

    // The rack: fifteen balls in a triangle on the foot spot, the black in the middle.
    const int order[] = {1, 9, 2, 10, 8, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15};
    int n = 0;
    // 0.8661 is about half the square root of 3, the row height of a triangle with sides of 1. The
    // step comes to 0.211, and with 0.243 between neighbours in a row, touching rows keep their
    // centres about 0.2434 apart, so no two balls start overlapped.
    const float rowStep = 2.0f * kRadius * 0.8661f + 0.003f;
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i <= row; ++i) {
            // Subtracting half the row number centres each row on x 0: row 4 runs from -0.486 to
            // 0.486. The fifth entry, 8, lands in row 2 at x 0.
            const Vec3 at{(static_cast<float>(i) - static_cast<float>(row) * 0.5f) * (2.0f * kRadius + 0.003f), kRadius,
                          kHalfL * 0.5f + static_cast<float>(row) * rowStep};
            engine::GameObject* b = addBall(world, "Ball " + std::to_string(order[n]), at, order[n], kBallLayer, "RedBall");
            ++n;
            auto* ball = b->addComponent<Ball>();
            ball->controller = self;
            // The length of this list is what OnReset() counts down from, so a ball left out would
            // neither be counted nor return on a rerack.
            controller->_balls.push_back(kit::refTo(ball));
        }

    engine::Canvas* canvas = engine::createCanvas(world, "Canvas", 5);
    kit::addHint(world, canvas->gameObject(), "Pull back from the white ball", engine::palette::inkLight);
    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 14;
    e.name = "Bi da";
    e.displayName = "Billiards";
    // The row stores the functions themselves, so filling it in builds no scene and paints no
    // icon.
    e.build = buildBilliardsScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_23
