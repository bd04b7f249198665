/*
 * Builds the whole toy: camera and lights, the furniture, the controller with its spots and
 * prefabs, and the hint. Nothing breakable is placed here; the controller instantiates the prefabs
 * when it starts. The layer and the tags set here are what join the parts, since the controller
 * finds tapped objects by them and destruction uses the tags to tell what may break it.
 */
#include "toys/breakable-objects/scene.h"

#include <string>

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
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
#include "toys/breakable-objects/BrokenController.h"
#include "toys/breakable-objects/art.h"
#include "toys/breakable-objects/destruction.h"
#include "toys/breakable-objects/sounds.h"

namespace Game_21 {

using namespace engine;

namespace {

constexpr int kSceneLayer = 8;  // the shelf, the objects and their chunks: what a tap can hit
constexpr float kShelfTop = 0.0f;

// Describes one kind as a name and a function that fills in a new object. The function captures
// the index by value, because it runs after this call has returned. The index must be below
// breakables().size().
Prefab breakablePrefab(size_t kind) {
    return {art::breakables()[kind].name, [kind](GameObject& o) {
                const art::BreakableLook& look = art::breakables()[kind];
                o.layer = kSceneLayer;
                o.tag = "Pickup";
                kit::addMesh(o, look.mesh, look.material);
                auto* box = o.addComponent<BoxCollider>();
                box->setSize(look.size);
                // The model stands on its origin, so the box is raised by half its height: for the
                // vase, 1.16 high, the centre is at 0.58.
                box->setCenter({0, look.size.y * 0.5f, 0});
                o.addComponent<Rigidbody>()->setMass(1.0f);
                auto* crash = o.addComponent<AudioSource>();
                crash->playOnAwake = false;
                // One of the kind's crash clips is drawn for this copy; it stays silent until the
                // break plays it.
                crash->clip = look.crash[static_cast<size_t>(o.world().random.intExclusive(
                    0, static_cast<int>(look.crash.size())))];
                auto* d = o.addComponent<destruction>();
                d->ExplosionForce = 10.0f;
                d->ChunksRotation = 0.005f;
                for (const art::ChunkLook& c : look.chunks) {
                    GameObject* chunk =
                        kit::addMeshObject(o.world(), "Chunk", &o, c.mesh, look.material, c.center);
                    chunk->layer = kSceneLayer;
                    chunk->tag = "Destroyer";
                    // Undoes the turn baked into the chunk's vertices, so the pieces fit together
                    // in the shape of the whole object.
                    chunk->transform().setLocalRotation(c.rotation);
                    auto* hull = chunk->addComponent<MeshCollider>();
                    hull->setConvex(true);
                    // No triangles are passed: for a convex collider the points alone define the
                    // shape.
                    hull->setMesh(c.hull, {});
                    chunk->addComponent<Rigidbody>()->setMass(c.mass);
                    // Chunks sleep inside the intact model until Crushing() wakes them. Awake,
                    // they would push against its collider and one another, and their "Destroyer"
                    // tag would break it.
                    chunk->setActive(false);
                    d->Chunks.push_back(chunk->ref());
                }
                GameObject* fx = o.world().createObject("FX", &o);
                fx->transform().setLocalPosition({0, look.size.y * 0.5f, 0});
                auto* dust = fx->addComponent<ParticleSystem>();
                dust->looping = false;
                dust->playOnAwake = false;
                dust->rateOverTime = 0;
                // With a rate of zero and no looping, the dust is a single puff of 40 particles
                // each time play() is called.
                dust->bursts = {{0.0f, 40}};
                dust->duration = 1.0f;
                dust->shape = ParticleShape::Sphere;
                // Keeps the puff's start inside the object: 0.76 * 0.4 is about 0.3 for the vase,
                // whose belly has a radius of 0.38.
                dust->shapeRadius = look.size.x * 0.4f;
                dust->startLifetime = {0.5f, 1.1f};
                dust->startSpeed = {0.8f, 2.4f};
                dust->startSize = {0.03f, 0.09f};
                dust->gravityModifier = 0.6f;
                dust->drag = 1.0f;
                dust->startColor = look.dust;
                dust->startColorAlt = palette::lighten(look.dust, 0.4f);
                fx->setActive(false);
                d->FX = fx->ref();
            }};
}

// A fixed piece of furniture: a box collider without a rigidbody, so objects rest on it and it
// doesn't move. It starts on the tappable layer, and callers move it off where taps should pass.
GameObject* block(World& world, const char* name, Vec3 at, Vec3 size, MaterialPtr look) {
    GameObject* o =
        kit::addMeshObject(world, name, nullptr, meshes::roundedBox(size, 0.04f, 2), std::move(look), at);
    o->layer = kSceneLayer;
    o->addComponent<BoxCollider>()->setSize(size);
    return o;
}

}  // namespace

void buildBreakableObjectsScene(World& world) {
    Camera* camera = kit::addMainCamera(world, {0, 1.8f, -7.3f}, {0, 0.75f, 0.3f}, Color::hex(0xDCD3E6));
    camera->fieldOfView = 46;
    // Both bands meet at 0.285, so no gap shows between them.
    kit::addBackdropBands(world, *camera,
                          {{"Sideboard Band", 0.0f, 0.285f, Color::hex(0x5A3A22), Color::hex(0x6E4729)},
                           {"Wall Band", 0.285f, 1.0f, Color::hex(0xCFC5DC), Color::hex(0xE4DCEC)}});
    // Clearing only depth keeps the colours already drawn, so the backdrop stays visible behind
    // the objects.
    camera->clearFlags = ClearFlags::Depth;
    kit::addKeyAndFillLights(world, {45, 30, 0}, 1.0f, {20, -50, 0}, 0.45f);

    GameObject* wall = block(world, "Wall", {0, 3.0f, 2.0f}, {14, 9, 0.3f}, art::wallPaint());
    // Layer 0 is outside the controller's mask, so a tap on the wall gives no knock. The floor is
    // treated the same way.
    wall->layer = 0;
    // The centre is half the thickness below kShelfTop, which puts the upper face exactly there.
    // The material is cloned because the next line changes its tiling, and the floor uses the
    // shared one.
    auto* top = block(world, "Shelf", {0, kShelfTop - 0.15f, 0.3f}, {5.0f, 0.3f, 2.6f}, art::shelfWood()->clone());
    top->getComponent<MeshRenderer>()->material->textureScale = {3, 1};
    block(world, "Floor", {0, -2.6f, -1.0f}, {14, 0.3f, 10}, art::shelfWood())->layer = 0;
    // The sideboard under the top, down to the floor.
    MaterialPtr cabinet = art::shelfWood()->clone();
    cabinet->color = Color::hex(0xC9B5A6);
    cabinet->textureScale = {3, 2};
    // Spans y from -2.47 to -0.27. The shelf's underside is at -0.3 and the floor's top at -2.45,
    // so it reaches slightly into both and leaves no crack.
    block(world, "Sideboard", {0, -1.37f, 0.45f}, {4.8f, 2.2f, 2.2f}, cabinet);

    auto* controller = world.createObject("BrokenController")->addComponent<BrokenController>();
    controller->_layerCheck = 1u << kSceneLayer;
    controller->_rangeCheck = 30;
    controller->_mainCamera = camera->ref<Camera>();
    controller->knockClip = sounds::shelfKnock();
    // The widest kind, the pot, is 0.88 across, so a spacing of 1.15 leaves at least 0.27 between
    // neighbours. The middle spot is also set further back.
    const float spots[] = {-1.15f, 0.0f, 1.15f};
    for (int i = 0; i < 3; ++i) {
        GameObject* spot = world.createObject("Spot " + std::to_string(i + 1));
        spot->transform().setPosition({spots[i], kShelfTop, i == 1 ? 0.55f : 0.15f});
        controller->_transPoint.push_back(spot->ref());
        // Raised a hair above the shelf so that the two surfaces don't flicker through each other.
        kit::addContactShadow(world, "Spot Shadow", {spots[i], kShelfTop + 0.005f, i == 1 ? 0.55f : 0.15f}, {1.0f, 1.0f});
    }
    // OnReset() skips its spots while this list is empty, so it has to be filled before the
    // controller starts.
    for (size_t kind = 0; kind < art::breakables().size(); ++kind) controller->_objCreates.push_back(breakablePrefab(kind));

    Canvas* canvas = createCanvas(world, "Canvas", 5);
    kit::addHint(world, canvas->gameObject(), "Tap to smash", palette::inkLight);

    kit::addOverlay(world);
}

// Only describes the toy: the build and icon functions are stored here, not called.
SceneInfo entry() {
    SceneInfo e;
    e.buildIndex = 12;
    e.name = "Pha Do Vat";
    e.displayName = "Smash It";
    e.build = buildBreakableObjectsScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_21
