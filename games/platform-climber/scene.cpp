/*
 * Builds the whole Sky Climber scene in code: session, manager, physics rules, backdrop, pools,
 * player and menu. Platforms and score effects are not made here directly; the pool gets functions
 * that build them under the Level object. Small builders assemble each kind of object and hand its
 * component references to the controllers that drive it. The scene is built afresh on each load,
 * so what must outlast a run lives in the saved record or in static members.
 */
#include "games/platform-climber/scene.h"

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "games/platform-climber/art.h"
#include "games/platform-climber/climber.h"
#include "games/platform-climber/game_manager.h"
#include "games/platform-climber/game_menu.h"
#include "kit/arcade.h"
#include "kit/kit.h"

namespace Game_3 {
namespace {

using engine::Color;
using engine::Vec2;
namespace palette = engine::palette;
using engine::synth::ArcadeSound;
using engine::synth::arcadeSound;

// Shared by the spawner and the player's starting height, so the climber begins on the first
// platform wherever this is moved.
constexpr float kStartY = -3.5f;  // the lowest starting platform

// Builds one enemy as an inactive child of its platform. The collider and body sit on the parent
// object and the sprite on a child, so the controller can handle the look apart from the body.
// kind must be 0, 1 or 2, as it indexes the three speeds: kind 1 moves at 1.5.
engine::GameObject* makeEnemy(engine::World& world, engine::GameObject* platform, int kind) {
    engine::GameObject* e = world.createObject("Enemy" + std::to_string(kind), platform);
    e->tag = "Enemy";
    e->layer = kEnemyLayer;
    auto* body = e->addComponent<engine::Rigidbody2D>();
    // A kinematic body is not pulled down by gravity or pushed by contacts, so its motion is left
    // to code.
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* c = e->addComponent<engine::CircleCollider2D>();
    c->setRadius(0.24f);
    // A trigger reports an overlap without blocking the player.
    c->setTrigger(true);
    engine::GameObject* look = world.createObject("Look", e);
    auto* sprite = look->addComponent<engine::SpriteRenderer>();
    sprite->sprite = art::enemySprite(kind);
    sprite->sortingOrder = 4;
    auto* ec = e->addComponent<EnemyController>();
    constexpr float kSpeeds[] = {1.0f, 1.5f, 2.0f};
    ec->speed = kSpeeds[kind];
    ec->body = body->ref<engine::Rigidbody2D>();
    ec->look = look->ref();
    e->setActive(false);
    return e;
}

// Builds a platform with two colliders, one to stand on and one to notice an arrival, plus the
// three enemies it can show. They start hidden, so a platform fresh from here is empty until
// something activates one.
engine::GameObject* makePlatform(engine::World& world, engine::GameObject* parent) {
    engine::GameObject* p = world.createObject("Platform", parent);
    p->tag = "Platform";
    p->layer = kPlatformLayer;
    auto* sprite = p->addComponent<engine::SpriteRenderer>();
    sprite->sprite = art::platformSprite();
    sprite->sortingOrder = 2;
    auto* solid = p->addComponent<engine::BoxCollider2D>();
    solid->setSize({5.1f, 0.4f});
    // The solid box reaches 0.2 above the centre. This zone spans 0.22 to 0.62, just over the
    // surface, so a climber standing there overlaps it without the zone holding anything up.
    auto* zone = p->addComponent<engine::BoxCollider2D>();
    zone->setSize({5.1f, 0.4f});
    zone->setOffset({0, 0.42f});
    zone->setTrigger(true);
    auto* pc = p->addComponent<PlatformController>();
    pc->sprites.push_back(sprite->ref<engine::SpriteRenderer>());
    // The loop index is both the enemy's kind and its slot, so the controller can pick a kind by
    // its position in the array.
    for (int k = 0; k < 3; ++k) pc->enemies[static_cast<size_t>(k)] = makeEnemy(world, p, k)->ref();
    return p;
}

engine::GameObject* makeScoreEffect(engine::World& world, engine::GameObject* parent) {
    engine::GameObject* fx = world.createObject("ScoreEffect", parent);
    auto* sprite = fx->addComponent<engine::SpriteRenderer>();
    sprite->sprite = art::burstSprite();
    sprite->sortingOrder = 8;
    fx->addComponent<DeactivateObject>();
    return fx;
}

engine::Camera* addBackdrop(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, {0, 0, -10}, Color::hex(0xBFE3F7));
    camera->setOrthographic(true);
    camera->orthographicSize = 5;
    kit::addBackdropBands(world, *camera, {{"Sky Band", 0.0f, 1.0f, Color::hex(0xF6E7D8), Color::hex(0x9ED2F2)}});
    // Clearing only depth keeps the colour already drawn, so the bands are not painted over by the
    // camera's own background.
    camera->clearFlags = engine::ClearFlags::Depth;
    // Clouds drift with the view, behind the climb.
    const Vec2 clouds[] = {{-1.6f, 3.4f}, {1.9f, 0.8f}, {-0.6f, -1.9f}};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* cloud = world.createObject("Cloud", camera->gameObject());
        // The clouds are children of the camera, which sits at z -10; a local z of 10 puts them
        // back on the plane z 0.
        cloud->transform().setLocalPosition({clouds[i].x, clouds[i].y, 10});
        // The scales come out as 0.8, 1.05 and 0.8.
        const float s = 0.8f + 0.25f * static_cast<float>(i % 2);
        cloud->transform().setLocalScale({s, s, 1});
        auto* r = cloud->addComponent<engine::SpriteRenderer>();
        r->sprite = art::cloudSprite();
        r->sortingOrder = -5;
        auto* move = cloud->addComponent<CloudMove>();
        // Speeds are 0.18, 0.25 and 0.32, and the middle cloud drifts left while the others go
        // right, so they don't move as one sheet.
        move->speed = 0.18f + 0.07f * static_cast<float>(i);
        move->direction = {i % 2 == 0 ? 1.0f : -1.0f, 0};
    }
    camera->gameObject()->addComponent<CameraFollow>();
    return camera;
}

void addPlayer(engine::World& world) {
    engine::GameObject* p = world.createObject("Player");
    p->tag = "Player";
    p->layer = kPlayerLayer;
    // The platform's half height is 0.2 and the player's is 0.36, so the centre starts at -2.94
    // with the feet exactly on the surface. Change either collider's height and this sum must
    // follow.
    p->transform().setPosition({0, kStartY + 0.2f + 0.36f, 0});
    auto* body = p->addComponent<engine::Rigidbody2D>();
    body->setGravityScale(1.5f);
    // Without this, a knock at a platform's edge could tip the box over.
    body->setFreezeRotation(true);
    body->setMass(1);
    p->addComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.72f});
    // The picture is a child, so it can be turned or squashed without changing the collider.
    engine::GameObject* look = world.createObject("Sprite", p);
    look->transform().setLocalPosition({0, 0.03f, 0});
    auto* sprite = look->addComponent<engine::SpriteRenderer>();
    sprite->sprite = art::climberSprite();
    sprite->sortingOrder = 6;
    auto* pc = p->addComponent<PlayerController>();
    pc->body = body->ref<engine::Rigidbody2D>();
    pc->spriteHolder = look->ref();
    pc->jumpSound = arcadeSound(ArcadeSound::Jump);
    pc->landSound = arcadeSound(ArcadeSound::Land);
    pc->gameOverSound = arcadeSound(ArcadeSound::GameOver);
}

engine::Button* pillButton(engine::World& world, const std::string& name, engine::GameObject* parent, Color color,
                           const std::string& text) {
    engine::Button* b = engine::createButton(world, name, parent, kit::arcade::pillSprite(color));
    b->getComponent<engine::ImageView>()->type = engine::ImageView::Type::Sliced;
    // The label's lower edge is raised by 6, which lifts the centred text by 3.
    engine::rectOf(kit::arcade::label(world, "Text", b->gameObject(), text, 64, palette::inkLight))->stretch({0, 6}, {0, 0});
    return b;
}

engine::Button* roundButton(engine::World& world, const std::string& name, engine::GameObject* parent, kit::Icon icon) {
    engine::Button* b = engine::createButton(world, name, parent, kit::roundButtonSprite());
    engine::ImageView* glyph = engine::createImage(world, "Icon", b->gameObject(), kit::iconSprite(icon));
    // The icon lies over the button, so it must let taps through to it.
    glyph->raycastTarget = false;
    // An inset of 26 on each side leaves an 88 unit icon in the 140 unit buttons of the menu.
    engine::rectOf(glyph)->stretch({26, 26}, {-26, -26});
    return b;
}

void addMenu(engine::World& world) {
    auto* menu = world.createObject("GameMenu")->addComponent<GameMenu>();
    // The button callbacks hold this reference and check it on each press, so a press after the
    // menu is gone does nothing.
    engine::Ref<GameMenu> self = menu->ref<GameMenu>();
    menu->buttonSound = arcadeSound(ArcadeSound::Blip, 4);

    engine::Canvas* canvas = engine::createCanvas(world, "MenuCanvas", 10);
    engine::ImageView* card = engine::createImage(world, "GamePanel", canvas->gameObject(), kit::arcade::panelSprite());
    card->type = engine::ImageView::Type::Sliced;
    engine::rectOf(card)->place({0.5f, 0.5f}, {0, 250}, {880, 940});
    engine::GameObject* c = card->gameObject();
    engine::rectOf(kit::arcade::label(world, "Title", c, "Sky Climber", 104, palette::ink))->place({0.5f, 1}, {0, -110}, {820, 130});
    engine::TextView* bestText = kit::arcade::label(world, "BestText", c, "Best", 52, palette::inkMuted);
    engine::rectOf(bestText)->place({0.5f, 1}, {0, -245}, {600, 70});
    engine::TextView* best = kit::arcade::label(world, "BestScore", c, "0", 110, palette::ink);
    engine::rectOf(best)->place({0.5f, 1}, {0, -335}, {600, 130});
    engine::ImageView* medal = engine::createImage(world, "Medal", c, art::burstSprite());
    medal->raycastTarget = false;
    engine::rectOf(medal)->place({0.5f, 1}, {-170, -462}, {110, 110});
    engine::TextView* last = kit::arcade::label(world, "LastRun", c, "", 54, palette::inkMuted);
    engine::rectOf(last)->place({0.5f, 1}, {30, -462}, {420, 80});
    engine::Button* play = pillButton(world, "PlayBtn", c, palette::teal, "PLAY");
    engine::rectOf(play)->place({0.5f, 0}, {0, 210}, {560, 170}, Vec2{0.5f, 0});
    play->onClick.addListener([self] { if (GameMenu* m = self.get()) m->PlayBtn(); });
    struct Round {
        const char* name;
        kit::Icon icon;
        float x;
        void (GameMenu::*press)();
    } rounds[] = {{"HomeBtn", kit::Icon::Home, -110, &GameMenu::HomeBtn},
                  {"SoundBtn", kit::Icon::SoundOn, 110, &GameMenu::SoundBtn}};
    for (const Round& r : rounds) {
        engine::Button* b = roundButton(world, r.name, c, r.icon);
        engine::rectOf(b)->place({0.5f, 0}, {r.x, 50}, {140, 140}, Vec2{0.5f, 0});
        // The member pointer is copied out because the rounds table ends with this function, while
        // the listener lives on with the button.
        auto press = r.press;
        b->onClick.addListener([self, press] { if (GameMenu* m = self.get()) (m->*press)(); });
        if (r.icon == kit::Icon::SoundOn)
            menu->soundIcon = b->gameObject()->find("Icon")->getComponent<engine::ImageView>()->ref<engine::ImageView>();
    }
    kit::addHint(world, canvas->gameObject(), "Tap to jump, hold to jump higher", palette::inkMuted);

    engine::TextView* score = kit::arcade::addScore(world, palette::ink);
    // Hidden until PlayBtn() turns it on.
    score->gameObject()->setActive(false);

    // The panel reference is the whole canvas, not just the card, so Play hides the hint along
    // with it.
    menu->gamePanel = canvas->gameObject()->ref();
    menu->bestText = bestText->ref<engine::TextView>();
    menu->bestScore = best->ref<engine::TextView>();
    menu->scoreText = score->ref<engine::TextView>();
    menu->lastRunText = last->ref<engine::TextView>();
    menu->medal = medal->ref<engine::ImageView>();

    engine::GameObject* music = world.createObject("BackgroundMusic");
    auto* source = music->addComponent<engine::AudioSource>();
    source->clip = engine::synth::musicLoop(engine::synth::MusicLoop::Calm);
    source->volume = 0.4f;
    source->loop = true;
    // GameMenu::update() keeps the music going through keepMusic(), so the source must not start
    // by itself.
    source->playOnAwake = false;
    menu->music = source->ref<engine::AudioSource>();
}

}  // namespace

void buildScene(engine::World& world) {
    const auto saved = GameManager::stored();
    // The session is made before the manager wakes, so the switch is read straight from the file.
    // Sound is off only when a record exists, is past its first start and has music off.
    kit::arcade::Session* session = kit::arcade::addSession(world, !saved || saved->isGameStartedFirstTime || saved->isMusicOn);
    // A score of 9 earns no medal, 10 the first, 25 the second and 40 the third.
    session->medalFrom = {10, 25, 40};
    // The manager is created ahead of the menu, whose start() reads the best score from it.
    world.createObject("GameManager")->addComponent<GameManager>();

    auto& physics = world.system<engine::Physics2D>();
    physics.ignoreLayerCollision(kPassLayer, kPlatformLayer);
    // Enemies are made as children of platforms and would otherwise keep meeting the one they
    // belong to.
    physics.ignoreLayerCollision(kEnemyLayer, kPlatformLayer);
    physics.queriesHitTriggers = false;  // the feet look for platforms, not score zones

    addBackdrop(world);
    engine::GameObject* level = world.createObject("Level");
    engine::World* w = &world;
    engine::Ref<engine::GameObject> levelRef = level->ref();
    auto* pool = world.createObject("ObjectPooling")->addComponent<ObjectPooling>();
    // The pool calls these later, after this function has returned, so they capture the world
    // pointer and the level reference by value.
    pool->makePlatform = [w, levelRef] { return makePlatform(*w, levelRef.get()); };
    pool->makeScoreEffect = [w, levelRef] { return makeScoreEffect(*w, levelRef.get()); };
    auto* spawner = world.createObject("PlatformSpawner")->addComponent<PlatformSpawner>();
    spawner->startingY = kStartY;
    addPlayer(world);
    addMenu(world);
    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 17;
    // The game-over reload asks for the scene by this same constant, so the two can't drift apart.
    e.name = kSceneName;
    e.displayName = "Sky Climber";
    e.build = buildScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_3
