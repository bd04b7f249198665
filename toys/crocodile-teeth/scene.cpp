/*
 * Builds the whole toy: camera, lights, table, lower jaw, body, hinged head, teeth, controller and
 * hint. The same list of spots places the pressable lower teeth and the decorative upper ones, so
 * the two rows meet when the mouth shuts. The controller is then handed the camera, the sounds,
 * the head it turns and the teeth, which it finds by a ray limited to their layer.
 */
#include "toys/crocodile-teeth/scene.h"

#include <cmath>

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/crocodile-teeth/CrocodileController.h"
#include "toys/crocodile-teeth/Tooth.h"
#include "toys/crocodile-teeth/art.h"
#include "toys/crocodile-teeth/sounds.h"

namespace Game_50 {

using namespace engine;

namespace {

constexpr int kToothLayer = 8;
constexpr float kGumY = 0.8f;                 // the lower jaw's top
// The head's parts are placed relative to this point, hence the many "- kHinge.z" terms: a world z
// of -4.4 becomes -7.8 in the head's frame.
const Vec3 kHinge{0, 0.85f, 3.4f};            // where the head turns on the jaw
// The controller's start reads this pose from the head as the open angle to return to.
constexpr float kOpenDegrees = 52.0f;
// The same colour as art::table(), so the backdrop and the table top run into each other.
const Color kTable = Color::hex(0xF3E3C8);

// Where the teeth stand on the jaw (x, z): four along the sides, six round the snout.
std::vector<Vec2> toothSpots() {
    std::vector<Vec2> spots = {{-2.75f, 2.0f}, {-2.75f, 0.5f}};
    // The arc shares its centre, z -1.0, with the jaw's round end, and its radius of 2.75 keeps
    // the teeth 0.65 inside the 3.4 rim. At 15 degrees the spot is x 0.71, z -3.66.
    for (float a : {-75.0f, -45.0f, -15.0f, 15.0f, 45.0f, 75.0f}) {
        const float r = a * 3.14159265f / 180.0f;
        spots.push_back({2.75f * std::sin(r), -1.0f - 2.75f * std::cos(r)});
    }
    spots.push_back({2.75f, 0.5f});
    spots.push_back({2.75f, 2.0f});
    return spots;
}

Tooth* tooth(World& world, int index, Vec2 spot) {
    GameObject* o = world.createObject("Tooth " + std::to_string(index + 1));
    o->layer = kToothLayer;
    o->transform().setPosition({spot.x, kGumY, spot.y});
    // Forward points up: a press sinks the tooth one unit down into the gum.
    o->transform().setLocalEulerAngles({-90, 0, 0});
    // The look is turned back by 90 degrees, so the mesh's +y runs along the object's forward axis
    // and the tooth stands upright.
    kit::addMeshObject(world, "Look", o, art::toothMesh(), art::toothWhite(), {}, {90, 0, 0});
    auto* box = o->addComponent<BoxCollider>();
    // The box runs from -0.05 to 1.15 along the tooth and is wider than the mesh (0.9 against
    // 0.72), which makes it easier to hit. About 0.15 still shows above the gum after a sink, so a
    // ray can meet a sunk tooth.
    box->setSize({0.9f, 0.9f, 1.2f});
    box->setCenter({0, 0, 0.55f});
    // Tooth::awake derives its raised and sunk positions from the transform, so position and
    // rotation must be set before it runs.
    return o->addComponent<Tooth>();
}

GameObject* head(World& world) {
    GameObject* h = world.createObject("Head");
    h->transform().setPosition(kHinge);
    h->transform().setLocalEulerAngles({kOpenDegrees, 0, 0});
    // With the head shut, this snout's tip comes to 3.4 - 7.8 = -4.4, right above the tip of the
    // lower jaw.
    kit::addMeshObject(world, "Snout", h,
                       art::snoutMesh(3.4f, 0.8f - kHinge.z + 1.2f, -4.4f - kHinge.z, 1.3f, 0.4f),
                       art::skin(), {0, 0.68f, 0}, {90, 0, 0});
    kit::addMeshObject(world, "Palate", h, art::snoutMesh(2.9f, 0.2f, -3.9f - kHinge.z, 0.1f, 0.04f),
                       art::mouth(), {0, 0.0f, 0}, {90, 0, 0});
    // Upper teeth over the lower ones, pointing down.
    for (Vec2 spot : toothSpots())
        kit::addMeshObject(world, "Upper Tooth", h, art::toothMesh(), art::toothWhite(),
                           {spot.x * 0.98f, 0.05f, spot.y - kHinge.z}, {180, 0, 0})
            ->transform()
            .setLocalScale({0.85f, 0.7f, 0.85f});
    // The nose bump and nostrils at the tip of the snout.
    kit::addMeshObject(world, "Nose", h, meshes::sphere(1.0f, 24, 12), art::skin(), {0, 1.25f, -6.6f})
        ->transform()
        .setLocalScale({1.5f, 0.55f, 0.9f});
    for (float x : {-0.5f, 0.5f})
        kit::addMeshObject(world, "Nostril", h, meshes::sphere(0.2f, 12, 8), art::pupil(), {x, 1.72f, -6.8f});
    // Bulging eyes on the sides of the head, looking out at us.
    for (float side : {-1.0f, 1.0f}) {
        kit::addMeshObject(world, "Brow", h, meshes::sphere(1.0f, 24, 12), art::skin(),
                           {side * 2.9f, 1.25f, -1.3f});
        kit::addMeshObject(world, "Eye", h, meshes::sphere(0.75f, 24, 12), art::eyeWhite(),
                           {side * 3.35f, 1.45f, -1.55f});
        // The pupil's centre sits about 0.65 from the eye's centre; with its own radius of 0.36 it
        // bulges some 0.26 out of the 0.75 eyeball.
        kit::addMeshObject(world, "Pupil", h, meshes::sphere(0.36f, 16, 10), art::pupil(),
                           {side * 3.35f + side * 0.4f, 1.45f + 0.25f, -1.55f - 0.45f});
    }
    // A row of darker scutes down the middle of the head.
    for (int i = 0; i < 4; ++i)
        kit::addMeshObject(world, "Scute", h, meshes::sphere(0.4f, 12, 8), art::darkSkin(),
                           {0, 1.32f, -2.0f - 1.3f * static_cast<float>(i)})
            ->transform()
            .setLocalScale({1.0f, 0.5f, 1.4f});
    return h;
}

}  // namespace

void buildCrocodileTeethScene(World& world) {
    Camera* camera = kit::addMainCamera(world, {-8.5f, 11.0f, -12.0f}, {-0.4f, 2.4f, 1.0f}, kTable);
    camera->fieldOfView = 55;
    // The table reaches past the top of the view; beside the column it goes on.
    kit::addBackdropBands(world, *camera, {{"Table Band", 0.0f, 1.0f, kTable}});
    // Clearing depth alone keeps the colour already drawn, so the bands remain behind the scene.
    camera->clearFlags = ClearFlags::Depth;
    kit::addKeyAndFillLights(world, {50, -30, 0}, 1.0f, {20, 40, 0}, 0.45f);

    // One unit thick and centred at -0.5, so its top is y 0, the level the jaw and body rest on.
    // The shadow lies 0.01 above it to avoid flicker between the two surfaces.
    GameObject* tableTop = kit::addMeshObject(world, "Table", nullptr, meshes::cube({400, 1, 400}),
                                              art::table(), {0, -0.5f, 150});
    (void)tableTop;
    kit::addContactShadow(world, "Crocodile Shadow", {0, 0.01f, 2.0f}, {9.5f, 15.0f});

    // The lower jaw lies on the table, its pink mouth inside the ring of teeth.
    GameObject* jaw =
        kit::addMeshObject(world, "Jaw", nullptr, art::snoutMesh(3.4f, 4.2f, -4.4f, kGumY, 0.22f),
                           art::skin(), {0, kGumY * 0.5f, 0}, {90, 0, 0});
    // Half as wide as 2.2, it clears the inner edge of the teeth (2.75 - 0.36 = 2.39) and rises
    // 0.07 above the gum.
    kit::addMeshObject(world, "Tongue", nullptr, art::snoutMesh(2.2f, 3.4f, -3.2f, 0.1f, 0.04f), art::mouth(),
                       {0, kGumY + 0.02f, 0}, {90, 0, 0});
    (void)jaw;
    // The body behind, with its ridges.
    GameObject* body =
        kit::addMeshObject(world, "Body", nullptr, meshes::roundedBox({7.6f, 2.6f, 8.0f}, 1.1f, 4),
                           art::skin(), {0, 1.3f, 7.6f});
    // The body is 2.6 high, so a local y of 1.3 is its top face and the ridges are half sunk in
    // it.
    for (int i = 0; i < 3; ++i)
        for (float x : {-1.6f, 0.0f, 1.6f})
            kit::addMeshObject(world, "Ridge", body, meshes::sphere(0.45f, 12, 8), art::darkSkin(),
                               {x, 1.3f, -1.5f + 1.6f * static_cast<float>(i)})
                ->transform()
                .setLocalScale({1.0f, 0.6f, 1.4f});

    GameObject* upper = head(world);

    auto* controllerObject = world.createObject("CrocodileController");
    auto* controller = controllerObject->addComponent<CrocodileController>();
    auto* voice = controllerObject->addComponent<AudioSource>();
    voice->playOnAwake = false;
    controller->audioSource = voice->ref<AudioSource>();
    controller->audioTooth = sounds::toothClick();
    controller->audioBite = sounds::bite();
    controller->mainCamera = camera->ref<Camera>();
    // A mask, not a layer number: layer 8 becomes 256. The ray thus passes by the head, whose
    // parts are not put on that layer.
    controller->layerCheck = 1u << kToothLayer;
    controller->rangeCheck = 100;
    // What the controller calls the jaw is the upper head; the lower jaw stays still. Zero
    // rotation lays the head shut.
    controller->_crocodileTrans = upper->ref();
    controller->biteAngle = {0, 0, 0};
    const std::vector<Vec2> spots = toothSpots();
    for (size_t i = 0; i < spots.size(); ++i)
        controller->tooths.push_back(tooth(world, static_cast<int>(i), spots[i])->ref<Tooth>());

    Canvas* canvas = createCanvas(world, "Canvas", 5);
    kit::addHint(world, canvas->gameObject(), "Press the teeth one by one... careful!", palette::ink);

    kit::addOverlay(world);
}

SceneInfo entry() {
    SceneInfo e;
    e.buildIndex = 47;
    e.name = "Rang Ca Sau";
    e.displayName = "Crocodile Dentist";
    // Stored as functions, so nothing is built or painted until the table's user calls them.
    e.build = buildCrocodileTeethScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_50
