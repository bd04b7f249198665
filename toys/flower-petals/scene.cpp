/*
 * Builds the daisy scene: camera and backdrop, ground, stem and leaves, then the flower with its
 * petals, the game logic and the counter. The Flower object is the centre of it: its children are
 * the petals that FlowerGame collects in start(), and it carries the audio source and the drag as
 * well. Petals begin as kinematic bodies, are freed by FlowerGame when touched, and their landing
 * reaches the game through the ground's GroungMgr.
 */
#include "toys/flower-petals/scene.h"

#include <cmath>
#include <string>

#include "base/gameplay/drag_body.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/flower-petals/FlowerGame.h"
#include "toys/flower-petals/GroungMgr.h"
#include "toys/flower-petals/PetalScript.h"
#include "toys/flower-petals/art.h"
#include "toys/flower-petals/sounds.h"

namespace Game_28 {

namespace {

using engine::Vec3;

// Shared by the petals and the game's ray mask; the two must match or no petal can be touched.
constexpr int kPetalLayer = 8;
constexpr int kPetals = 16;
constexpr Vec3 kHeart{0, 0.85f, 0};
// Height of the ground's upper face: the box is 0.5 thick and centred 0.25 below this, so petals
// come to rest at -2.3.
constexpr float kGroundY = -2.3f;

}  // namespace

void buildFlowerPetalsScene(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, {0, 0.9f, -6.2f}, {0, 0.15f, 0}, engine::Color::hex(0xBFE3F2));
    camera->fieldOfView = 50;
    kit::addBackdropBands(world, *camera,
                          {kit::BackdropBand("Grass", 0.0f, 0.42f, engine::Color::hex(0x7DB35A)),
                           kit::BackdropBand("Sky", 0.42f, 1.0f, engine::Color::hex(0xE9F5E4), engine::Color::hex(0xA9D8EE))});
    // The bands supply the background, so the camera clears only depth and leaves their colours
    // standing.
    camera->clearFlags = engine::ClearFlags::Depth;
    kit::addKeyAndFillLights(world, {40, 20, 0}, 1.0f, {10, -50, 0}, 0.5f);

    engine::GameObject* ground =
        kit::addMeshObject(world, "Ground", nullptr, engine::meshes::cube({30, 0.5f, 14}),
                           art::groundMaterial(), {0, kGroundY - 0.25f, 3});
    auto* groundBox = ground->addComponent<engine::BoxCollider>();
    // The same size as the visible cube, so petals land where the grass is drawn.
    groundBox->setSize({30, 0.5f, 14});
    auto* groundMgr = ground->addComponent<GroungMgr>();

    // The stem and two leaves, seen but not touched.
    kit::addMeshObject(world, "Stem", nullptr, engine::meshes::cylinder(0.05f, kHeart.y - kGroundY, 12),
                       art::stemMaterial(), {0, (kHeart.y + kGroundY) * 0.5f, 0.12f});
    // Runs for -1 and 1 only: the left leaf sits at y = -1.45 leaning left, the right one at -0.95
    // leaning right. At z = 0.12 both stay behind the petals.
    for (int side = -1; side <= 1; side += 2) {
        engine::GameObject* leaf = kit::addMeshObject(
            world, side < 0 ? "Leaf Left" : "Leaf Right", nullptr, art::petalMesh(), art::stemMaterial(),
            {0.02f * static_cast<float>(side), -1.2f + 0.25f * static_cast<float>(side), 0.12f});
        leaf->transform().setEulerAngles({0, 0, -55.0f * static_cast<float>(side)});
        leaf->transform().setLocalScale({2.2f, 1.1f, 1});
    }

    engine::GameObject* flower = world.createObject("Flower");
    flower->transform().setPosition(kHeart);
    engine::GameObject* heart = world.createObject("Heart", flower);
    heart->transform().setPosition(kHeart + Vec3{0, 0, -0.04f});
    // Squashed in depth, so the ball of radius 0.3 reaches only 0.135 towards the camera.
    heart->transform().setLocalScale({1, 1, 0.45f});
    kit::addMesh(*heart, engine::meshes::sphere(0.3f, 28, 14), art::centreMaterial());
    for (int i = 0; i < kPetals; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / kPetals;
        engine::GameObject* petal = world.createObject("Petal " + std::to_string(i + 1), flower);
        petal->layer = kPetalLayer;
        // Each petal grows out from under the heart, every other one a touch further back.
        const float a = angle / 57.29578f;
        // Unit direction from the heart, matched to the z rotation below. Petal 5 (i = 4) has
        // angle 90, so out is (-1, 0): it sits 0.12 to the left and its long y axis points left
        // too.
        const Vec3 out{-std::sin(a), std::cos(a), 0};
        petal->transform().setPosition(kHeart + out * 0.12f + Vec3{0, 0, i % 2 == 0 ? 0.0f : 0.02f});
        petal->transform().setEulerAngles({i % 2 == 0 ? -6.0f : -2.0f, 0, angle});
        kit::addMesh(*petal, art::petalMesh(), art::petalMaterial());
        auto* box = petal->addComponent<engine::BoxCollider>();
        // With its centre at 0.48 the box spans 0.08 to 0.88 of the 0.9 long petal, and it is
        // thicker than the mesh, which makes it easier for the ray to hit.
        box->setSize({0.22f, 0.8f, 0.05f});
        box->setCenter({0, 0.48f, 0});
        auto* body = petal->addComponent<engine::Rigidbody>();
        body->setMass(0.01f);
        // Held in place until FlowerGame::Check() turns both settings round;
        // PetalScript::OnReset() restores these same two.
        body->setKinematic(true);
        body->setUseGravity(false);
        // Air holds a petal up: it drifts down rather than drops.
        body->setDrag(3.0f);
        body->setAngularDrag(1.5f);
        // Its start() looks up the Rigidbody on this object and records the pose set above.
        petal->addComponent<PetalScript>();
    }

    // Has to sit on the petals' parent, because its start() searches its own children.
    auto* game = flower->addComponent<FlowerGame>();
    auto* source = flower->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    game->audioSource = source->ref<engine::AudioSource>();
    game->audioClip = sounds::pluck();
    game->audioTouch = sounds::touch();
    game->audioRegrow = sounds::regrow();
    game->mainCamera = kit::refTo(camera);
    // A mask with one bit per layer: layer 8 gives 256, so the ray passes by the ground and
    // anything else.
    game->layerCheck = 1u << kPetalLayer;
    game->rangeCheck = 30;
    auto* drag = flower->addComponent<VelkKit::Base::GamePlay::BodyDrag>();
    drag->settings.maxSpeed = 12;
    game->drag = kit::refTo(drag);
    // Set only now because the ground was made before the game existed; until then its contacts go
    // nowhere.
    groundMgr->flowerGame = kit::refTo(game);

    engine::Canvas* canvas = engine::createCanvas(world, "Canvas", 5);
    engine::TextView* count = engine::createText(world, "Count", canvas->gameObject(), "0", 96);
    count->alignment = engine::TextAnchor::MiddleCenter;
    count->color = engine::Color::hex(0x4E7A3A);
    // The count is there to be read, not touched, so it is kept out of UI hit tests, as is the
    // hint below.
    count->raycastTarget = false;
    engine::rectOf(count)->place({0.5f, 1.0f}, {0, -190}, {400, 120});
    // The "0" above is a placeholder: FlowerGame::start() writes numberAll into this text.
    game->textAll = count->ref<engine::TextView>();
    kit::addHint(world, canvas->gameObject(), "Pull a petal off", engine::Color::hex(0xFFFFFF))->raycastTarget = false;
    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 26;
    e.name = "Ngat Hoa";
    e.displayName = "Flower Petals";
    e.build = buildFlowerPetalsScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_28
