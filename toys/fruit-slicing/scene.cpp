/*
 * Assembles the whole toy in code: camera and lights, counter and board, knife, juice, sound and
 * counter text. buildFruitSlicingScene creates the objects and then hands references to them, with
 * the start positions, to the KnifeController, which runs the play. Fruits are not placed here;
 * the controller receives one prefab per entry of art::fruits(), and each builds its slices when
 * it is instantiated. entry() packs the builder and the icon painter into the scene's description.
 */
#include "toys/fruit-slicing/scene.h"

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/fruit-slicing/Fruit.h"
#include "toys/fruit-slicing/KnifeController.h"
#include "toys/fruit-slicing/art.h"
#include "toys/fruit-slicing/sounds.h"

namespace Game_41 {

using namespace engine;

namespace {

constexpr int kBoardLayer = 8;
constexpr int kSliceLayer = 9;
constexpr float kBoardTop = -19.05f;  // the knife's lowest point (-19) just clears it

// Makes the recipe for a fruit object, not the object itself. The inner function runs later, so it
// captures just the index and looks the fruit up again; kind must be below art::fruits().size().
Prefab fruitPrefab(size_t kind) {
    const art::FruitLook& look = art::fruits()[kind];
    return {look.name, [kind](GameObject& o) {
                const art::FruitLook& fruitLook = art::fruits()[kind];
                auto* fruit = o.addComponent<Fruit>();
                // A push away from the rest of the fruit and a little up: the slice tips over
                // onto the board, cut face up.
                fruit->force = {0, 2.0f, -5.0f};
                for (const art::SliceLook& s : fruitLook.slices) {
                    // Adding s.middle undoes the centring of the mesh, so the slices line up into
                    // a whole fruit, and -widest raises the axis until the underside touches z =
                    // 0. The kiwi's second slice goes to (0, 0.6, -0.88).
                    GameObject* slice = kit::addMeshObject(o.world(), "Slice", &o, s.mesh, fruitLook.material,
                                                           {0, s.middle, -fruitLook.widest});
                    slice->layer = kSliceLayer;
                    auto* hull = slice->addComponent<MeshCollider>();
                    hull->setConvex(true);
                    // Points alone are enough, without triangles, because a convex shape is
                    // defined by its corners.
                    hull->setMesh(s.hull, {});
                    auto* body = slice->addComponent<Rigidbody>();
                    body->setMass(0.12f);
                    // A kinematic body ignores gravity and forces, which holds the fruit together
                    // until a slice is released.
                    body->setKinematic(true);
                    // Keeps the order of look.slices, starting at the near end; the stalk below
                    // relies on the first entry being that slice.
                    fruit->pieceTran.push_back(slice->ref());
                }
                if (fruitLook.stalk > 0 && !fruitLook.slices.empty()) {
                    // Out of the near end, leaning a little: it falls with the first slice.
                    const art::SliceLook& first = fruitLook.slices.front();
                    // Parented to the first slice and given in its centred coordinates: for the
                    // apple y = -0.2 - 0.34 * 0.3 = -0.302, a little beyond the slice's end at
                    // -0.2.
                    GameObject* stalk = kit::addMeshObject(o.world(), "Stalk", fruit->pieceTran.front().get(),
                                                           art::stalkMesh(), art::stalkWood(),
                                                           {0, -first.middle - fruitLook.stalk * 0.3f, 0});
                    stalk->transform().setLocalScale({1, fruitLook.stalk, 1});
                    stalk->transform().setLocalEulerAngles({-12, 0, 14});
                }
            }};
}

}  // namespace

void buildFruitSlicingScene(World& world) {
    const Vec3 spawn{0, kBoardTop, 0};
    // The fruit begins at z = 0, so the knife starts one slice thickness in, over the first cut.
    const Vec3 knifeStart{0, KnifeController::kLiftY, art::kSliceThickness};
    const Vec3 cameraStart = knifeStart + Vec3{-5.0f, 2.4f, -4.6f};

    Camera* camera = kit::addMainCamera(world, cameraStart, {0.8f, kBoardTop + 0.3f, 1.2f}, Color::hex(0xE9DCCB));
    camera->fieldOfView = 42;
    kit::addBackdropBands(world, *camera,
                          {{"Board Band", 0.0f, 0.45f, Color::hex(0xD39E62), Color::hex(0xDDAA70)},
                           {"Counter Band", 0.45f, 1.0f, Color::hex(0xE8E4E0), Color::hex(0xF1EEEA)}});
    // Clears depth only, so the colour already drawn behind the scene is kept.
    camera->clearFlags = ClearFlags::Depth;
    kit::addKeyAndFillLights(world, {50, 30, 0}, 1.0f, {25, -60, 0}, 0.45f);

    // The kitchen: a marble counter, a tiled wall behind it, and the board.
    GameObject* counter = kit::addMeshObject(world, "Counter", nullptr, meshes::cube({40, 0.4f, 40}),
                                             art::counterTop()->clone(), {0, kBoardTop - 0.7f, 10});
    // The material was cloned above, so this tiling does not reach other users of the shared
    // marble.
    counter->getComponent<MeshRenderer>()->material->textureScale = {8, 8};
    counter->layer = kBoardLayer;
    counter->addComponent<BoxCollider>()->setSize({40, 0.4f, 40});
    // Half a unit thick and centred 0.25 below kBoardTop, the board reaches down to -19.55,
    // exactly where the counter's top lies (-19.75 + 0.2).
    GameObject* board =
        kit::addMeshObject(world, "Board", nullptr, meshes::roundedBox({5.2f, 0.5f, 9.5f}, 0.12f, 3),
                           art::boardWood()->clone(), {0, kBoardTop - 0.25f, 1.8f});
    board->getComponent<MeshRenderer>()->material->textureScale = {2, 3};
    board->layer = kBoardLayer;
    board->addComponent<BoxCollider>()->setSize({5.2f, 0.5f, 9.5f});

    // The knife: its origin on the edge, the blade across the fruit, the handle nearest us.
    GameObject* knife = world.createObject("Knife");
    kit::addMeshObject(world, "Blade", knife, art::bladeMesh(), art::steel(), {0, 0, 0});
    // Spans x from -2.9 to -1.3 and so overlaps the blade's heel at -1.35, leaving no gap between
    // them.
    kit::addMeshObject(world, "Handle", knife, art::handleMesh(), art::handleWood(), {-2.1f, 1.12f, 0});
    for (float x : {-2.5f, -1.85f})
        kit::addMeshObject(world, "Rivet", knife, meshes::sphere(0.06f, 10, 6), art::rivet(),
                           {x, 1.12f, -0.15f});

    // The two markers differ from the spawn point only in x, so a fruit moving between them stays
    // at board height and in line with the knife.
    GameObject* left = world.createObject("Left");
    left->transform().setPosition({-9, kBoardTop, 0});
    GameObject* right = world.createObject("Right");
    right->transform().setPosition({9, kBoardTop, 0});

    GameObject* juiceObject = world.createObject("Juice");
    auto* juice = juiceObject->addComponent<ParticleSystem>();
    // With no looping, no start on awake and a rate of 0, the system emits nothing by itself;
    // juice appears only when a burst is asked for.
    juice->looping = false;
    juice->playOnAwake = false;
    juice->rateOverTime = 0;
    juice->shape = ParticleShape::Sphere;
    juice->startLifetime = {0.3f, 0.6f};
    juice->startSpeed = {1.2f, 2.6f};
    juice->startSize = {0.05f, 0.11f};
    juice->gravityModifier = 0.9f;
    juice->startColor = Color(1.0f, 0.93f, 0.62f, 0.85f);
    juice->startColorAlt = Color(0.96f, 1.0f, 0.8f, 0.7f);

    GameObject* controllerObject = world.createObject("KnifeController");
    auto* controller = controllerObject->addComponent<KnifeController>();
    auto* source = controllerObject->addComponent<AudioSource>();
    source->playOnAwake = false;
    controller->audioSource = source->ref<AudioSource>();
    // Needs at least one take in sounds::slice(), since front() of an empty list is undefined.
    controller->audioSlice = sounds::slice().front();
    controller->sliceTakes = sounds::slice();
    controller->knockTakes = sounds::knock();
    controller->audioDone = sounds::done();
    controller->_cameraTrans = camera->gameObject()->ref();
    controller->_knifeTrans = knife->ref();
    controller->posSpawn = spawn;
    controller->posKnifeStart = knifeStart;
    controller->posCameraStart = cameraStart;
    controller->posLeft = left->ref();
    controller->posRight = right->ref();
    controller->juice = juice->ref<ParticleSystem>();
    // Index and prefab position agree with art::fruits(), so a fruit added there appears in play
    // without a change here.
    for (size_t kind = 0; kind < art::fruits().size(); ++kind) controller->pref_FruitSlice.push_back(fruitPrefab(kind));

    Canvas* canvas = createCanvas(world, "Canvas", 5);
    TextView* counterText = createText(world, "Counter", canvas->gameObject(), "0", 110);
    counterText->alignment = TextAnchor::MiddleCenter;
    counterText->color = palette::ink;
    // Anchored to the middle of the top edge and 175 below it, so the number keeps its place there
    // when the canvas changes height.
    rectOf(counterText)->place({0.5f, 1.0f}, {0, -175}, {600, 130});
    controller->_numberText = counterText->ref<TextView>();
    kit::addHint(world, canvas->gameObject(), "Hold to chop", palette::inkMuted);

    kit::addOverlay(world);
}

// Stores the two functions without calling them, so asking for the entry builds no scene and
// paints no icon.
SceneInfo entry() {
    SceneInfo e;
    e.buildIndex = 38;
    e.name = "Chem Qua";
    e.displayName = "Fruit Chop";
    e.build = buildFruitSlicingScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_41
