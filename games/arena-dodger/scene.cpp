/*
 * Builds the arena, its camera and lights, the character, the screen elements and the scene's
 * record. The character carries Main, which is given the enemy and coin prefabs and refs to
 * whatever it shows, hides or slides. The Joystick gets the camera, pad, character and Main, and
 * Main gets the pad's object back to switch it off at the end. Names matter here: those of the
 * prefabs, the check edges and the Look child are compared or looked up as text by Main and
 * enemies.
 */
#include "games/arena-dodger/scene.h"

#include <string>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/thumb_pad.h"
#include "engine/ui/ui_factory.h"
#include "games/arena-dodger/Coins.h"
#include "games/arena-dodger/Joystick.h"
#include "games/arena-dodger/Main.h"
#include "games/arena-dodger/Settings.h"
#include "games/arena-dodger/enemies.h"
#include "kit/arcade.h"
#include "kit/kit.h"

namespace Game_5 {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
namespace palette = engine::palette;

// The floor's top; things at height 11 have their centre 0.5 above it, so the character's sphere
// of radius 0.5 rests on it.
constexpr float kFloorY = 10.5f;
constexpr float kEdge = 28.5f;  // the "check" edges, past where the enemies enter

engine::MeshRenderer* mesh(engine::GameObject* o, engine::MeshPtr m, engine::MaterialPtr mat) {
    auto* r = o->addComponent<engine::MeshRenderer>();
    r->mesh = std::move(m);
    r->material = std::move(mat);
    return r;
}

engine::MaterialPtr glossy(Color c, float shine = 48) {
    auto m = engine::Material::lit(c);
    m->specular = Color(0.4f, 0.4f, 0.4f, 1);
    m->shininess = shine;
    return m;
}

// Soft green floor tiles with a light seam, repeated over the arena.
engine::Image paintTile() {
    engine::Image img(128, 128, Color::hex(0xBFE3C6));
    // The tile is inset by 4 pixels, so the darker base shows as a seam 8 wide where two tiles
    // meet.
    engine::fillShape(img, engine::Shape::roundedRect({4, 4, 120, 120}, 14), Color::hex(0xD3EDD7));
    engine::fillShape(img, engine::Shape::roundedRect({10, 10, 108, 50}, 10), Color::white().withAlpha(0.12f));
    return img;
}

void addArena(engine::World& world) {
    engine::GameObject* floor = world.createObject("Arena");
    floor->transform().setPosition({0, kFloorY - 0.25f, 0});
    mesh(floor, engine::meshes::cube({kEdge * 2, 0.5f, kEdge * 2}), kit::tiledMaterial(paintTile(), "arena-tile", {kEdge, kEdge}, "arena-floor"));
    // The middle, where the crossings meet, is a shade warmer.
    engine::GameObject* pad = world.createObject("ArenaMiddle");
    // Its top is at 10.5 + 0.005 + 0.01 = 10.515, above the floor so the two surfaces do not
    // fight, and below the character's shadow at 10.52.
    pad->transform().setPosition({0, kFloorY + 0.005f, 0});
    mesh(pad, engine::meshes::cube({14, 0.02f, 14}), glossy(Color::hex(0xF4E7C8), 8));
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* edge = world.createObject("check");
        const bool alongX = i < 2;
        // The four edges come out at x -28.5, x 28.5, z -28.5 and z 28.5.
        const float s = i % 2 ? 1.0f : -1.0f;
        edge->transform().setPosition(alongX ? Vec3{s * kEdge, 11, 0} : Vec3{0, 11, s * kEdge});
        auto* box = edge->addComponent<engine::BoxCollider>();
        // Each edge spans the full 57 units and is 1 thick, starting at 28; an enemy entering at
        // 27 reaches 27.55, so it does not touch the edge behind it.
        box->setSize(alongX ? Vec3{1, 4, kEdge * 2} : Vec3{kEdge * 2, 4, 1});
        box->setTrigger(true);
    }
}

// The instance is named enemy(Clone), which Main tests for. The collider sits on the root and the
// mesh on the Look child that enemies::start finds, so the tumbling does not turn the collider.
engine::Prefab enemyPrefab() {
    return {"enemy", [](engine::GameObject& o) {
                engine::GameObject* look = o.world().createObject("Look", &o);
                mesh(look, engine::meshes::roundedBox({1.2f, 1.2f, 1.2f}, 0.18f, 3), glossy(palette::coral));
                auto* body = o.addComponent<engine::Rigidbody>();
                // Kinematic, because enemies::update sets the position itself.
                body->setKinematic(true);
                // A little smaller than the 1.2 mesh, so a slight graze of the drawn box does not
                // end the run.
                o.addComponent<engine::BoxCollider>()->setSize({1.1f, 1.1f, 1.1f});
                o.addComponent<enemies>();
            }};
}

engine::Prefab coinPrefab() {
    return {"coin", [](engine::GameObject& o) {
                engine::GameObject* look = o.world().createObject("Look", &o);
                // The cylinder is stood on its edge on the child, which leaves the root free for
                // Coins to spin about y.
                look->transform().setLocalEulerAngles({90, 0, 0});
                auto gold = glossy(palette::sun, 64);
                gold->emission = Color(0.2f, 0.13f, 0, 1);
                mesh(look, engine::meshes::cylinder(0.4f, 0.12f, 28), gold);
                auto* c = o.addComponent<engine::SphereCollider>();
                c->setRadius(0.45f);
                o.addComponent<Coins>();
            }};
}

engine::Button* roundIcon(engine::World& world, const std::string& name, engine::GameObject* parent, kit::Icon icon) {
    engine::Button* b = engine::createButton(world, name, parent, kit::roundButtonSprite());
    engine::ImageView* glyph = engine::createImage(world, "Icon", b->gameObject(), kit::iconSprite(icon));
    // The glyph covers the button, so it must let presses through to it.
    glyph->raycastTarget = false;
    engine::rectOf(glyph)->stretch();
    return b;
}

}  // namespace

void buildArenaScene(engine::World& world) {
    // The start position equals the character's (0, 11, 0) plus the Joystick's first offset (0,
    // 13, -14), so the camera holds still until the run begins.
    engine::Camera* camera = kit::addMainCamera(world, {0, 24, -14}, {0, 11, 0}, Color::hex(0xC4E5CB));
    camera->fieldOfView = 50;
    kit::addKeyAndFillLights(world, {55, 30, 0}, 1.0f, {25, -60, 0}, 0.4f);
    addArena(world);

    engine::GameObject* character = world.createObject("Character");
    character->transform().setPosition({0, 11, 0});
    mesh(character, engine::meshes::sphere(0.5f, 32, 16), glossy(palette::ocean, 80));
    auto* body = character->addComponent<engine::Rigidbody>();
    body->setKinematic(true);
    auto* hit = character->addComponent<engine::SphereCollider>();
    hit->setRadius(0.5f);
    // The character is the trigger, as the enemy and coin colliders are plain ones; without it
    // Main::onTriggerEnter would get no contact with them.
    hit->setTrigger(true);
    auto* main = character->addComponent<Main>();
    main->enemy = enemyPrefab();
    main->coin = coinPrefab();
    kit::addContactShadow(world, "CharacterShadow", {0, kFloorY + 0.02f, 0}, {1.2f, 1.2f})->gameObject()->setParent(character);

    // The screen: the score and the balance (shown once the run starts), the title and the
    // music switch (sliding away), the thumb pad, the game-over card.
    engine::TextView* score = kit::arcade::addScore(world, palette::ink);
    // Hidden until Main::BeginRun turns it on, as is the balance below.
    score->gameObject()->setActive(false);
    main->score = score->ref<engine::TextView>();
    engine::Canvas* hud = engine::createCanvas(world, "Hud", 13);
    engine::GameObject* balance = engine::createElement(world, "Balance", hud->gameObject())->gameObject();
    engine::rectOf(balance)->place({1, 1}, {-150, -210}, {220, 80});
    engine::ImageView* coinIcon = engine::createImage(world, "CoinIcon", balance, kit::arcade::pillSprite(palette::sun));
    coinIcon->raycastTarget = false;
    engine::rectOf(coinIcon)->place({0, 0.5f}, {20, 0}, {56, 56}, Vec2{0, 0.5f});
    engine::TextView* balanceText = kit::arcade::label(world, "BalanceText", balance, "0", 56, palette::ink);
    engine::rectOf(balanceText)->place({1, 0.5f}, {0, 0}, {140, 70}, Vec2{1, 0.5f});
    balance->setActive(false);
    main->balance = balance->ref();
    main->balancetext = balanceText->ref<engine::TextView>();

    engine::TextView* title = kit::arcade::label(world, "Title", hud->gameObject(), "Arena Dodge", 120, palette::ink);
    engine::rectOf(title)->place({0.5f, 1}, {0, -360}, {1000, 160});
    main->gamename = engine::rectOf(title)->ref<engine::RectTransform>();
    engine::GameObject* buttons = engine::createElement(world, "Buttons", hud->gameObject())->gameObject();
    engine::rectOf(buttons)->place({0.5f, 0}, {0, 330}, {600, 200});
    main->buttons = engine::rectOf(buttons)->ref<engine::RectTransform>();
    // As a child of the buttons group the hint slides out and is hidden with it.
    engine::TextView* hint = kit::arcade::label(world, "Hint", buttons, "Drag anywhere to steer", 48, palette::ink);
    engine::rectOf(hint)->place({0.5f, 0}, {0, -40}, {900, 70}, Vec2{0.5f, 0});
    

    engine::GameObject* musicObject = world.createObject("Music");
    auto* music = musicObject->addComponent<engine::AudioSource>();
    music->clip = engine::synth::musicLoop(engine::synth::MusicLoop::Arcade);
    music->loop = true;
    music->volume = 0.4f;
    // Whether the music plays is left to Settings and the stored switch, so the source must not
    // start by itself.
    music->playOnAwake = false;
    auto* settings = world.createObject("Settings")->addComponent<Settings>();
    settings->music = music->ref<engine::AudioSource>();
    settings->settings = buttons->ref();
    engine::Button* on = roundIcon(world, "MusicOn", buttons, kit::Icon::SoundOn);
    engine::Button* off = roundIcon(world, "MusicOff", buttons, kit::Icon::SoundOff);
    for (engine::Button* b : {on, off}) {
        // Both buttons share one place, since Settings shows one of them at a time.
        engine::rectOf(b)->place({0.5f, 0.5f}, {0, 120}, {150, 150});
        kit::bind(b, settings, &Settings::MusicSwitch);
    }
    settings->on = on->gameObject()->ref();
    settings->off = off->gameObject()->ref();

    engine::Canvas* padCanvas = engine::createCanvas(world, "JoystickCanvas", 20);
    engine::ThumbPad* pad = engine::addThumbPad(world, padCanvas->gameObject());
    auto* joy = world.createObject("Joystick")->addComponent<Joystick>();
    joy->cam = camera->ref<engine::Camera>();
    joy->joystick = pad->ref<engine::ThumbPad>();
    joy->character = character->ref();
    joy->scriptmanager = main->ref<Main>();
    main->joystick = pad->gameObject()->ref();

    // The game-over buttons check this ref when pressed, so they do nothing once Main is gone.
    engine::Ref<Main> mainRef = main->ref<Main>();
    kit::arcade::GameOverPanel* over = kit::arcade::addGameOver(
        world, [mainRef] { if (Main* m = mainRef.get()) m->RestartGame(); },
        [mainRef] { if (Main* m = mainRef.get()) m->HomeBtn(); });
    main->gameoverpanel = over->ref<kit::arcade::GameOverPanel>();
    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 19;
    // The same name that RestartGame loads, so a retry builds the scene anew.
    e.name = kPlaySceneName;
    e.displayName = "Arena Dodge";
    e.build = buildArenaScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_5
