#include "toys/pen-clicking/scene.h"

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/pen-clicking/PenController.h"
#include "toys/pen-clicking/art.h"

namespace Game_36 {

namespace {

using engine::Vec3;

// The pen stands along y through the moving part's fixed x and z; its nose opening is at
// y 0.5, the barrel's top at 7.02.
constexpr Vec3 kAxis{PenController::kClosed.x, 0.0f, PenController::kClosed.z};

}  // namespace

void buildPenScene(engine::World& world) {
    const art::Pen& look = art::pen();
    // In a wide window the page carries on beside the column.
    kit::addMainCamera(world, kAxis + Vec3{1.5f, 6.3f, -10.9f}, kAxis + Vec3{0, 5.35f, 0}, engine::Color::hex(0xEFE8DA))
        ->spansWindow = true;
    kit::addKeyAndFillLights(world, {35, -30, 0}, 1.05f, {10, 40, 0}, 0.4f);

    // The page stands behind the pen, filling the view (a 21:9 one too).
    engine::GameObject* page = kit::addMeshObject(world, "Page", nullptr, engine::meshes::quad(44.0f, 22.0f), look.page,
                                    kAxis + Vec3{0.6f, 4.6f, 1.2f});
    (void)page;

    engine::GameObject* body = world.createObject("Pen");
    body->transform().setPosition(kAxis);
    kit::addMeshObject(world, "Nose", body, look.nose, look.chrome);
    kit::addMeshObject(world, "Grip", body, look.grip, look.rubber);
    kit::addMeshObject(world, "Barrel", body, look.barrel, look.plastic);
    kit::addMeshObject(world, "Band", body, look.band, look.chrome);
    kit::addMeshObject(world, "Clip", body, look.clip, look.chrome, {0, 5.55f, -0.33f});

    engine::GameObject* moving = world.createObject("Moving Part");
    moving->transform().setPosition(PenController::kClosed);
    kit::addMeshObject(world, "Plunger", moving, look.plunger, look.plungerPlastic);
    kit::addMeshObject(world, "Tip", moving, look.tip, look.brass);

    engine::Canvas* canvas = engine::createCanvas(world, "PenCanvas", 5);
    engine::TextView* counter = engine::createText(world, "Counter", canvas->gameObject(), "0", 150);
    counter->alignment = engine::TextAnchor::MiddleCenter;
    counter->color = engine::palette::ink;
    counter->raycastTarget = false;  // a tap on the count clicks the pen too
    engine::rectOf(counter)->place({0.5f, 1.0f}, {0, -335}, {700, 180});
    // A heading over the count reads right at any number ("1 clicks" would not).
    engine::TextView* label = engine::createText(world, "Label", canvas->gameObject(), "Clicks", 54);
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::palette::inkMuted;
    label->raycastTarget = false;
    engine::rectOf(label)->place({0.5f, 1.0f}, {0, -215}, {700, 80});

    engine::GameObject* controllerObject = world.createObject("PenController");
    auto* controller = controllerObject->addComponent<PenController>();
    auto* source = controllerObject->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    controller->tran = moving->ref();
    controller->_audioSource = source->ref<engine::AudioSource>();
    controller->audioClip = art::clickOut();
    controller->audioClipIn = art::clickIn();
    controller->_txtNumber = counter->ref<engine::TextView>();

    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    // name and displayName are separate fields with different texts.
    engine::SceneInfo e;
    e.buildIndex = 33;
    e.name = "Bam But Bi";
    e.displayName = "Pen Click";
    e.build = buildPenScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_36
