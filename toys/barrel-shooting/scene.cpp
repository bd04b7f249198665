/*
 * Builds the barrel toy's scene: the room, the controller with its sounds and ball prefab, a
 * pyramid of barrels and a reset button. The controller joins the parts: it gets references to the
 * camera, the audio source and every barrel, and the button calls its reset. Balls are not made
 * here, only described by a prefab that the controller's pool uses. Balls have a layer of their
 * own so that aiming can leave them out.
 */
#include "toys/barrel-shooting/scene.h"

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
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/barrel-shooting/Bullet.h"
#include "toys/barrel-shooting/MetalBarrel.h"
#include "toys/barrel-shooting/MetalController.h"
#include "toys/barrel-shooting/art.h"

namespace Game_32 {

using namespace engine;

namespace {

constexpr int kBallLayer = 9;
constexpr int kRows = 4;           // 4, 3, 2 and 1 barrels
// A drum is 0.6 across and 0.63 at the hoops, so neighbours stand 0.01 apart and do not start out
// touching.
constexpr float kSpacing = 0.64f;  // between barrel centres in a row
constexpr float kPalletTop = 0.16f;

// A fixed box whose mesh and collider share one size. It has no rigidbody, so knocks do not move
// it. The material is cloned because the tiling is set on it, and the getters in art hand out
// shared ones.
void solidBox(World& world, const char* name, Vec3 center, Vec3 size, MaterialPtr look, Vec2 tiles) {
    GameObject* o = world.createObject(name);
    o->transform().setPosition(center);
    auto* r = kit::addMesh(*o, meshes::cube(size), look->clone());
    r->material->textureScale = tiles;
    o->addComponent<BoxCollider>()->setSize(size);
}

Prefab ballPrefab() {
    return {"Ball", [](GameObject& o) {
                o.layer = kBallLayer;
                kit::addMesh(o, art::ballMesh(), art::ballSteel());
                o.addComponent<SphereCollider>()->setRadius(art::kBallRadius);
                auto* body = o.addComponent<Rigidbody>();
                body->setMass(5.0f);
                // At the launch speed of 24 the ball covers its own 0.28 width in about 0.012 s,
                // so checks made only at the end of each physics step could miss a thin contact.
                body->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
                // Added after the rigidbody, which Bullet::awake looks up on the same object.
                o.addComponent<Bullet>();
            }};
}

}  // namespace

void buildBarrelShootingScene(World& world) {
    Camera* camera = kit::addMainCamera(world, {0, 1.7f, -7.5f}, {0, 1.35f, 0}, Color::hex(0x3B4660));
    camera->fieldOfView = 50;
    // In a wide window the room carries on beside the column: the floor and the wall are
    // wide enough for a 21:9 window.
    camera->spansWindow = true;
    kit::addKeyAndFillLights(world, {45, -30, 0}, 1.05f, {15, 50, 0}, 0.45f);

    // The floor's centre is half its thickness below zero, so its top is at height 0; the pallet
    // stands on that, and the wall reaches 0.25 below it, leaving no gap.
    solidBox(world, "Floor", {0, -0.25f, 2}, {48, 0.5f, 20}, art::floorConcrete(), {12, 5});
    solidBox(world, "Back Wall", {0, 5, 6}, {48, 10.5f, 0.5f}, art::backWall(), {12, 2.5f});
    solidBox(world, "Pallet", {0, kPalletTop * 0.5f, 0}, {3.0f, kPalletTop, 1.2f}, art::pallet(), {1, 1});

    auto* controllerObject = world.createObject("MetalController");
    auto* controller = controllerObject->addComponent<MetalController>();
    auto* clangs = controllerObject->addComponent<AudioSource>();
    clangs->playOnAwake = false;
    controller->audioSource = clangs->ref<AudioSource>();
    controller->clipCollision = art::clangSound();
    controller->clipFire = art::fireSound();
    controller->mainCamera = camera->ref<Camera>();
    controller->pf_Bullet = ballPrefab();
    controller->m_speed = 24;
    // Clears the balls' bit from the mask, so a tap aims at what is behind a flying ball and not
    // at the ball.
    controller->shotLayers = Physics3D::kAllLayers & ~(1u << kBallLayer);

    GameObject* stack = world.createObject("Barrels");
    int n = 0;
    for (int row = 0; row < kRows; ++row) {
        const int count = kRows - row;
        for (int i = 0; i < count; ++i) {
            GameObject* barrel = world.createObject("Barrel " + std::to_string(++n), stack);
            // Centres the row on x = 0: four barrels stand at -0.96, -0.32, 0.32 and 0.96, and the
            // row of three falls midway between them.
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * kSpacing;
            // The half puts the drum's middle, its origin, half a height above what it stands on:
            // 0.61 for the bottom row, 1.51 for the next and 3.31 for the top.
            const float y = kPalletTop + art::kBarrelHeight * (0.5f + static_cast<float>(row));
            barrel->transform().setPosition({x, y, 0});
            barrel->transform().setEulerAngles({0, static_cast<float>(n * 37), 0});
            // The number was already raised for the name, so barrel 1 takes paint 1, barrel 6
            // takes paint 0, and the six colours then repeat.
            kit::addMesh(*barrel, art::barrelMesh(), art::barrelPaints()[static_cast<size_t>(n) % art::barrelPaints().size()]);
            auto* hull = barrel->addComponent<MeshCollider>();
            hull->setConvex(true);
            // A convex collider is built from the points alone, so no triangle list is passed.
            hull->setMesh(art::barrelHull(), {});
            auto* body = barrel->addComponent<Rigidbody>();
            body->setMass(15.0f);  // an empty steel drum
            auto* metal = barrel->addComponent<MetalBarrel>();
            // Reset and the toppled count reach only the barrels in this list.
            controller->metalBarrels.push_back(metal->ref<MetalBarrel>());
        }
    }
    // Lifted 0.005 off the pallet, as two surfaces at the same height would flicker.
    kit::addContactShadow(world, "Stack Shadow", {0, kPalletTop + 0.005f, 0}, {3.2f, 1.4f});

    Canvas* canvas = createCanvas(world, "Canvas", 5);
    Button* reset = createButton(world, "Reset", canvas->gameObject(), Color::white(), "Reset");
    if (auto* face = reset->getComponent<ImageView>()) {
        face->sprite = art::resetButton();
        face->type = ImageView::Type::Sliced;
    }
    rectOf(reset)->place({0.5f, 0.0f}, {0, 130}, {340, 130});
    if (GameObject* label = reset->gameObject()->find("Text")) {
        if (auto* text = label->getComponent<TextView>()) {
            text->color = palette::inkLight;
            text->fontSize = 52;
        }
    }
    kit::bind(reset, controller, &MetalController::OnReset);

    kit::addOverlay(world);
}

SceneInfo entry() {
    SceneInfo e;
    e.buildIndex = 29;
    e.name = "Ban Thung";
    e.displayName = "Barrel Shot";
    e.build = buildBarrelShootingScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_32
