/*
 * Builds the whole lawn scene in one pass: camera and lights, ground and hedge, the grid of
 * clumps, the mower, then the hint and overlay. Each clump is listed with the controller as it is
 * made, and the controller gets its sound, mower and camera once those exist. Cutting runs apart
 * from the controller: the trigger box under the mower meets a clump's collider, and the component
 * on that box reacts to the clump's tag. The scene entry at the end only points to the build
 * function.
 */
#include "toys/grass-cutting/scene.h"

#include <string>

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/grass-cutting/Grass.h"
#include "toys/grass-cutting/GrassController.h"
#include "toys/grass-cutting/LawnController.h"
#include "toys/grass-cutting/art.h"
#include "toys/grass-cutting/sounds.h"

namespace Game_14 {

using namespace engine;

namespace {

// Layers are stored on objects as plain indices, but the controller's mask wants one bit per
// layer, hence the shift where it is set.
constexpr int kGroundLayer = 8;
constexpr int kGrassLayer = 9;
constexpr int kMowerLayer = 10;
constexpr float kSpacing = 0.42f;
// 13 by 19 gives 247 clumps, about 5.04 wide and 7.56 deep before the random offsets.
constexpr int kColumns = 13, kRows = 19;

// The clip is synthesised on the first call and kept, so building the scene again does not repeat
// that work.
ClipPtr engineHum() {
    static const ClipPtr clip = sounds::mowerEngineLoop(5);
    return clip;
}

}  // namespace

void buildGrassCuttingScene(World& world) {
    Camera* camera = kit::addMainCamera(world, {0, 6.8f, -3.6f}, {0, 0, 3.0f}, Color::hex(0x6AA842));
    camera->fieldOfView = 52;
    kit::addBackdropBands(world, *camera, {{"Lawn Band", 0.0f, 1.0f, Color::hex(0x5E9A3A), Color::hex(0x72AE48)}});
    // Clearing depth alone leaves colour that is already drawn, so the backdrop bands are not
    // wiped.
    camera->clearFlags = ClearFlags::Depth;
    kit::addKeyAndFillLights(world, {55, 35, 0}, 1.0f, {25, -60, 0}, 0.4f, Color::hex(0xE6F0FF));

    // The material is cloned because its texture scale is set next, which would otherwise alter
    // the shared one. The slab is 0.2 thick and centred at -0.1, so its top lies at height 0,
    // where the clumps and wheels stand.
    GameObject* ground = kit::addMeshObject(world, "Lawn", nullptr, meshes::cube({14, 0.2f, 18}),
                                            art::lawn()->clone(), {0, -0.1f, 3.5f});
    ground->getComponent<MeshRenderer>()->material->textureScale = {7, 9};
    ground->layer = kGroundLayer;
    ground->addComponent<BoxCollider>()->setSize({14, 0.2f, 18});
    GameObject* hedge =
        kit::addMeshObject(world, "Hedge", nullptr, meshes::roundedBox({14, 1.0f, 0.9f}, 0.3f, 3),
                           art::hedge()->clone(), {0, 0.45f, 9.2f});
    hedge->getComponent<MeshRenderer>()->material->textureScale = {10, 1};

    auto* controller = world.createObject("GrassController")->addComponent<GrassController>();
    GameObject* lawnObject = world.createObject("Grass");
    Random& random = world.random;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            // Subtracting half the column span centres the grid on x = 0: column 0 lands at -2.52,
            // column 6 at 0. The offset of up to 0.08 either way breaks up the rows, yet
            // neighbours in a row stay at least 0.26 apart in x.
            const float x = (static_cast<float>(col) - (kColumns - 1) * 0.5f) * kSpacing + random.floatInclusive(-0.08f, 0.08f);
            const float z = -0.4f + static_cast<float>(row) * kSpacing + random.floatInclusive(-0.08f, 0.08f);
            GameObject* clump = kit::addMeshObject(
                world, "Clump", lawnObject, art::clumps()[static_cast<size_t>(random.intExclusive(0, 4))],
                art::blades(), {x, 0, z}, {0, random.floatInclusive(0.0f, 360.0f), 0});
            clump->layer = kGrassLayer;
            // The cutting zone ignores any collider whose object lacks this exact tag, so a clump
            // without it could not be cut.
            clump->tag = "Destroyer";
            auto* box = clump->addComponent<BoxCollider>();
            box->setSize({0.3f, 0.3f, 0.3f});
            box->setCenter({0, 0.15f, 0});
            controller->_glasses.push_back(clump->addComponent<Grass>()->ref<Grass>());
        }

    // The mower, facing +z: a red deck on four wheels, the engine on top, the handle behind.
    GameObject* mower = world.createObject("Mower");
    mower->layer = kMowerLayer;
    // The mower starts clear of the grass. The zone's front edge is at -1.3 + 0.05 + 0.425 =
    // -0.825, while the first row's boxes reach no nearer than about -0.69, even turned and
    // offset.
    mower->transform().setPosition({0, 0, -1.3f});
    kit::addMeshObject(world, "Deck", mower, meshes::roundedBox({0.72f, 0.22f, 0.78f}, 0.08f, 3),
                       art::mowerBody(), {0, 0.2f, 0});
    kit::addMeshObject(world, "Engine", mower, meshes::cylinder(0.2f, 0.22f, 20), art::rubber(),
                       {0, 0.38f, 0.04f});
    kit::addMeshObject(world, "Cap", mower, meshes::sphere(0.12f, 14, 8), art::mowerBody(), {0, 0.5f, 0.04f});
    // The quarter turn about z lays each cylinder's axis along x, like an axle. Radius and centre
    // height are both 0.11, so the wheels just touch the ground.
    for (float x : {-0.36f, 0.36f})
        for (float z : {-0.28f, 0.28f})
            kit::addMeshObject(world, "Wheel", mower, meshes::cylinder(0.11f, 0.07f, 18), art::rubber(),
                               {x, 0.11f, z}, {0, 0, 90});
    for (float x : {-0.24f, 0.24f})
        kit::addMeshObject(world, "Handle", mower, meshes::cylinder(0.02f, 0.8f, 8), art::chrome(),
                           {x, 0.55f, -0.6f}, {-55, 0, 0});
    kit::addMeshObject(world, "Grip", mower, meshes::cylinder(0.035f, 0.55f, 10), art::rubber(),
                       {0, 0.78f, -0.93f}, {0, 0, 90});
    auto* body = mower->addComponent<Rigidbody>();
    // Kinematic, so the mower goes where code puts it instead of being driven by gravity or
    // collisions.
    body->setKinematic(true);
    kit::addContactShadow(world, "Mower Shadow", {0, 0.01f, 0}, {1.0f, 1.1f})->gameObject()->setParent(mower, false);
    // The zone is a child of the mower and travels with it. Its box is a little larger than the
    // deck, and it spans heights 0 to 0.4, which overlaps the clumps' boxes at 0 to 0.3.
    GameObject* zone = world.createObject("Cutting Zone", mower);
    zone->layer = kMowerLayer;
    auto* trigger = zone->addComponent<BoxCollider>();
    trigger->setTrigger(true);
    trigger->setSize({0.8f, 0.4f, 0.85f});
    trigger->setCenter({0, 0.2f, 0.05f});
    auto* lawn = zone->addComponent<LawnController>();
    // The clippings are not parented to the mower, because the cutting component moves them to
    // each clump it cuts.
    GameObject* clippings = world.createObject("Clippings");
    auto* par = clippings->addComponent<ParticleSystem>();
    // With no looping, no start on awake and a zero rate, particles come only from the explicit
    // burst of ten per cut.
    par->looping = false;
    par->playOnAwake = false;
    par->rateOverTime = 0;
    par->shape = ParticleShape::Cone;
    par->shapeAngle = 50;
    par->startLifetime = {0.5f, 0.9f};
    par->startSpeed = {1.2f, 2.4f};
    par->startSize = {0.04f, 0.08f};
    par->gravityModifier = 0.7f;
    par->startColor = Color::hex(0x5FA23E);
    par->startColorAlt = Color::hex(0x9CCB5A);
    lawn->_par = par->ref<ParticleSystem>();

    auto* hum = controller->gameObject()->addComponent<AudioSource>();
    hum->clip = engineHum();
    hum->loop = true;
    hum->playOnAwake = false;
    hum->volume = 0.5f;
    controller->_audio = hum->ref<AudioSource>();
    controller->_glassCutterTransform = mower->ref();
    controller->_mainCamera = camera->ref<Camera>();
    // Bit 8 alone is set, a mask of 256, so clumps and mower are left out of it.
    controller->_layerCheck = 1u << kGroundLayer;
    controller->_rangeCheck = 20.0f;
    controller->_speed = 2.0f;

    Canvas* canvas = createCanvas(world, "Canvas", 5);
    kit::addHint(world, canvas->gameObject(), "Hold and steer the mower", palette::inkLight);

    kit::addOverlay(world);
}

SceneInfo entry() {
    SceneInfo e;
    e.buildIndex = 5;
    e.name = "Cat Co";
    e.displayName = "Lawn Mower";
    e.build = buildGrassCuttingScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_14
