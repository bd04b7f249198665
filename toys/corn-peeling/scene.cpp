/*
 * Builds the corn scene and fills in the controller's references and settings, which its start and
 * update rely on later. The kernels and the leaf are children of the cob, so moving the cob
 * carries them along. All kernels share one burst system and one material, and their touch
 * handling meets in the controller on the cob.
 */
#include "toys/corn-peeling/scene.h"

#include <cmath>

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/corn-peeling/Corn.h"
#include "toys/corn-peeling/CornController.h"
#include "toys/corn-peeling/art.h"

namespace Game_18 {

using namespace engine;

namespace {

constexpr int kCornLayer = 8;  // the kernels and the cob under them
// The 22 row centres span 21 * 0.19 = 3.99 units, which fits on the 4.6 unit cob.
constexpr float kRowStep = 0.19f;
constexpr int kRows = 22;
constexpr int kAround = 19;         // kernels across the face we see
constexpr float kArcDegrees = 200;  // and the arc they cover, centred on us

}  // namespace

void buildCornPeelingScene(World& world) {
    Camera* camera = kit::addMainCamera(world, {0, 0.3f, -9.0f}, Color::hex(0xFBF3EE));
    camera->fieldOfView = 36;
    kit::addBackdropBands(world, *camera, {{"Cloth Band", 0.0f, 1.0f, Color::hex(0xEFC3BC), Color::hex(0xF4D3CD)}});
    camera->clearFlags = ClearFlags::Depth;
    kit::addKeyAndFillLights(world, {40, 25, 0}, 1.0f, {10, -40, 0}, 0.45f);

    // Cloned because the texture scale is set on it next, which would otherwise change the shared
    // material.
    GameObject* cloth = kit::addMeshObject(world, "Tablecloth", nullptr, meshes::cube({20, 20, 0.2f}),
                                           art::tablecloth()->clone(), {0, 0, 0.7f});
    // Ten repeats over 20 units make a tile 2 units wide and each of its four stripes half a unit.
    cloth->getComponent<MeshRenderer>()->material->textureScale = {10, 10};
    // The cloth's front face is at 0.7 - 0.1 = 0.6, so the shadow lies 0.01 before it and does not
    // flicker against it.
    kit::addContactShadow(world, "Cob Shadow", {0.15f, 0.2f, 0.59f}, {1.4f, 5.2f})->gameObject()->transform().setEulerAngles({-90, 0, 0});

    GameObject* cobObject =
        kit::addMeshObject(world, "Cob", nullptr, art::cobMesh(), art::cob(), {0, 0.2f, 0});
    cobObject->layer = kCornLayer;
    // Gives the finger something to touch where the kernels are gone, so rubbing across a bare
    // patch still reaches those beside it.
    auto* cobBody = cobObject->addComponent<CapsuleCollider>();
    cobBody->setRadius(art::kCobRadius * 0.9f);
    cobBody->setHeight(art::kCobLength * 0.95f);
    auto* controller = cobObject->addComponent<CornController>();

    // Emits nothing by itself: the rate is zero and it does not play on awake. A popped kernel
    // moves it into place and asks for particles.
    GameObject* burstObject = world.createObject("Kernel Burst");
    auto* burst = burstObject->addComponent<ParticleSystem>();
    burst->looping = false;
    burst->playOnAwake = false;
    burst->rateOverTime = 0;
    burst->shape = ParticleShape::Sphere;
    burst->startLifetime = {0.3f, 0.6f};
    burst->startSpeed = {0.8f, 1.8f};
    burst->startSize = {0.04f, 0.08f};
    burst->gravityModifier = 0.6f;
    burst->startColor = Color::hex(0xF8D04A);
    burst->startColorAlt = Color::hex(0xFFF1B8);

    Random& random = world.random;
    for (int row = 0; row < kRows; ++row) {
        const float y = (static_cast<float>(row) - (kRows - 1) * 0.5f) * kRowStep;
        // Smaller kernels towards the tip, as on a real cob.
        const float size = 1.0f - 0.3f * std::max(0.0f, static_cast<float>(row - kRows + 6) / 6.0f);
        // Size stays 1 up to row 16 and falls to 0.75 at row 21. The radius shrinks from about
        // 0.45 to 0.37 over the rows, as the cob narrows upwards.
        const float radius = art::kCobRadius * (0.98f - 0.2f * static_cast<float>(row) / kRows) + 0.04f;
        for (int k = 0; k < kAround; ++k) {
            // Angles run from -100 to 100 degrees in steps of 200 / 18, about 11.1. Odd rows are
            // turned by half a step, so the kernels are staggered.
            const float a = (static_cast<float>(k) / (kAround - 1) - 0.5f) * kArcDegrees * 3.14159265f / 180.0f +
                            (row % 2 ? 0.5f : 0.0f) * kArcDegrees / (kAround - 1) * 3.14159265f / 180.0f;
            GameObject* kernel = kit::addMeshObject(
                world, "Corn", cobObject, art::kernels()[static_cast<size_t>(random.intExclusive(0, 3))],
                art::kernel(), {std::sin(a) * radius, y, -std::cos(a) * radius});
            kernel->layer = kCornLayer;
            // Zero degrees faces the camera, at negative z. Turning by -a keeps each kernel's
            // depth pointing straight out from the cob.
            kernel->transform().setLocalEulerAngles({0, -a * 180.0f / 3.14159265f, 0});
            kernel->transform().setLocalScale({size, size, 1});
            // Repeats the size of the kernel mesh; change the two together.
            kernel->addComponent<BoxCollider>()->setSize({0.088f, 0.16f, 0.13f});
            auto* corn = kernel->addComponent<Corn>();
            corn->_par = burst->ref<ParticleSystem>();
            controller->_corns.push_back(corn->ref<Corn>());
        }
    }
    GameObject* leafObject =
        kit::addMeshObject(world, "Leaf", cobObject, art::leafMesh(), art::leaf(), {0.1f, 0.1f, -0.62f});

    auto* pops = cobObject->addComponent<AudioSource>();
    pops->playOnAwake = false;
    pops->clip = art::popSound();
    controller->_audioSource = pops->ref<AudioSource>();
    controller->_trans_Leaf = leafObject->ref();
    controller->_mainCamera = camera->ref<Camera>();
    controller->_layerCheck = 1u << kCornLayer;
    controller->_rangeCheck = 30;
    // Far below the view, whose lower edge is near y = -2.6 at the cob's depth. The cob enters
    // from here and the leaf leaves to it.
    controller->_starPos = {0, -9.5f, 0};
    controller->_defaultPos = {0, 0.2f, 0};
    // Half extents, so the box is 0.28 wide and high. Centred on a full-size kernel it also
    // catches the rows above and below, whose near edges are 0.19 - 0.08 = 0.11 away.
    controller->_halfBox = {0.14f, 0.14f, 0.6f};

    Canvas* canvas = createCanvas(world, "Canvas", 5);
    kit::addHint(world, canvas->gameObject(), "Rub the kernels off", palette::ink);

    kit::addOverlay(world);
}

// Hands over the build and icon functions uncalled, so making the entry creates no objects.
SceneInfo entry() {
    SceneInfo e;
    e.buildIndex = 9;
    e.name = "Boc Ngo";
    e.displayName = "Corn Peeling";
    e.build = buildCornPeelingScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_18
