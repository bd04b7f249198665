/*
 * Builds the sharpener's world: camera, lights and wall, the fixed block, the holder with its
 * pencil, then the controller and the counter. The hierarchy matters as much as the looks: the
 * controller finds the holder as the pencil's parent, shortens Body by its scale, measures Body's
 * drawn child and moves Tip to match. Objects are made before the refs to them are handed over, so
 * the controller gets its counter last, once the canvas exists.
 */
#include "toys/pencil-sharpener/scene.h"

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/pencil-sharpener/GotButController.h"
#include "toys/pencil-sharpener/art.h"
#include "toys/pencil-sharpener/sounds.h"

namespace Game_48 {

using namespace engine;

namespace {

// Used for the painted mesh, the tip's place and the controller's pencilLength, which must agree
// or the tip would part from the body's end at the first cut.
constexpr float kBodyLength = 9.0f;
// The pencil's own origin sits halfway up, so a finger circles its middle.
constexpr float kPencilMiddle = 5.5f;
// Puts the mouth at 8.5 - 1.2 = 7.3. A new pencil's lead ends at -3.6437 + 1.2 + 9 + 1.62, about
// 8.18, so the point starts inside the block.
constexpr float kSharpenerY = 8.5f;
const Color kWallTop = Color::hex(0xDCEAF2);
const Color kWallBottom = Color::hex(0xF6EEDF);

void sharpener(World& world) {
    GameObject* block =
        kit::addMeshObject(world, "Sharpener", nullptr, meshes::roundedBox({3.4f, 2.4f, 2.4f}, 0.32f, 4),
                           art::aluminium(), {0, kSharpenerY, 0});
    // The block is 2.4 deep, so its front face is at z -1.2; the blade at -1.24 and the screw at
    // -1.31 stand out towards the camera.
    kit::addMeshObject(world, "Blade", block, meshes::roundedBox({2.5f, 0.85f, 0.1f}, 0.03f, 2),
                       art::bladeSteel(), {-0.1f, -0.35f, -1.24f}, {0, 0, -7});
    kit::addMeshObject(world, "Screw", block, meshes::cylinder(0.17f, 0.12f, 20), art::graphite(),
                       {0.85f, -0.28f, -1.31f}, {90, 0, 0});
    kit::addMeshObject(world, "Mouth", block, meshes::cylinder(0.6f, 0.05f, 28), art::graphite(),
                       {0, -1.2f, 0});
}

ParticleSystem* shavings(World& world) {
    GameObject* o = world.createObject("Shavings");
    o->transform().setPosition({-1.8f, kSharpenerY - 0.6f, -0.8f});
    auto* p = o->addComponent<ParticleSystem>();
    p->looping = false;
    p->playOnAwake = false;
    // One full run gives about 0.25 x 60 = 15 shavings. It neither loops nor starts by itself;
    // sharpen() plays it at each cut.
    p->duration = 0.25f;
    p->rateOverTime = 60;
    p->shape = ParticleShape::Sphere;
    p->shapeRadius = 0.25f;
    p->startSpeed = {1.2f, 3.0f};
    p->startLifetime = {0.6f, 1.1f};
    p->startSize = {0.22f, 0.45f};
    p->startColor = Color::hex(0xEBC99A);
    p->startColorAlt = Color::hex(0xF6C33B);
    p->gravityModifier = 0.5f;
    p->drag = 1.2f;
    p->sizeOverLifetime = AnimationCurve::linear(0, 1, 1, 0.4f);
    p->material = art::shaving();
    return p;
}

}  // namespace

void buildPencilSharpenerScene(World& world) {
    Camera* camera = kit::addMainCamera(world, {0, 3.6f, -17.0f}, {0, 2.7f, 0}, kWallBottom);
    camera->fieldOfView = 62;
    kit::addBackdropBands(world, *camera, {{"Wall Band", 0.0f, 1.0f, kWallBottom, kWallTop}});
    // Clears depth only, so the colour laid down by the backdrop band is kept.
    camera->clearFlags = ClearFlags::Depth;
    kit::addKeyAndFillLights(world, {35, -35, 0}, 1.0f, {10, 40, 0}, 0.45f);
    kit::addMeshObject(world, "Wall", nullptr, meshes::quad(60, 50), art::wall(), {0, 2.6f, 8});

    sharpener(world);

    // The holder turns and carries the pencil; its fluted knob shows the turning.
    GameObject* holder = world.createObject("Holder");
    holder->transform().setPosition({0, GotButController::kRestY, 0});
    kit::addMeshObject(world, "Knob", holder, art::knob(), art::redPlastic(), {0, -0.45f, 0}, {90, 0, 0});
    kit::addMeshObject(world, "Peg", holder, meshes::capsule(0.2f, 0.8f, 16, 4), art::brass(),
                       {0.95f, 0.2f, 0});

    GameObject* pencil = world.createObject("Pencil", holder);
    pencil->transform().setLocalPosition({0, kPencilMiddle, 0});
    // Cancels kPencilMiddle, so the eraser's foot sits at the holder's origin while the pencil's
    // own origin stays at 5.5.
    const float bottom = -kPencilMiddle;
    kit::addMeshObject(world, "Eraser", pencil, art::eraser(), art::pink(), {0, bottom, 0});
    kit::addMeshObject(world, "Ferrule", pencil, art::ferrule(), art::brass(), {0, bottom + 0.6f, 0});
    GameObject* body = world.createObject("Body", pencil);
    // Body's origin is its lower end, above the eraser and ferrule of 0.6 each, so scaling y draws
    // the upper end down and leaves the foot in place.
    body->transform().setLocalPosition({0, bottom + 1.2f, 0});
    kit::addMeshObject(world, "Paint", body, art::pencilBody(kBodyLength), art::yellowPaint());
    // A sibling of Body, not a child: otherwise the shrinking scale would flatten the cone.
    GameObject* tip = world.createObject("Tip", pencil);
    tip->transform().setLocalPosition({0, bottom + 1.2f + kBodyLength, 0});
    kit::addMeshObject(world, "Wood", tip, art::pencilWood(), art::bareWood());
    kit::addMeshObject(world, "Lead", tip, art::pencilLead(), art::graphite());

    auto* controllerObject = world.createObject("GotButController");
    auto* controller = controllerObject->addComponent<GotButController>();
    auto* voice = controllerObject->addComponent<AudioSource>();
    voice->playOnAwake = false;
    controller->audioSource = voice->ref<AudioSource>();
    controller->audioClip = sounds::usedUp();
    controller->audioScrape = sounds::scrape();
    controller->audioTick = sounds::tick();
    controller->mainCamera = camera->ref<Camera>();
    controller->pencilTr = pencil->ref();
    controller->pencilScale = body->ref();
    controller->pencilTip = tip->ref();
    controller->pencilLength = kBodyLength;
    controller->par = shavings(world)->ref<ParticleSystem>();

    Canvas* canvas = createCanvas(world, "Canvas", 5);
    TextView* label = createText(world, "Label", canvas->gameObject(), "Pencils", 48);
    label->alignment = TextAnchor::MiddleCenter;
    label->color = palette::inkMuted;
    label->raycastTarget = false;
    rectOf(label)->place({0.0f, 1.0f}, {150, -640}, {280, 70});
    TextView* counter = createText(world, "Counter", canvas->gameObject(), "0", 110);
    counter->alignment = TextAnchor::MiddleCenter;
    counter->color = palette::ink;
    counter->raycastTarget = false;
    rectOf(counter)->place({0.0f, 1.0f}, {150, -740}, {280, 130});
    controller->numberText = counter->ref<TextView>();
    kit::addHint(world, canvas->gameObject(), "Circle the pencil to sharpen it", palette::inkMuted);

    kit::addOverlay(world);
}

SceneInfo entry() {
    // Only fills in the row; the scene is built when build is called with a world.
    SceneInfo e;
    e.buildIndex = 45;
    e.name = "Got But Chi";
    e.displayName = "Pencil Sharpener";
    e.build = buildPencilSharpenerScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_48
