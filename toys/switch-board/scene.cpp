/*
 * Builds the scene in one pass: lights and camera, the wall, six 3D switches with a lamp each,
 * three flat switches, and the input object set to the switches' layer. A driven object is made
 * before its switch, because the switch stores a Ref to it. The camera stands at z = -10 and the
 * wall behind the origin, so a smaller world z is nearer to the viewer. entry() passes the builder
 * and the icon painter on in a SceneInfo.
 */
#include "toys/switch-board/scene.h"

#include "engine/art/palette.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/switch-board/art.h"
#include "toys/switch-board/GamePlay_1.h"
#include "toys/switch-board/SwitchButton.h"
#include "toys/switch-board/SwitchButton3D.h"

using namespace engine;
using Game_10::ButtonState;
using Game_10::SwitchButton3D;

namespace {

// Set on each switch's root object and turned into the mask 1u << 8 = 256 for GamePlay_1; a switch
// left on another layer would fall outside that mask.
constexpr int kSwitchLayer = 8;
// A lamp's centre above its plate's top edge: its stem stands on the plate.
constexpr float kLampLift = 0.55f;
enum class Style { Rocker, Toggle, Push };

GameObject* meshObject(World& w, const char* name, GameObject* parent, MeshPtr mesh, MaterialPtr material,
                       Vec3 localPos = {}, Vec3 euler = {}) {
    GameObject* o = w.createObject(name, parent);
    kit::addMesh(*o, std::move(mesh), std::move(material));
    o->transform().setLocalPosition(localPos);
    o->transform().setLocalEulerAngles(euler);
    return o;
}

// A bulb standing on top of its own plate (`plateTop`), its socket and stem rising from the
// plate's edge, so each lamp plainly belongs to the switch below it; the returned "Light"
// child is what the switch toggles.
GameObject* addLamp(World& w, Vec3 plateTop, Color color, bool lit) {
    const switch_board::Art& a = switch_board::art();
    GameObject* lamp = w.createObject("Lamp");
    lamp->transform().setPosition(plateTop + Vec3{0, kLampLift, 0});
    // The stem is 0.24 tall and centred at -0.43, so it runs from -0.55 to -0.31 and its foot
    // meets the plate's edge, kLampLift below the centre. The socket spans -0.4 to -0.2 and hides
    // where stem and glass meet. A new lift needs new offsets here.
    meshObject(w, "Stem", lamp, meshes::cylinder(0.035f, 0.24f, 12), a.leverBase, {0, -0.43f, 0});
    meshObject(w, "Socket", lamp, meshes::cylinder(0.12f, 0.2f, 24), a.leverBase, {0, -0.3f, 0});
    meshObject(w, "Glass", lamp, meshes::sphere(0.3f, 32, 16), a.bulbGlass);
    GameObject* light = w.createObject("Light", lamp);
    // The light sits in front of the bulb. The filament's +0.35 cancels this offset and puts it
    // back in the middle of the glass, while the glow ends up at -0.15, just in front of the
    // filament's 0.14 radius.
    light->transform().setLocalPosition({0, 0, -0.35f});
    auto* l = light->addComponent<Light>();
    l->type = LightType::Point;
    l->color = color;
    // Enough to warm the wall around the bulb and its own plate, not the next switch.
    l->intensity = 0.9f;
    l->range = 1.9f;
    meshObject(w, "Filament", light, meshes::sphere(0.14f, 24, 12), switch_board::filamentMaterial(color),
               {0, 0, 0.35f});
    meshObject(w, "Glow", light, meshes::quad(1.25f, 1.25f), switch_board::glowMaterial(color), {0, 0, 0.2f});
    // Filament and glow are children of the light, so this one flag governs all three, while
    // glass, socket and stem stay in view.
    light->setActive(lit);
    return light;
}

// A row of small lamps a flat switch drives, above it; shown while it is on.
GameObject* addLampRow(World& w, Vec3 at, Color color, bool lit) {
    const switch_board::Art& a = switch_board::art();
    GameObject* row = w.createObject("LampRow");
    row->transform().setPosition(at);
    // Bulbs stand at x -0.28, 0 and 0.28. They have no Light component: unlit materials make them
    // look bright, but they cast nothing on the wall.
    for (int k = -1; k <= 1; ++k) {
        GameObject* bulb = meshObject(w, "Bulb", row, meshes::sphere(0.09f, 16, 8),
                                      switch_board::filamentMaterial(color), {0.28f * static_cast<float>(k), 0, 0});
        meshObject(w, "Glow", bulb, meshes::quad(0.5f, 0.5f), switch_board::glowMaterial(color), {0, 0, -0.05f});
    }
    (void)a;
    row->setActive(lit);
    return row;
}

// `lamp` may be null, which leaves the switch with an empty Ref. Its active state is not touched
// here, so the caller must have made it with the same `isOn`. Each style has to set `part`, both
// poses and the clip, since `part` is dereferenced after the switch statement.
SwitchButton3D* addSwitch(World& w, Style style, Vec3 at, bool isOn, GameObject* lamp, Color lampColor) {
    const switch_board::Art& a = switch_board::art();
    GameObject* root = w.createObject(style == Style::Rocker ? "Rocker" : style == Style::Toggle ? "Toggle" : "PushButton");
    root->layer = kSwitchLayer;
    root->transform().setPosition(at);
    // The collider is on the root, not on the moving part, so the area to press stays put during a
    // flip.
    root->addComponent<BoxCollider>()->setSize({1.0f, 1.4f, 0.5f});
    meshObject(w, "Plate", root, meshes::roundedBox({0.95f, 1.35f, 0.1f}, 0.08f, 4), a.plate);

    auto* sw = root->addComponent<SwitchButton3D>();
    GameObject* part = nullptr;
    switch (style) {
        case Style::Rocker:
            part = meshObject(w, "Part", root, meshes::roundedBox({0.5f, 0.86f, 0.16f}, 0.06f, 4), a.rocker);
            meshObject(w, "Mark", part, meshes::roundedBox({0.14f, 0.06f, 0.02f}, 0.02f, 2), a.rockerCap, {0, 0.28f, -0.085f});
            // On presses the top in.
            sw->stateOn = {{0, 0, -0.07f}, {10, 0, 0}};
            sw->stateOff = {{0, 0, -0.07f}, {-10, 0, 0}};
            sw->audioChangeClip = a.rockerClick;
            break;
        case Style::Toggle:
            meshObject(w, "Base", root, meshes::sphere(0.2f, 24, 12), a.leverBase, {0, 0, -0.05f});
            // An empty object at the wall end is the pivot, so lever and tip swing together. The
            // tip is 0.56 out, so at 35 degrees it stands 0.56 * sin 35 = 0.32 above the pivot.
            part = w.createObject("Part", root);
            meshObject(w, "Lever", part, meshes::capsule(0.055f, 0.6f, 16, 6), a.lever, {0, 0, -0.28f}, {-90, 0, 0});
            meshObject(w, "Tip", part, meshes::sphere(0.085f, 20, 10), a.lever, {0, 0, -0.56f});
            // The lever sticks out of the wall and tips up for on, down for off.
            sw->stateOn = {{0, 0, -0.08f}, {35, 0, 0}};
            sw->stateOff = {{0, 0, -0.08f}, {-35, 0, 0}};
            sw->audioChangeClip = a.toggleClick;
            break;
        case Style::Push:
            // The lit ring below is a little thicker, 0.055 against 0.05, and 0.005 nearer, so it
            // covers this one instead of sharing its surface.
            meshObject(w, "Ring", root, meshes::torus(0.3f, 0.05f, 40, 12), a.leverBase, {0, 0, -0.06f}, {90, 0, 0});
            // While pushed the ring glows in the lamp's colour and the cap sinks into it.
            sw->indicator = meshObject(w, "LitRing", root, meshes::torus(0.3f, 0.055f, 40, 12),
                                       switch_board::filamentMaterial(lampColor), {0, 0, -0.065f}, {90, 0, 0})
                                ->ref();
            part = meshObject(w, "Part", root, meshes::cylinder(0.26f, 0.16f, 32), a.button);
            // Both poses keep the 90 degrees that turn the cylinder's flat end to the viewer;
            // without it in one, the cap would tumble as it moves. The cap is 0.16 deep, so its
            // front goes from -0.24 when off to -0.08 when on, behind the ring's front at -0.11.
            sw->stateOn = {{0, 0, 0.0f}, {90, 0, 0}};
            sw->stateOff = {{0, 0, -0.16f}, {90, 0, 0}};
            sw->audioChangeClip = a.buttonClick;
            break;
    }
    sw->isOn = isOn;
    sw->trans = part->ref();
    sw->pointLight = lamp ? lamp->ref() : Ref<GameObject>();
    // Read only after the style has filled in both poses; the part then starts at rest in the
    // state it stands for.
    const ButtonState& rest = isOn ? sw->stateOn : sw->stateOff;
    part->transform().setLocalPosition(rest.pos);
    part->transform().setLocalEulerAngles(rest.rot);
    return sw;
}

void addFlatSwitch(World& w, Vec3 at, bool on, GameObject* drives) {
    const switch_board::Art& a = switch_board::art();
    GameObject* o = w.createObject("FlatSwitch");
    o->layer = kSwitchLayer;
    o->transform().setPosition(at);
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = on ? a.flatOn : a.flatOff;
    o->addComponent<BoxCollider>()->setSize({1.1f, 1.1f, 0.2f});
    auto* s = o->addComponent<Velk::GameAdd::Game_10::SwitchButton>();
    s->_sprite = r->ref<SpriteRenderer>();
    s->_Sprite_On = a.flatOn;
    s->_Sprite_Off = a.flatOff;
    s->audioClip = a.flatClick;
    s->target = drives ? drives->ref() : Ref<GameObject>();
    // Overrides the state the driven object was made with: the middle lamp row is created unlit
    // but shown here, and the ceiling light starts off.
    if (drives) drives->setActive(on);
}

}  // namespace

void buildSwitchBoardScene(World& world) {
    const switch_board::Art& a = switch_board::art();
    world.system<RenderSystem>().settings.setAmbient(Color(0.46f, 0.44f, 0.46f));

    // In a wide window the wall carries on beside the column.
    Camera* camera = kit::addMainCamera(world, {0, 0, -10}, Color::hex(0x968A80));
    camera->fieldOfView = 60;
    camera->spansWindow = true;

    GameObject* sun = world.createObject("Room Light");
    sun->transform().setEulerAngles({30, -25, 0});
    auto* key = sun->addComponent<Light>();
    key->intensity = 0.55f;
    key->color = Color(1.0f, 0.95f, 0.88f);

    // The front face lies at 0.6 - 0.2 = 0.4. The 3D switches' plates, centred at 0.33 and 0.1
    // thick, end at 0.38, just clear of it.
    GameObject* wall = meshObject(world, "Wall", nullptr, meshes::cube({40, 24, 0.4f}), a.wall, {0, 0, 0.6f});
    (void)wall;

    const Color lampColors[6] = {Color::hex(0xFFD27A), palette::rose, palette::mint,
                                 palette::sky,         palette::lavender, palette::peach};
    const Style rows[3] = {Style::Rocker, Style::Toggle, Style::Push};
    int i = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col, ++i) {
            float x = col == 0 ? -1.45f : 1.45f;
            float y = 2.95f - static_cast<float>(row) * 2.55f;
            // True for i = 0 and i = 3: the left rocker and the right toggle start on.
            bool on = (i % 3) == 0;
            // The plate's centre plus half its 1.35 height. In the first row that is 2.75 + 0.675
            // = 3.425, which puts the lamp's centre at 3.975.
            const float plateTop = y - 0.2f + 0.675f;
            GameObject* lamp = addLamp(world, {x, plateTop, 0.05f}, lampColors[i], on);
            addSwitch(world, rows[row], {x, y - 0.2f, 0.33f}, on, lamp, lampColors[i]);
        }
    // The flat switches: the room's ceiling light, and two rows of small lamps above their own.
    GameObject* ceiling = world.createObject("Ceiling Light");
    ceiling->transform().setEulerAngles({50, 10, 0});
    auto* ceilingLight = ceiling->addComponent<Light>();
    ceilingLight->intensity = 0.45f;
    ceilingLight->color = Color(1.0f, 0.9f, 0.75f);
    const float flatY = -4.15f;
    GameObject* drives[3] = {ceiling, addLampRow(world, {0, flatY + 0.8f, 0.2f}, palette::sun, false),
                             addLampRow(world, {2.0f, flatY + 0.8f, 0.2f}, palette::sky, false)};
    for (int k = 0; k < 3; ++k) addFlatSwitch(world, {-2.0f + 2.0f * k, flatY, 0.3f}, k == 1, drives[k]);

    GameObject* input = world.createObject("GamePlay_1");
    auto* play = input->addComponent<Velk::GameAdd::Game_10::GamePlay_1>();
    play->m_Distance_Check = 100.0f;
    play->m_layerCheck = 1u << kSwitchLayer;

    // The toy's own way home, bottom left, beside the overlay's.
    Canvas* canvas = createCanvas(world, "SwitchCanvas", 10);
    kit::addHomeButton(world, canvas->gameObject(), {0, 0}, {90, 80});

    kit::addOverlay(world);
}

namespace switch_board {

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 1;
    e.name = "SwitchBoard";
    e.displayName = "Light Switches";
    e.build = buildSwitchBoardScene;
    e.paintIcon = paintIcon;
    return e;
}

}  // namespace switch_board
