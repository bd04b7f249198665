/*
 * Assembles the fidget cube: a shell with a switch and two rockers on its front, three knobs on
 * its right and a dial on top, plus the controller that works them. Every gadget goes through
 * gadget(), which gives it the tag and layer the controller's ray looks for, and then gets the
 * component that answers "Action". Gadgets are children of the cube, so they turn with it. Their
 * outward side is local -z, which is why raised details have negative z.
 */
#include "toys/fidget-cube/scene.h"

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/fidget-cube/ButtonClick.h"
#include "toys/fidget-cube/ButtonRotate.h"
#include "toys/fidget-cube/Button_2.h"
#include "toys/fidget-cube/FixgetCubeController.h"
#include "toys/fidget-cube/art.h"
#include "toys/fidget-cube/sounds.h"

namespace Game_46 {

using namespace engine;

namespace {

// The controller's ray mask is made from this same constant, so gadgets and mask cannot drift
// apart.
constexpr int kGadgetLayer = 8;
constexpr float kHalf = 2.0f;  // the cube is 4 units across
// The switch's two stops are 0.065 apart in its own frame; its mount is scaled up so the
// slide travels most of its slot.
constexpr float kSwitchMountScale = 14.0f;
const Color kTop = Color::hex(0xFBEFE2), kBottom = Color::hex(0xE9D8F0);

GameObject* gadget(World& world, const char* name, GameObject* parent, Vec3 at, Vec3 euler, Vec3 colliderSize) {
    GameObject* o = world.createObject(name, parent);
    o->tag = "Item";
    o->layer = kGadgetLayer;
    o->transform().setLocalPosition(at);
    o->transform().setLocalEulerAngles(euler);
    // The collider sits on the object that carries the tag and the message handlers, because the
    // controller sends "Action" to the very object its ray hits. It must also stand out beyond the
    // shell's collider, or the shell would take the ray first.
    o->addComponent<BoxCollider>()->setSize(colliderSize);
    return o;
}

void slidingSwitch(World& world, GameObject* cube) {
    kit::addMeshObject(world, "Switch Slot", cube, meshes::roundedBox({2.3f, 0.8f, 0.14f}, 0.07f, 3),
                       art::dark(), {0, 0.75f, -kHalf});
    GameObject* mount = world.createObject("Switch Mount", cube);
    // The stops lie far from the mount's origin, so the mount is moved back by their scaled
    // midpoint: -1.382 * 14 = -19.35, hence x = +19.35. The knob then rests 0.45 left or right of
    // the cube's middle, a travel of about 0.91.
    const float middle = (ButtonClick::kOpenX + ButtonClick::kClosedX) * 0.5f;
    mount->transform().setLocalPosition({-middle * kSwitchMountScale, 0.75f, -kHalf - 0.12f});
    mount->transform().setLocalScale(Vec3{1, 1, 1} * kSwitchMountScale);
    // Undoes the mount's scale, so the knob's sizes can be written in the cube's units.
    const float unit = 1.0f / kSwitchMountScale;
    // Starts at kClosedX because ButtonClick begins with isOpen true and its first press slides to
    // kOpenX.
    GameObject* knob = gadget(world, "Switch", mount, {ButtonClick::kClosedX, 0, 0}, {}, Vec3{0.9f, 0.7f, 0.45f} * unit);
    kit::addMeshObject(world, "Look", knob, meshes::roundedBox({0.9f, 0.64f, 0.4f}, 0.14f, 3), art::coral())
        ->transform()
        .setLocalScale(Vec3{1, 1, 1} * unit);
    auto* b = knob->addComponent<ButtonClick>();
    b->buttonType = ButtonType::Change;
    b->audioClip = sounds::slideSnap();
}

void rocker(World& world, GameObject* cube, const char* name, float x) {
    kit::addMeshObject(world, "Rocker Bezel", cube, meshes::roundedBox({1.15f, 1.45f, 0.12f}, 0.1f, 3),
                       art::dark(), {x, -0.8f, -kHalf});
    const Vec3 open{12, 0, 0}, closed{-12, 0, 0};
    // Built in the open pose to agree with Button_2's initial state; the first press tips it from
    // 12 to -12 degrees.
    GameObject* r = gadget(world, name, cube, {x, -0.8f, -kHalf - 0.1f}, open, {0.95f, 1.25f, 0.4f});
    kit::addMeshObject(world, "Look", r, meshes::roundedBox({0.9f, 1.2f, 0.3f}, 0.12f, 3), art::cream());
    kit::addMeshObject(world, "Mark", r, meshes::roundedBox({0.34f, 0.1f, 0.04f}, 0.02f, 1), art::coral(),
                       {0, 0.35f, -0.16f});
    auto* b = r->addComponent<Button_2>();
    b->stateOpen = open;
    b->stateClose = closed;
    b->audioClip = sounds::rockerClack();
}

void knob(World& world, GameObject* cube, int index, float y) {
    // Local z into the cube, so the knob turns about the face's normal.
    GameObject* k = gadget(world, ("Knob " + std::to_string(index + 1)).c_str(), cube, {kHalf + 0.16f, y, 0},
                           {0, -90, 0}, {0.9f, 0.9f, 0.4f});
    // The cylinder's axis is tipped from y onto the knob's z, the axis ButtonClick turns.
    kit::addMeshObject(world, "Look", k, meshes::cylinder(0.42f, 0.34f, 28), art::cream(), {}, {90, 0, 0});
    kit::addMeshObject(world, "Pointer", k, meshes::roundedBox({0.09f, 0.34f, 0.04f}, 0.02f, 1), art::dark(),
                       {0, 0.16f, -0.18f});
    auto* b = k->addComponent<ButtonClick>();
    b->buttonType = ButtonType::Rotate;
    b->audioClip = sounds::knobClick();
}

void dial(World& world, GameObject* cube) {
    // Tilted 90 degrees about x, the dial's local z points down into the cube, so spinning about z
    // keeps it flat on the top face.
    GameObject* d = gadget(world, "Dial", cube, {0, kHalf + 0.12f, 0}, {90, 0, 0}, {2.4f, 2.4f, 0.4f});
    kit::addMeshObject(world, "Look", d, art::dialMesh(), art::dark());
    GameObject* marker =
        kit::addMeshObject(world, "Marker", d, meshes::sphere(0.3f, 20, 10), art::sun(), {0, 0, -0.15f});
    marker->transform().setLocalScale({1, 1, 0.5f});
    // Off centre, so the turning can be seen; the marker in the middle looks the same at any
    // angle.
    kit::addMeshObject(world, "Dimple", d, meshes::cylinder(0.2f, 0.06f, 20), art::sun(), {0.72f, 0, -0.16f},
                       {90, 0, 0});
    auto* b = d->addComponent<ButtonRotate>();
    // The dial measures the finger's circling about this marker's place on screen.
    b->pencilTr = marker->ref();
    b->audioClip = sounds::dialTick();
}

}  // namespace

void buildFidgetCubeScene(World& world) {
    Camera* camera = kit::addMainCamera(world, {0, 0, -15.0f}, {0, 0, 0}, kBottom);
    camera->fieldOfView = 42;
    kit::addBackdropBands(world, *camera, {{"Backdrop Band", 0.0f, 1.0f, kBottom, kTop}});
    // Only depth is cleared, so the camera does not paint a plain colour over the backdrop.
    camera->clearFlags = ClearFlags::Depth;
    kit::addKeyAndFillLights(world, {40, -30, 0}, 1.0f, {-10, 40, 0}, 0.45f);

    GameObject* cube = world.createObject("Fixget Cube");
    // The yaw applies first and brings the +x face round towards the camera, then the pitch tips
    // the top forward, so all three faces with gadgets are in view at the start.
    cube->transform().setRotation(Quat::angleAxis(-28, {1, 0, 0}) * Quat::angleAxis(38, {0, 1, 0}));
    GameObject* shell =
        kit::addMeshObject(world, "Body", cube, meshes::roundedBox({4, 4, 4}, 0.45f, 4), art::body());
    shell->layer = kGadgetLayer;  // catches rays, so gadgets on the far faces stay out of reach
    shell->addComponent<BoxCollider>()->setSize({4, 4, 4});
    slidingSwitch(world, cube);
    rocker(world, cube, "Rocker 1", -0.7f);
    rocker(world, cube, "Rocker 2", 0.7f);
    // Puts the knobs at heights 1.1, 0 and -1.1.
    for (int i = 0; i < 3; ++i) knob(world, cube, i, 1.1f - 1.1f * static_cast<float>(i));
    dial(world, cube);
    // The plain faces keep a ring each.
    kit::addMeshObject(world, "Ring", cube, meshes::torus(0.9f, 0.1f, 40, 10), art::dark(),
                       {-kHalf - 0.02f, 0, 0}, {0, 0, 90});
    kit::addMeshObject(world, "Ring", cube, meshes::torus(0.9f, 0.1f, 40, 10), art::dark(),
                       {0, 0, kHalf + 0.02f}, {90, 0, 0});
    kit::addMeshObject(world, "Ring", cube, meshes::torus(0.9f, 0.1f, 40, 10), art::dark(),
                       {0, -kHalf - 0.02f, 0});

    auto* controllerObject = world.createObject("FixgetCubeController");
    auto* controller = controllerObject->addComponent<FixgetCubeController>();
    auto* voice = controllerObject->addComponent<AudioSource>();
    voice->playOnAwake = false;
    controller->audioSource = voice->ref<AudioSource>();
    controller->mainCamera = camera->ref<Camera>();
    controller->fixgetTrans = cube->ref();
    controller->layerCheck = 1u << kGadgetLayer;
    // The default reach of 10 would stop short: the cube's corners are at most about 3.5 from its
    // centre, so the nearest is still some 11.5 away.
    controller->rangeCheck = 30;  // the camera stands 15 units off

    Canvas* canvas = createCanvas(world, "Canvas", 5);
    kit::addHint(world, canvas->gameObject(), "Drag to turn it, play with its parts", palette::inkMuted);

    kit::addOverlay(world);
}

SceneInfo entry() {
    SceneInfo e;
    e.buildIndex = 43;
    e.name = "Fixget cube";
    e.displayName = "Fidget Cube";
    e.build = buildFidgetCubeScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_46
