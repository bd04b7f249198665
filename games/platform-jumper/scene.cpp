/*
 * Assembles the game's scene in code: backdrop, water, character, menu, score display, shop and
 * music. buildScene reads the saved record first and passes it down, so the skin, coins and owned
 * items are set as the objects are made. Tags decide what a contact with an object does, callbacks
 * carry shop and coin changes back to GameManager, and UIManager receives references to the panels
 * and texts it drives. Posts are not built up front: the pool gets a function that makes one when
 * asked. entry() describes the scene to the engine.
 */
#include "games/platform-jumper/scene.h"

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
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
#include "games/platform-jumper/art.h"
#include "games/platform-jumper/game_manager.h"
#include "games/platform-jumper/jumper.h"
#include "games/platform-jumper/ui.h"
#include "kit/arcade.h"
#include "kit/arcade_coins.h"
#include "kit/arcade_shop.h"
#include "kit/kit.h"

namespace Game_4 {
namespace {

using engine::Color;
using engine::Vec2;
namespace palette = engine::palette;
using engine::synth::ArcadeSound;
using engine::synth::arcadeSound;

// With the orthographic size of 5 set below, the view spans y from -5.6 to 4.4.
constexpr float kCameraY = -0.6f;
constexpr float kWaterY = -4.55f;

engine::GameObject* makePlatform(engine::World& world, engine::GameObject* parent) {
    engine::GameObject* p = world.createObject("Platform", parent);
    // One tag serves both colliders: PlayerController counts contacts with the solid plank and
    // scores on the trigger zone above it.
    p->tag = "Platform";
    auto* body = p->addComponent<engine::Rigidbody2D>();
    // Kinematic, so the post moves at the velocity PlatformScript sets and neither gravity nor a
    // landing pushes it down.
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* sprite = p->addComponent<engine::SpriteRenderer>();
    sprite->sprite = art::postSprite();
    sprite->sortingOrder = 2;
    auto* plank = p->addComponent<engine::BoxCollider2D>();
    plank->setSize({1.2f, 0.4f});
    // The plank reaches from 0.4 below the origin up to the origin itself, so a post's y is the
    // height the character stands at.
    plank->setOffset({0, -0.2f});
    auto* zone = p->addComponent<engine::BoxCollider2D>();
    zone->setSize({1.1f, 0.3f});
    // The zone covers 0 to 0.3 above the plank, and is 0.05 narrower at each end, so brushing the
    // plank's side from below doesn't score.
    zone->setOffset({0, 0.15f});
    zone->setTrigger(true);
    auto* script = p->addComponent<PlatformScript>();
    // Without this reference Move and Stop do nothing, and the post would stay where it was laid.
    script->body = body->ref<engine::Rigidbody2D>();
    engine::GameObject* coin = world.createObject("Coin", p);
    // A tag of its own keeps the coin apart from its parent post, since both are triggers the
    // character can enter.
    coin->tag = "Coin";
    coin->transform().setLocalPosition({0, 1.0f, -0.1f});
    auto* coinSprite = coin->addComponent<engine::SpriteRenderer>();
    coinSprite->sprite = kit::arcade::coinSprite();
    coin->transform().setLocalScale({0.42f, 0.42f, 1});
    coinSprite->sortingOrder = 5;
    auto* coinZone = coin->addComponent<engine::CircleCollider2D>();
    coinZone->setRadius(0.6f);
    coinZone->setTrigger(true);
    // PlatformScript::Reset shows or hides the coin through this reference each time the post is
    // laid.
    script->coinObj = coin->ref();
    return p;
}

void addBackdrop(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, {0, kCameraY, -10}, Color::hex(0xBFE3F7));
    camera->setOrthographic(true);
    camera->orthographicSize = 5;
    // Beside the column: the sky's fade, and the sea below the water line.
    constexpr float kSeaTop = (kWaterY + 0.2f - (kCameraY - 5)) / 10;
    // Band edges are fractions of the view's height from its bottom. The sea's top is (-4.35 +
    // 5.6) / 10 = 0.125, and the deep water's is (-4.71 + 5.6) / 10 = 0.089.
    constexpr float kDeepTop = (kWaterY - 0.16f - (kCameraY - 5)) / 10;
    kit::addBackdropBands(world, *camera,
                          {{"Sky Band", kSeaTop, 1.0f, Color::hex(0xFDF1DC), Color::hex(0x8FCDF2)},
                           {"Sea Band", kDeepTop, kSeaTop, Color::hex(0x3F8FD8)},
                           {"Deep Band", 0.0f, kDeepTop, Color::hex(0x2F74B8)}});
    // Clears depth alone, so the camera doesn't paint its background colour over the bands.
    camera->clearFlags = engine::ClearFlags::Depth;
    auto* bg = world.createObject("BackgroundController")->addComponent<BackgroundController>();
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* w = world.createObject("Water", camera->gameObject());
        // Positions are relative to the camera, hence the subtraction of kCameraY. The x is a
        // placeholder: BackgroundController sets it on each update, spacing five tiles over 12.8
        // units.
        w->transform().setLocalPosition({0, kWaterY - kCameraY - 0.2f, 10 - 0.1f});
        auto* r = w->addComponent<engine::SpriteRenderer>();
        r->sprite = art::waterSprite();
        // Drawn over posts (2), coins (5) and the character (6), so they sink behind the waves,
        // but under the sparkle (9).
        r->sortingOrder = 8;
        bg->waterTiles.push_back(w->ref());
    }
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* c = world.createObject("Cloud", camera->gameObject());
        // The three clouds hang at 3.4, 2.1 and 0.8 above the camera's centre, and the middle one
        // is larger, 0.9 against 0.7.
        c->transform().setLocalPosition({0, 3.4f - 1.3f * static_cast<float>(i), 12});
        const float s = 0.7f + 0.2f * static_cast<float>(i % 2);
        c->transform().setLocalScale({s, s, 1});
        auto* r = c->addComponent<engine::SpriteRenderer>();
        r->sprite = art::cloudSprite();
        r->sortingOrder = -5;
        bg->clouds.push_back(c->ref());
    }
    engine::GameObject* water = world.createObject("WaterTrigger");
    // This tag is what makes PlayerController end the run on contact.
    water->tag = "Enemy";
    // Deep enough that no fall steps over it in one physics step.
    water->transform().setPosition({0, kWaterY - 1.2f, 0});
    auto* box = water->addComponent<engine::BoxCollider2D>();
    // With its centre at -5.75 the box spans y from -6.75 to -4.75. Its top lies 0.2 under the
    // water line and below the lowest post top, at -4, so a standing character can't touch it.
    box->setSize({40, 2.0f});
    box->setTrigger(true);
}

void addPlayer(engine::World& world, int skin) {
    engine::GameObject* p = world.createObject("Player");
    p->tag = "Player";
    // Starts in the air above the first post, which LevelController lays at the same x with its
    // top between -1.5 and -4.
    p->transform().setPosition({kPlayerX, 2, 0});
    auto* body = p->addComponent<engine::Rigidbody2D>();
    body->setGravityScale(2.5f);
    // Landing on a plank's edge would otherwise tip the box over.
    body->setFreezeRotation(true);
    // Mass and gravity scale work together with LevelController's force of 50 to 95: changing one
    // of them alters how high and how far a hop goes.
    body->setMass(0.125f);
    auto* box = p->addComponent<engine::BoxCollider2D>();
    box->setSize({0.56f, 0.62f});
    // Half the height of 0.62, so the box's bottom is at the object's origin, where the feet are.
    box->setOffset({0, 0.31f});
    // The holder sits at the feet, so a squash keeps them on the plank; the skin stands on it.
    engine::GameObject* holder = world.createObject("SpriteHolder", p);
    engine::GameObject* look = world.createObject("Skin", holder);
    // The centre goes up by 0.4, half of the 0.8 height, less 0.0375, which makes 0.3625.
    look->transform().setLocalPosition({0, 0.8f * 0.5f - 0.8f * 6.0f / 128.0f, 0});
    auto* sprite = look->addComponent<engine::SpriteRenderer>();
    sprite->sprite = art::skinSprite(skin);
    sprite->sortingOrder = 6;
    auto* pc = p->addComponent<PlayerController>();
    pc->body = body->ref<engine::Rigidbody2D>();
    pc->spriteHolder = holder->ref();
    pc->jump = arcadeSound(ArcadeSound::Jump);
    pc->coinCollect = arcadeSound(ArcadeSound::Coin);
    pc->dead = arcadeSound(ArcadeSound::Hit);
    pc->land = arcadeSound(ArcadeSound::Blip, 6);
    pc->thud = arcadeSound(ArcadeSound::Land);
    engine::World* w = &world;
    // PlayerController calls this for a collected coin and for the splash at the end of a run. The
    // Sparkle component removes the object when its life is over, so nothing needs to keep track
    // of it.
    pc->sparkleAt = [w](Vec2 at) {
        engine::GameObject* s = w->createObject("Sparkle");
        s->transform().setPosition({at.x, at.y, -0.5f});
        auto* r = s->addComponent<engine::SpriteRenderer>();
        r->sprite = art::sparkleSprite();
        r->sortingOrder = 9;
        s->addComponent<Sparkle>();
    };
}

engine::Button* pillButton(engine::World& world, const std::string& name, engine::GameObject* parent, Color color,
                           const std::string& text) {
    engine::Button* b = engine::createButton(world, name, parent, kit::arcade::pillSprite(color));
    // Sliced drawing keeps the pill's rounded ends in shape at whatever width the caller gives the
    // button.
    b->getComponent<engine::ImageView>()->type = engine::ImageView::Type::Sliced;
    engine::rectOf(kit::arcade::label(world, "Text", b->gameObject(), text, 64, palette::inkLight))->stretch({0, 6}, {0, 0});
    return b;
}

engine::Button* roundButton(engine::World& world, const std::string& name, engine::GameObject* parent, kit::Icon icon) {
    engine::Button* b = engine::createButton(world, name, parent, kit::roundButtonSprite());
    engine::ImageView* glyph = engine::createImage(world, "Icon", b->gameObject(), kit::iconSprite(icon));
    // The glyph lies over the button, so it must let touches through to it.
    glyph->raycastTarget = false;
    // Inset by 26 on each side: a 140-wide button leaves 88 for the glyph.
    engine::rectOf(glyph)->stretch({26, 26}, {-26, -26});
    return b;
}

void addScreens(engine::World& world, const GameData& gm) {
    auto* ui = world.createObject("UIManager")->addComponent<UIManager>();
    // Button callbacks hold this reference instead of a bare pointer and do nothing once the
    // UIManager is gone.
    engine::Ref<UIManager> self = ui->ref<UIManager>();
    ui->btnClick = arcadeSound(ArcadeSound::Blip, 4);

    // Main menu: a card over the scene.
    engine::Canvas* menuCanvas = engine::createCanvas(world, "MainMenu", 10);
    engine::ImageView* card = engine::createImage(world, "Card", menuCanvas->gameObject(), kit::arcade::panelSprite());
    card->type = engine::ImageView::Type::Sliced;
    engine::rectOf(card)->place({0.5f, 0.5f}, {0, 150}, {880, 960});
    engine::GameObject* c = card->gameObject();
    engine::rectOf(kit::arcade::label(world, "Title", c, "Hop & Shop", 110, palette::ink))->place({0.5f, 1}, {0, -110}, {820, 130});
    engine::ImageView* skin = engine::createImage(world, "Skin", c, art::skinSprite(gm.selectedSkin));
    skin->raycastTarget = false;
    skin->preserveAspect = true;
    engine::rectOf(skin)->place({0.5f, 1}, {0, -295}, {200, 200});
    engine::TextView* best = kit::arcade::label(world, "BestScore", c, "BEST 0", 58, palette::inkMuted);
    engine::rectOf(best)->place({0.5f, 1}, {0, -510}, {700, 76});
    engine::Button* play = pillButton(world, "PlayBtn", c, palette::teal, "PLAY");
    engine::rectOf(play)->place({0.5f, 0}, {0, 230}, {560, 160}, Vec2{0.5f, 0});
    play->onClick.addListener([self] { if (UIManager* u = self.get()) u->PlayBtn(); });
    engine::Button* shopBtn = pillButton(world, "ShopBtn", c, palette::sun, "SHOP");
    // The lower row spans x from -300 to 0 for the shop, 30 to 170 for sound and 190 to 330 for
    // home. Its top is at 200, which leaves 30 below the play button.
    engine::rectOf(shopBtn)->place({0.5f, 0}, {-150, 60}, {300, 140}, Vec2{0.5f, 0});
    // The ShopManager is created further down, so it is looked up at the click rather than
    // captured here.
    shopBtn->onClick.addListener([] { if (ShopManager* s = ShopManager::instance) s->OpenShop(); });
    engine::Button* sound = roundButton(world, "SoundBtn", c, kit::Icon::SoundOn);
    engine::rectOf(sound)->place({0.5f, 0}, {100, 60}, {140, 140}, Vec2{0.5f, 0});
    sound->onClick.addListener([self] { if (UIManager* u = self.get()) u->SounBtn(); });
    engine::Button* home = roundButton(world, "HomeBtn", c, kit::Icon::Home);
    engine::rectOf(home)->place({0.5f, 0}, {260, 60}, {140, 140}, Vec2{0.5f, 0});
    home->onClick.addListener([self] { if (UIManager* u = self.get()) u->HomeBtn(); });
    kit::addHint(world, menuCanvas->gameObject(), "Hold to charge, let go to hop", palette::inkLight);

    // Playing: the score, the run's coins, pause.
    engine::TextView* score = kit::arcade::addScore(world, palette::ink);
    // The score's parent is the root of the in-game display. The coin strip is added under it, so
    // that hiding this one object hides both.
    engine::GameObject* hud = score->gameObject()->parent();
    engine::ImageView* strip = engine::createImage(world, "RunCoins", hud, kit::arcade::pillSprite(palette::surface));
    strip->type = engine::ImageView::Type::Sliced;
    strip->raycastTarget = false;
    engine::rectOf(strip)->place({1, 1}, {-40, -200}, {260, 120}, Vec2{1, 1});
    engine::ImageView* coinIcon = engine::createImage(world, "CoinIcon", strip->gameObject(), kit::arcade::coinSprite());
    coinIcon->raycastTarget = false;
    engine::rectOf(coinIcon)->place({0, 0.5f}, {24, 2}, {84, 84}, Vec2{0, 0.5f});
    engine::TextView* runCoins = kit::arcade::label(world, "CoinText", strip->gameObject(), "0", 60, palette::ink);
    engine::rectOf(runCoins)->place({1, 0.5f}, {-30, 2}, {130, 90}, Vec2{1, 0.5f});
    hud->setActive(false);

    engine::Ref<UIManager> owner = self;
    kit::arcade::GameOverPanel* over = kit::arcade::addGameOver(
        world, [owner] { if (UIManager* u = owner.get()) u->RestartBtn(); },
        [owner] { if (UIManager* u = owner.get()) u->HomeBtn(); });
    if (engine::TextView* t = over->scoreText.get()) t->fontSize = 110;
    kit::arcade::addPause(world, [owner] { if (UIManager* u = owner.get()) u->HomeBtn(); });
    // Found by name and allowed to be absent, so a null is handled both here and where UIManager
    // gets its reference.
    engine::GameObject* pause = world.find("ArcadePause");
    if (pause) pause->setActive(false);

    // Coins owned and the shop.
    kit::arcade::CoinCounter* coins = kit::arcade::addCoinCounter(world, gm.coins);
    // The counter's total is copied to GameManager, because Save writes GameManager's value and
    // not the counter's.
    coins->onChanged = [](int total) {
        if (GameManager* g = GameManager::instance) g->coins = total;
    };
    std::vector<kit::arcade::ShopItem> items;
    // An item's place in the list is also its skin number, which the callbacks below rely on. The
    // size check makes skins beyond the record's list count as locked.
    for (int i = 0; i < art::kSkins; ++i)
        items.push_back({art::skinLook(i).name, art::skinLook(i).cost, art::skinSprite(i),
                         static_cast<size_t>(i) < gm.skinUnlocked.size() && gm.skinUnlocked[static_cast<size_t>(i)]});
    kit::arcade::ShopPage* shop = kit::arcade::addShopPage(world, std::move(items), gm.selectedSkin, coins, palette::teal);
    shop->onBought = [](int i) {
        // The index is not checked here: the list has kSkinCount entries, so that constant and
        // art::kSkins must stay equal.
        if (GameManager* g = GameManager::instance) g->skinUnlocked[static_cast<size_t>(i)] = true;
    };
    shop->onSelected = [](int i) {
        GameManager* g = GameManager::instance;
        if (!g) return;
        g->selectedSkin = i;
        // Saved as soon as the choice is made; the menu's picture is then refreshed from the new
        // selection.
        g->Save();
        if (UIManager* u = UIManager::instance) u->showSkin();
    };
    shop->onRefused = [](int) { engine::logInfo("Require More Coins"); };
    auto* shopManager = world.createObject("ShopManager")->addComponent<ShopManager>();
    shopManager->shop = shop->ref<kit::arcade::ShopPage>();

    // UIManager was created first, since the callbacks needed it; now that the screens exist, it
    // gets its references to them.
    ui->mainMenuPanel = menuCanvas->gameObject()->ref();
    ui->gameMenuPanel = hud->ref();
    ui->pauseCanvas = pause ? pause->ref() : engine::Ref<engine::GameObject>{};
    ui->gameOverPanel = over->ref<kit::arcade::GameOverPanel>();
    ui->inGameScore = score->ref<engine::TextView>();
    ui->inGameCoinText = runCoins->ref<engine::TextView>();
    ui->menuBest = best->ref<engine::TextView>();
    // Relies on roundButton naming its glyph "Icon". The result isn't checked, so renaming the
    // glyph there would break this line.
    ui->soundBtnImg = sound->gameObject()->find("Icon")->getComponent<engine::ImageView>()->ref<engine::ImageView>();
    ui->menuSkin = skin->ref<engine::ImageView>();
    ui->coins = coins->ref<kit::arcade::CoinCounter>();

    engine::GameObject* music = world.createObject("BackgroundMusic");
    auto* source = music->addComponent<engine::AudioSource>();
    source->clip = engine::synth::musicLoop(engine::synth::MusicLoop::Arcade);
    source->volume = 0.35f;
    source->loop = true;
    // The source doesn't start by itself; UIManager is handed it below.
    source->playOnAwake = false;
    ui->music = source->ref<engine::AudioSource>();
}

}  // namespace

void buildScene(engine::World& world) {
    // The scene is built from the record as saved (the defaults for a first start); the
    // manager, awake, brings every screen in line with what it read (UIManager::start).
    const std::optional<GameData> saved = GameManager::stored();
    // The same test as in GameManager::InitializeVariables, so the screens and the manager agree
    // on whether the saved values or the defaults apply.
    const GameData look = saved && !saved->isGameStartedFirstTime ? *saved : GameData{};
    kit::arcade::addSession(world, look.isMusicOn);
    world.createObject("GameManager")->addComponent<GameManager>();

    addBackdrop(world);
    engine::GameObject* level = world.createObject("Level");
    engine::World* w = &world;
    engine::Ref<engine::GameObject> levelRef = level->ref();
    auto* pool = world.createObject("ObjectPooling")->addComponent<ObjectPooling>();
    // Runs later, when the pool is first asked for a post from LevelController::start. It must be
    // set by then, and it builds the posts under the Level object.
    pool->platform = [w, levelRef] { return makePlatform(*w, levelRef.get()); };
    world.createObject("LevelController")->addComponent<LevelController>();
    addPlayer(world, look.selectedSkin);
    addScreens(world, look);
    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 18;
    e.name = kSceneName;
    e.displayName = "Hop & Shop";
    // Building and icon painting are passed as functions, so calling entry() creates no objects
    // and draws nothing.
    e.build = buildScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_4
