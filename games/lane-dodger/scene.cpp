/*
 * Builds the whole game in code: the helpers make materials, tiles and prefabs, and
 * buildLaneDodgerScene creates the objects and connects their components through refs. The
 * managers and the player come first, then the camera and labels, and UIManager last, since it
 * points at most of them; the ground and camera get their links back to it afterwards. Heights are
 * chosen so that the tiles' top face lies at y = 0 and everything else stands on it. entry hands
 * the builder and the icon painter to the program.
 */
#include "games/lane-dodger/scene.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/art/gradient.h"
#include "engine/art/paint.h"
#include "engine/art/shape.h"
#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "games/lane-dodger/CameraController.h"
#include "games/lane-dodger/CoinManager.h"
#include "games/lane-dodger/GroundController.h"
#include "games/lane-dodger/GroundManager.h"
#include "games/lane-dodger/ItemController.h"
#include "games/lane-dodger/ObstacleController.h"
#include "games/lane-dodger/ObstaclesManager.h"
#include "games/lane-dodger/PlayerController.h"
#include "games/lane-dodger/ScoreManager.h"
#include "games/lane-dodger/SoundManager.h"
#include "games/lane-dodger/UIManager.h"
#include "games/lane-dodger/sounds.h"
#include "kit/arcade.h"
#include "kit/kit.h"

namespace Game_6 {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
namespace palette = engine::palette;

constexpr int kGroundLayer = 8;
constexpr float kLaneX = 7.5f;  // where obstacles set off, beside the row and out of view

engine::MeshRenderer* mesh(engine::GameObject* o, engine::MeshPtr m, engine::MaterialPtr mat) {
    auto* r = o->addComponent<engine::MeshRenderer>();
    r->mesh = std::move(m);
    r->material = std::move(mat);
    return r;
}

// Each call makes a new material, so a caller that wants objects to share one has to keep it, as
// tileLook does.
engine::MaterialPtr glossy(Color c, float shine = 48) {
    auto m = engine::Material::lit(c);
    m->specular = Color(0.45f, 0.45f, 0.45f, 1);
    m->shininess = shine;
    return m;
}

// Both looks are made on the first call and shared by the tiles that use them, so changing one of
// these materials recolours all of those tiles.
const engine::MaterialPtr& tileLook(bool light) {
    static engine::MaterialPtr a = glossy(Color::hex(0xFFFFFF), 24), b = glossy(Color::hex(0xDCE6F7), 24);
    return light ? a : b;
}

// Turns an empty object into a tile. The first tile and the prefab both go through here, so they
// match in tag, layer, collider and animation states.
void addTileLook(engine::GameObject& o, bool light) {
    static engine::MeshPtr slab = engine::meshes::roundedBox({1.5f, 0.5f, 0.92f}, 0.08f, 3);
    mesh(&o, slab, tileLook(light));
    o.layer = kGroundLayer;
    o.tag = "Ground";
    // The collider is 1.0 deep and the visible slab 0.92, so tiles set 1 apart show a thin gap of
    // 0.08 while their colliders still meet and leave no hole under the player.
    o.addComponent<engine::BoxCollider>()->setSize({1.5f, 0.5f, 1.0f});
    auto* anim = o.addComponent<engine::Animator>();
    anim->addState({"Idle"});
    // InBack swells a little before shrinking and OutBack overshoots full size before settling.
    // The states are found by name, so code that plays them must use these exact strings.
    anim->addState({"ScaleSmaller", {engine::track::localScale(&o, {1, 1, 1}, {0, 0, 0}, 0.35f, 0, engine::Ease::InBack)}});
    anim->addState({"ScaleBigger", {engine::track::localScale(&o, {0, 0, 0}, {1, 1, 1}, 0.35f, 0, engine::Ease::OutBack)}});
    o.addComponent<GroundController>();
}

engine::Prefab tilePrefab() {
    return {"Ground", [](engine::GameObject& o) { addTileLook(o, true); }};
}

// The returned lambda runs after this function has ended, so it captures size and color by value.
engine::Prefab obstaclePrefab(const std::string& name, Vec3 size, Color color) {
    return {name, [size, color](engine::GameObject& o) {
                o.tag = "Obstacle";
                engine::GameObject* look = o.world().createObject("Look", &o);
                // Puts the bottom of the look 0.3 below the root, whatever its height. The root
                // travels at y = 0.3, so the block rests on the tiles: a height of 0.8 gives a
                // centre at 0.1 and a span of -0.3 to 0.5, or 0 to 0.8 in the world.
                look->transform().setLocalPosition({0, size.y / 2 - 0.3f, 0});
                mesh(look, engine::meshes::roundedBox(size, 0.12f, 3), glossy(color));
                auto* box = o.addComponent<engine::BoxCollider>();
                // Slightly smaller than the look, so a near miss at the edge doesn't count as a
                // hit: 0.8 by 1.7 becomes 0.72 by 1.445. The height stays full.
                box->setSize({size.x * 0.9f, size.y, size.z * 0.85f});
                box->setCenter({0, size.y / 2 - 0.3f, 0});
                // A trigger reports the overlap without pushing the player; PlayerController
                // handles it in onTriggerEnter.
                box->setTrigger(true);
                o.addComponent<ObstacleController>();
            }};
}

engine::Prefab coinPrefab() {
    return {"Coin", [](engine::GameObject& o) {
                o.tag = "Item";
                engine::GameObject* look = o.world().createObject("Look", &o);
                // The turn is on the child, so the root that carries the collider and
                // ItemController keeps an unrotated frame.
                look->transform().setLocalEulerAngles({90, 0, 0});
                auto gold = glossy(palette::sun, 64);
                gold->emission = Color(0.18f, 0.12f, 0.0f, 1);
                mesh(look, engine::meshes::cylinder(0.3f, 0.1f, 28), gold);
                auto* box = o.addComponent<engine::SphereCollider>();
                box->setRadius(0.38f);
                box->setTrigger(true);
                o.addComponent<ItemController>();
            }};
}

// A burst of gold sparks where a coin is taken.
engine::Prefab sparklePrefab() {
    return {"CoinSparkle", [](engine::GameObject& o) {
                // Drawn once, on the first sparkle, and shared by later ones. It is white fading
                // to clear, so the colour comes from the particle's start colours.
                static engine::TexturePtr dot = [] {
                    engine::Image img(32, 32);
                    engine::fillShape(img, engine::Shape::circle({16, 16}, 16),
                                      engine::Paint::radial({16, 16}, 16, engine::Gradient(Color::white(), Color::white().withAlpha(0))));
                    return kit::textureFromImage(std::move(img), "lane-spark");
                }();
                auto* ps = o.addComponent<engine::ParticleSystem>();
                // It doesn't start by itself: whoever spawns the prefab has to play it. With no
                // steady rate and no loop, one play gives a single burst of 16 particles.
                ps->playOnAwake = false;
                ps->looping = false;
                ps->duration = 0.5f;
                ps->rateOverTime = 0;
                ps->bursts = {{0, 16}};
                ps->shape = engine::ParticleShape::Sphere;
                ps->startLifetime = {0.3f, 0.5f};
                ps->startSpeed = {2.0f, 4.0f};
                ps->startSize = {0.12f, 0.22f};
                ps->startColor = Color::hex(0xFFE28A);
                ps->startColorAlt = Color::hex(0xFFB23E);
                ps->drag = 2;
                ps->material = std::make_shared<engine::Material>();
                ps->material->blend = engine::BlendMode::Additive;
                ps->material->texture = dot;
                ps->sortingOrder = 50;
            }};
}

// Each Sound starts with its own count of 0, so the limit on overlapping copies applies to each
// effect separately.
Sound sound(engine::ClipPtr clip) { return Sound{std::move(clip), 0}; }

engine::Button* roundButton(engine::World& world, const std::string& name, engine::GameObject* parent, kit::Icon icon) {
    engine::Button* b = engine::createButton(world, name, parent, kit::roundButtonSprite());
    engine::ImageView* glyph = engine::createImage(world, "Icon", b->gameObject(), kit::iconSprite(icon));
    // The icon covers the button, so it must let taps through to it.
    glyph->raycastTarget = false;
    engine::rectOf(glyph)->stretch();
    return b;
}

}  // namespace

void buildLaneDodgerScene(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, {0, 13.5f, -9.5f}, {0, 0, 0.3f}, palette::sky);
    camera->fieldOfView = 50;
    kit::addKeyAndFillLights(world, {55, 35, 0}, 1.0f, {25, -50, 0}, 0.4f);
    engine::GameObject* target = world.createObject("CameraTarget");

    auto* soundObject = world.createObject("SoundManager");
    auto* source = soundObject->addComponent<engine::AudioSource>();
    // The source has no clip of its own; SoundManager plays its effects on it as one-shots.
    source->playOnAwake = false;
    auto* sm = soundObject->addComponent<SoundManager>();
    sm->audioSource = source->ref<engine::AudioSource>();
    sm->hitButton = sound(sounds::button());
    sm->hitItem = sound(sounds::item());
    sm->cameraRotate = sound(sounds::cameraTurn());
    sm->createGround = sound(sounds::tileRise());
    sm->scaleGround = sound(sounds::tileShrink());
    sm->playerHitObstacle = sound(sounds::hit());
    sm->click = sound(sounds::turnAround());
    sm->gameOver = sound(sounds::gameOver());
    world.createObject("ScoreManager")->addComponent<ScoreManager>();
    world.createObject("CoinManager")->addComponent<CoinManager>();

    engine::GameObject* row = world.createObject("Ground");
    engine::GameObject* first = world.createObject("FirstGround", row);
    // The tile is 0.5 thick, so a centre at -0.25 puts its top face at y = 0.
    first->transform().setPosition({0, -0.25f, 0});
    addTileLook(*first, true);

    engine::GameObject* playerObject = world.createObject("Player");
    // Half of the 0.6 cube, so it stands exactly on the tile's top face.
    playerObject->transform().setPosition({0, 0.3f, 0});
    mesh(playerObject, engine::meshes::roundedBox({0.6f, 0.6f, 0.6f}, 0.1f, 3), glossy(palette::coral, 64));
    auto* body = playerObject->addComponent<engine::Rigidbody>();
    // Kinematic, so gravity and collisions don't move the block and its position is left to code.
    body->setKinematic(true);
    body->setFreezeRotation(true);
    playerObject->addComponent<engine::BoxCollider>()->setSize({0.6f, 0.6f, 0.6f});
    auto* player = playerObject->addComponent<PlayerController>();
    // A mask with one bit per layer: 1u << 8 is 256, which leaves only the tiles' layer. Tiles
    // must keep kGroundLayer or the player's ground check won't see them.
    player->groundLayers = 1u << kGroundLayer;
    player->particle = sparklePrefab();

    auto* ground = world.createObject("GroundManager")->addComponent<GroundManager>();
    ground->firstGround = first->ref();
    ground->groundTemplate = tilePrefab();
    // The same shared materials that addTileLook uses, so an index here picks between the light
    // and the darker tile.
    ground->tileLooks = {tileLook(true), tileLook(false)};
    ground->parentObject = row->ref();
    player->groundManager = ground->ref<GroundManager>();

    engine::GameObject* lanes = world.createObject("ObstacleManager");
    lanes->tag = "ObstacleManager";
    // The height of 0.3 matches the offset built into obstaclePrefab; change one and the obstacles
    // float or sink.
    lanes->transform().setPosition({kLaneX, 0.3f, 0});
    auto* obstacles = world.createObject("ObstaclesManager")->addComponent<ObstaclesManager>();
    obstacles->groundManager = ground->ref<GroundManager>();
    obstacles->obstaclesManager = lanes->ref();
    // The coin sits in the same array as the three obstacles, so one manager receives them all;
    // their tags, "Obstacle" and "Item", tell them apart.
    obstacles->arrayObstacles = {obstaclePrefab("Block", {0.8f, 0.8f, 1.7f}, palette::ink),
                                 obstaclePrefab("Wall", {1.0f, 1.2f, 2.0f}, palette::berry),
                                 obstaclePrefab("Pillar", {0.7f, 1.5f, 1.3f}, Color::hex(0x4A5680)), coinPrefab()};

    auto* cam = camera->gameObject()->addComponent<CameraController>();
    cam->target = target->ref();
    cam->colors = {palette::sky, palette::mint, palette::lavender, palette::peach, palette::rose};
    cam->playerController = player->ref<PlayerController>();
    player->cameraController = cam->ref<CameraController>();

    // The screen: score, best and coins under the bar; after a run, the card and the mute switch.
    engine::TextView* score = kit::arcade::addScore(world, palette::ink);
    engine::Canvas* hud = engine::createCanvas(world, "Hud", 13);
    engine::TextView* best = kit::arcade::label(world, "BestScore", hud->gameObject(), "BEST 0", 50, palette::inkMuted);
    engine::rectOf(best)->place({0.5f, 1}, {0, -370}, {600, 70}, Vec2{0.5f, 1});
    engine::ImageView* coin = engine::createImage(world, "CoinIcon", hud->gameObject(), kit::arcade::pillSprite(palette::sun));
    coin->raycastTarget = false;
    engine::rectOf(coin)->place({1, 1}, {-200, -200}, {56, 56}, Vec2{0.5f, 0.5f});
    // The starting text is only a placeholder, replaced by CoinManager's count in
    // UIManager::update. The same goes for "BEST 0" above.
    engine::TextView* gold = kit::arcade::label(world, "Gold", hud->gameObject(), "100", 56, palette::ink);
    engine::rectOf(gold)->place({1, 1}, {-100, -200}, {140, 70}, Vec2{0.5f, 0.5f});
    kit::addHint(world, hud->gameObject(), "Tap to turn around", palette::ink);

    auto* ui = world.createObject("UIManager")->addComponent<UIManager>();
    ui->groundManager = ground->ref<GroundManager>();
    ui->cameraController = cam->ref<CameraController>();
    ui->score = score->ref<engine::TextView>();
    ui->bestScore = best->ref<engine::TextView>();
    ui->gold = gold->ref<engine::TextView>();
    // The ground and the camera were made before UIManager, so these links back can only be set
    // now.
    ground->UIManager = ui->ref<UIManager>();
    cam->UIManager = ui->ref<UIManager>();
    engine::Ref<UIManager> uiRef = ui->ref<UIManager>();
    kit::arcade::GameOverPanel* over = kit::arcade::addGameOver(
        world, [uiRef] { if (UIManager* u = uiRef.get()) u->ReplayButton(); },
        [uiRef] { if (UIManager* u = uiRef.get()) u->HomeBtn(); });
    ui->gameOverPanel = over->ref<kit::arcade::GameOverPanel>();
    // This is the whole game-over panel, not one button, so UIManager hides the card at start and
    // reveals it through the same field.
    ui->replayButton = over->panel;
    engine::Canvas* mutes = engine::createCanvas(world, "MuteButtons", 45);
    engine::Button* mute = roundButton(world, "MuteButton", mutes->gameObject(), kit::Icon::SoundOff);
    engine::Button* unmute = roundButton(world, "UnMuteButton", mutes->gameObject(), kit::Icon::SoundOn);
    // Both buttons share one place and one handler, because showMuteState shows only one at a
    // time: the crossed-out icon while muted, the other while sound is on.
    for (engine::Button* b : {mute, unmute}) {
        engine::rectOf(b)->place({0, 1}, {110, -260}, {140, 140}, Vec2{0.5f, 0.5f});
        kit::bind(b, ui, &UIManager::SoundClick);
    }
    ui->muteButton = mute->gameObject()->ref();
    ui->unMuteButton = unmute->gameObject()->ref();
    kit::addOverlay(world);
}

// Only describes the scene; build and paintIcon are stored as function pointers, so nothing is
// created until they are called.
engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 20;
    e.name = "Game Add 6";
    e.displayName = "Lane Dash";
    e.build = buildLaneDodgerScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_6
