/*
 * Builds the toy's scene and wires its parts together: camera, plank, six nails, hammer, wood
 * chips and counter. Depths are derived from the nail's starting z and its travel per blow, so the
 * plank, the colliders and the hammer move together when those constants change. The controller
 * receives references to all it works with, so each object is created before its reference is
 * handed over. Nails and plank share one layer for taps and differ by tag.
 */
#include "toys/hammer-nails/scene.h"

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/hammer-nails/HammerController.h"
#include "toys/hammer-nails/HammerSwing.h"
#include "toys/hammer-nails/Nails.h"
#include "toys/hammer-nails/art.h"
#include "toys/hammer-nails/sounds.h"

namespace Game_42 {

using namespace engine;

namespace {

// Shared by the nails, the plank and the controller's mask; an object left off this layer is not
// matched by that mask.
constexpr int kTapLayer = 8;
constexpr int kNailCount = 6;
// The plank's face: a nail's head is flush with it after its three blows.
constexpr float kBoardFront = HammerController::kNailZ + Nails::kBlows * Nails::kStep.z;
// The hammer hangs just in front of a standing nail's head.
constexpr float kHammerZ = HammerController::kNailZ - 0.2f;
const Color kBench = Color::hex(0x4E5B69);

// Makes one standing nail. Its origin is the head, because the mesh starts at y 0, so the object's
// z is the depth of the head. Every nail starts at x 0, y 0; nothing here spreads them out.
Nails* nail(World& world, int index) {
    GameObject* o = world.createObject("Nail " + std::to_string(index + 1));
    o->tag = "Item";
    o->layer = kTapLayer;
    // The mesh runs along +y; turned so it points into the plank (+z), head towards us.
    kit::addMeshObject(world, "Look", o, art::nailMesh(), art::nailSteel(), {}, {90, 0, 0});
    auto* box = o->addComponent<BoxCollider>();
    // The part standing out of the plank, a little wider than the head so taps find it.
    box->setSize({1.4f, 1.4f, Nails::kBlows * Nails::kStep.z});
    // Shifted 0.2 towards the camera, so the box begins in front of the head and stops 0.2 short
    // of the plank. With a travel of 3, the centre is 1.3 and the box spans -0.2 to 2.8.
    box->setCenter({0, 0, Nails::kBlows * Nails::kStep.z * 0.5f - 0.2f});
    auto* n = o->addComponent<Nails>();
    n->boxCollider = box->ref<BoxCollider>();
    o->transform().setPosition({0, 0, HammerController::kNailZ});
    return n;
}

// Builds the hammer as a root holding a pivot that holds the parts. The root marks where the
// striking face lands, while the pivot sits at the grip, so turning the pivot swings the head in
// an arc about the hand without moving the root.
HammerSwing* hammer(World& world) {
    GameObject* root = world.createObject("Hammer");
    root->transform().setPosition({1.5f, -3.0f, kHammerZ});
    // The grip is down and to the right, towards us; the head's face sits on the root.
    const Vec3 grip{1.4f, -7.0f, -2.4f};
    GameObject* pivot = world.createObject("Swing", root);
    pivot->transform().setLocalPosition(grip);
    // Undoes the pivot's offset, which puts the striking face exactly on the root's origin while
    // the pivot is unturned.
    const Vec3 face = -grip;
    kit::addMeshObject(world, "Head", pivot, art::hammerHeadMesh(), art::steel(), face, {-90, 0, 0});
    // Half of the head's 2.1 length back from the face, away from the plank. From the grip this
    // point is (-1.4, 7, 1.35), about 7.27 away, so the 7.6 long handle reaches a little past the
    // middle of the head.
    const Vec3 neck = face + Vec3{0, 0, -1.05f};
    const Quat along = Quat::fromToRotation(Vec3::up(), neck.normalized());
    GameObject* handle = kit::addMeshObject(world, "Handle", pivot, art::handleMesh(), art::handleWood());
    handle->transform().setLocalRotation(along);
    GameObject* sleeve = kit::addMeshObject(world, "Grip", pivot, meshes::capsule(0.46f, 2.6f, 20, 6),
                                            art::grip(), along * Vec3{0, 1.45f, 0});
    sleeve->transform().setLocalRotation(along);
    // Scaling the root grows the hammer about its origin, so the face stays on the target point.
    root->transform().setLocalScale({1.1f, 1.1f, 1.1f});
    auto* swing = root->addComponent<HammerSwing>();
    swing->pivot = pivot->ref();
    return swing;
}

ParticleSystem* chips(World& world) {
    GameObject* o = world.createObject("Chips");
    auto* p = o->addComponent<ParticleSystem>();
    p->looping = false;
    p->playOnAwake = false;
    p->duration = 0.8f;
    // No steady stream: each play gives a single burst of 14 chips at time zero, and playOnAwake
    // is off so that none fly when the scene opens.
    p->rateOverTime = 0;
    p->bursts = {{0.0f, 14}};
    p->shape = ParticleShape::Sphere;
    p->shapeRadius = 0.2f;
    p->startSpeed = {2.0f, 5.0f};
    p->startLifetime = {0.25f, 0.55f};
    p->startSize = {0.12f, 0.3f};
    p->startColor = Color::hex(0xF1D9B5);
    p->startColorAlt = Color::hex(0xC99A68);
    p->gravityModifier = 0.8f;
    p->drag = 2.0f;
    p->sizeOverLifetime = AnimationCurve::linear(0, 1, 1, 0);
    p->material = art::dust();
    return p;
}

}  // namespace

void buildHammerNailsScene(World& world) {
    Camera* camera = kit::addMainCamera(world, {0, -9.5f, -2.0f}, {0, 1.6f, kBoardFront}, kBench);
    camera->fieldOfView = 60;
    // Beside the column the plank goes on.
    kit::addBackdropBands(world, *camera, {{"Plank Band", 0.0f, 1.0f, Color::hex(0xD9A877)}});
    // Clears depth but keeps the colour already drawn, so the backdrop bands stay visible around
    // the plank.
    camera->clearFlags = ClearFlags::Depth;
    kit::addKeyAndFillLights(world, {50, -25, 0}, 1.0f, {15, 35, 0}, 0.45f);

    // The box is 2 thick and centred 1 behind the board front, which puts its near face exactly at
    // that depth.
    GameObject* board =
        kit::addMeshObject(world, "Plank", nullptr, meshes::roundedBox({26.0f, 44.0f, 2.0f}, 0.3f, 3),
                           art::plank(), {0, 5.0f, kBoardFront + 1.0f});
    board->tag = "Board";
    board->layer = kTapLayer;
    board->addComponent<BoxCollider>()->setSize({26.0f, 44.0f, 2.0f});

    auto* controllerObject = world.createObject("HammerController");
    auto* controller = controllerObject->addComponent<HammerController>();
    auto* voice = controllerObject->addComponent<AudioSource>();
    voice->playOnAwake = false;
    controller->audioSource = voice->ref<AudioSource>();
    controller->audioNails = sounds::nailBlows();
    controller->audio_Default = sounds::boardKnock();
    controller->mainCamera = camera->ref<Camera>();
    // A bit mask rather than a layer number: layer 8 becomes 256.
    controller->layerCheck = 1u << kTapLayer;
    controller->rangeCheck = 100;
    controller->_parEffect = chips(world)->ref<ParticleSystem>();
    for (int i = 0; i < kNailCount; ++i) controller->nails.push_back(nail(world, i)->ref<Nails>());
    controller->hammer = hammer(world)->ref<HammerSwing>();

    Canvas* canvas = createCanvas(world, "Canvas", 5);
    TextView* counter = createText(world, "Counter", canvas->gameObject(), "0", 130);
    counter->alignment = TextAnchor::MiddleCenter;
    counter->color = palette::woodBark;
    counter->raycastTarget = false;
    rectOf(counter)->place({0.5f, 1.0f}, {0, -300}, {600, 160});
    TextView* label = createText(world, "Label", canvas->gameObject(), "Nails in", 50);
    label->alignment = TextAnchor::MiddleCenter;
    label->color = palette::darken(palette::woodDark, 0.25f);
    label->raycastTarget = false;
    rectOf(label)->place({0.5f, 1.0f}, {0, -195}, {600, 70});
    controller->numberText = counter->ref<TextView>();
    kit::addHint(world, canvas->gameObject(), "Tap a nail to drive it in", palette::darken(palette::woodDark, 0.25f));

    kit::addOverlay(world);
}

// Only stores pointers to the build and icon functions, so making the table row builds no scene.
SceneInfo entry() {
    SceneInfo e;
    e.buildIndex = 39;
    e.name = "Dong Dinh";
    e.displayName = "Hammer & Nails";
    e.build = buildHammerNailsScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_42
