/*
 * Assembles the bulb toy: camera, dim lights, a fairground backdrop, two cannons, the controller
 * and the score text. The two prefabs only describe how to fill an object; the controller's pools
 * use them to make bulbs and shatter effects. Layers tie the parts together, as bulbs sit on the
 * one layer the tap ray looks for and shards on another that ignores itself. The controller finds
 * nothing by itself: the builder hands it the launchers, camera, text, sounds and tuning values
 * through its public fields.
 */
#include "toys/light-bulbs/scene.h"

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/light-bulbs/LightBulb.h"
#include "toys/light-bulbs/LightBulbController.h"
#include "toys/light-bulbs/art.h"

namespace Game_34 {

using namespace engine;

namespace {

constexpr int kBulbLayer = 8;
constexpr int kShardLayer = 9;

// Adds a child with a mesh under parent; at is measured in the parent's space, so the piece moves
// and turns with it.
GameObject* part(GameObject& parent, const char* name, MeshPtr mesh, MaterialPtr look, Vec3 at = {}) {
    GameObject* o = parent.world().createObject(name, &parent);
    o->transform().setLocalPosition(at);
    kit::addMesh(*o, std::move(mesh), std::move(look));
    return o;
}

Prefab bulbPrefab() {
    return {"LightBulb", [](GameObject& o) {
                // The collider is added to this same object, so this layer is the one the
                // controller's tap mask has to match.
                o.layer = kBulbLayer;
                part(o, "Cap", art::capMesh(), art::brass());
                GameObject* wire = part(o, "Filament", art::filamentMesh(), art::filament(), {0, 0.05f, 0});
                wire->transform().setLocalEulerAngles({90, 0, 0});
                part(o, "Glass", art::glassMesh(), art::glass());
                // One sphere of radius 0.368 around the globe's centre stands for the whole bulb.
                // It is a little wider than the glass, which makes a flying bulb easier to hit,
                // but it stops short of the neck's end at 0.496.
                o.addComponent<SphereCollider>()->setRadius(art::kGlassRadius * 1.15f);
                // Each bulb is lit: its warm light follows it across the tent wall.
                auto* glow = o.addComponent<Light>();
                glow->type = LightType::Point;
                glow->color = Color::hex(0xFFD68A);
                glow->intensity = 2.2f;
                glow->range = 9.0f;  // reaches the tent wall 6 m behind
                auto* body = o.addComponent<Rigidbody>();
                body->setMass(0.1f);
                o.addComponent<LightBulb>();
            }};
}

Prefab shatterPrefab() {
    return {"Shatter", [](GameObject& o) {
                auto* p = o.addComponent<ParticleSystem>();
                // The effect neither loops nor starts by itself; it waits in the pool until Tap
                // calls play.
                p->looping = false;
                p->playOnAwake = false;
                p->duration = 1.0f;
                // With no steady rate, the particles come from the single burst of 36 at time 0.
                p->rateOverTime = 0;
                p->bursts = {{0.0f, 36}};
                p->shape = ParticleShape::Sphere;
                p->shapeRadius = 0.1f;
                p->startSpeed = {2.0f, 5.5f};
                p->startLifetime = {0.35f, 0.9f};
                p->startSize = {0.05f, 0.16f};
                p->startColor = Color::hex(0xFFF3C8);
                p->startColorAlt = Color::hex(0xBFE4FF);
                p->gravityModifier = 0.5f;
                p->drag = 1.5f;
                p->sizeOverLifetime = AnimationCurve::linear(0, 1, 1, 0);
                p->material = art::sparkle();
            }};
}

// A short stubby cannon at a bottom corner, pointing up and inwards.
GameObject* launcher(World& world, const char* name, Vec3 at, float inwards) {
    GameObject* o = world.createObject(name);
    o->transform().setPosition(at);
    // The direction has a length of almost exactly 1 and leans about 20 degrees from the vertical.
    // inwards is 1 for the left cannon and -1 for the right, so both lean towards the middle.
    const Vec3 up{inwards * 0.34f, 0.94f, 0};
    // This makes the launcher's forward axis point along the barrel, which is the axis OnSpawn
    // throws along. The second vector points towards the camera and is never parallel to the
    // barrel, so the rotation is well defined.
    o->transform().setRotation(Quat::lookRotation(up, {0, 0, -1}));
    // The tube is turned to lie along z and spans -1.3 to -0.1, with the rim at its mouth. The
    // object's origin, where bulbs appear, is therefore 0.1 beyond the mouth.
    GameObject* tube = part(*o, "Tube", meshes::cylinder(0.36f, 1.2f, 24), art::launcherPaint(), {0, 0, -0.7f});
    tube->transform().setLocalEulerAngles({90, 0, 0});
    GameObject* rim = part(*o, "Rim", meshes::torus(0.36f, 0.07f, 24, 8), art::brass(), {0, 0, -0.1f});
    rim->transform().setLocalEulerAngles({90, 0, 0});
    return o;
}

}  // namespace

void buildLightBulbsScene(World& world) {
    Camera* camera = kit::addMainCamera(world, {0, 0, -10}, {0, 0, 0}, Color::hex(0x2A1420));
    camera->fieldOfView = 60;
    camera->spansWindow = true;
    // A dim booth at night: the light that matters is the bulbs' own.
    kit::addKeyAndFillLights(world, {35, -20, 0}, 0.45f, {-10, 40, 0}, 0.25f, Color::hex(0xB8C8FF));

    // A fairground booth: the striped tent wall behind, its marquee of lamps along the top,
    // and the wooden counter the two cannons stand behind.
    GameObject* backdrop = world.createObject("Tent Wall");
    backdrop->transform().setPosition({0, 0, 6});
    // The 16 repeats set in tentWall spread over 48 units, so one red and blue pair is 3 units
    // wide.
    kit::addMesh(*backdrop, meshes::quad(48, 30), art::tentWall());
    GameObject* marquee = world.createObject("Marquee");
    // The 29 lamps stand 0.9 apart from x = -12.6 to 12.6, and 0.4 in front of the wall, clear of
    // it with their radius of 0.16.
    for (int i = -14; i <= 14; ++i)
        part(*marquee, "Lamp", meshes::sphere(0.16f, 12, 8), art::marqueeLamp(), {static_cast<float>(i) * 0.9f, 7.4f, 5.6f});
    // The counter's top is at y = -5.1 and its back face at z = 0, the cannons' own plane. It
    // hides the lower barrels and leaves the mouths, near y = -4.7, in view.
    kit::addMeshObject(world, "Counter", world.createObject("Booth"), meshes::cube({40, 1.6f, 1.2f}), art::counterWood(),
                       {0, -5.9f, -0.6f});

    auto* controllerObject = world.createObject("LightBulbController");
    auto* controller = controllerObject->addComponent<LightBulbController>();
    auto* voice = controllerObject->addComponent<AudioSource>();
    voice->playOnAwake = false;
    controller->audioSource = voice->ref<AudioSource>();
    controller->audio_Shatter = art::shatterSound();
    controller->audio_Miss = art::missSound();
    controller->leftSpawn = launcher(world, "Left Launcher", {-2.3f, -4.7f, 0}, 1)->ref();
    controller->rightSpawn = launcher(world, "Right Launcher", {2.3f, -4.7f, 0}, -1)->ref();
    controller->mainCamera = camera->ref<Camera>();
    // Along the cannons' slant these speeds give roughly 9.9 to 11.75 units per second upwards and
    // 3.6 to 4.25 sideways. A change of slant in launcher shifts that balance.
    controller->minSpeed = 10.5f;
    controller->maxSpeed = 12.5f;
    controller->maxSpin = 2.5f;
    controller->pf_lightBulb = bulbPrefab();
    controller->pf_parShatter = shatterPrefab();
    // layerCheck is a bit mask, not a layer number, hence the shift.
    controller->layerCheck = 1u << kBulbLayer;
    controller->glassShards = art::glassShards();
    controller->shardLayer = kShardLayer;
    // Glass may knock a bulb still flying, but not other glass: nobody sees it, and those
    // pairs grow with the square of the pieces.
    world.system<Physics3D>().ignoreLayerCollision(kShardLayer, kShardLayer);

    Canvas* canvas = createCanvas(world, "Canvas", 5);
    // The text starts at "0" to agree with the controller's number, because Tap rewrites it only
    // after a smash.
    TextView* counter = createText(world, "Counter", canvas->gameObject(), "0", 110);
    counter->alignment = TextAnchor::MiddleCenter;
    counter->color = Color::hex(0xFFE7A0);
    rectOf(counter)->place({0.5f, 1.0f}, {0, -175}, {600, 140});
    controller->numberText = counter->ref<TextView>();

    kit::addOverlay(world);
}

// Fills in the toy's table row. The builder and the icon painter are handed over as functions, so
// nothing is built or painted here.
SceneInfo entry() {
    SceneInfo e;
    e.buildIndex = 31;
    e.name = "Dap Bong Den";
    e.displayName = "Bulb Smash";
    e.build = buildLightBulbsScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_34
