/*
 * Builds the game's two scenes in code, a menu and the round itself, and describes both to the
 * scene table. Each builder creates its objects, attaches components and then joins them by
 * references and callbacks. In the round, pooled animal blocks start in three lanes above the
 * view, pass a detector strip at the grass and a second strip below the screen, and can be tapped
 * on the way. What passes from menu to round goes through the saved record and GameManager, so the
 * sound setting must be on disk before the play scene is built.
 */
#include "games/falling-animals/scene.h"

#include "engine/art/font.h"
#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/save_record.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "games/falling-animals/art.h"
#include "games/falling-animals/boxes.h"
#include "games/falling-animals/GameManager.h"
#include "games/falling-animals/play.h"
#include "kit/arcade.h"
#include "kit/kit.h"
#include "kit/store_page.h"

namespace Game_1 {
namespace {

using engine::Color;
using engine::Vec2;
namespace palette = engine::palette;

// Used both as the blocks' layer number and, shifted, as the tap ray's mask: 1 << 8 is 256.
constexpr int kBlockLayer = 8;
// With a half height of 5 the view runs from y = -0.6 to y = 9.4.
constexpr float kCameraY = 4.4f;   // y = 0 sits just above the bottom edge
constexpr float kLineY = 0.9f;     // the bottom line, the top of the grass
// Blocks enter below the bar and the pause button (a tap above them lands on the UI): the
// view is 10 units for the 1920-pixel reference height, and a block is 1.4 units.
constexpr float kSpawnY = kCameraY + 5 - kit::arcade::kPauseBottom / 192.0f - 0.75f;

// The music switch as saved, for the menu's icon before the manager wakes (a missing or
// damaged file reads as on, as a first start does).
bool storedMusicOn() {
    auto record = engine::saves::load(GameManager::savePath(), GameData{}.toRecord());
    auto data = record ? GameData::fromRecord(*record) : std::nullopt;
    // The first-start flag outranks the stored switch: while it is set the answer is on, whatever
    // isMusicOn says.
    return !data || data->isGameStartedFirstTime || data->isMusicOn;
}

// Both builders call this, so either scene has a manager even when it is opened directly.
engine::GameObject* addManager(engine::World& world) {
    engine::GameObject* o = world.createObject("GameManager");
    o->addComponent<GameManager>();
    return o;
}

void addBackdrop(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, {0, kCameraY, -10}, Color::hex(0xDCEFF8));
    camera->setOrthographic(true);
    camera->orthographicSize = 5;
    // Beside a portrait column in a wide window only the clears show: the sky's fade and the
    // grass continue there at the height where the grass meets the column's edge (the column
    // is always 9:16 when there is room beside it).
    constexpr float kGrassTop = 0.149f;  // of the screen, from the bottom
    // The grass line at y = 0.9 is 1.5 units above the view's bottom at -0.6, or 0.15 of its 10
    // units. kGrassTop follows from that, so a change to kLineY or kCameraY needs a new value
    // there.
    kit::addBackdropBands(world, *camera,
                          {{"Sky Band", kGrassTop, 1.0f, Color::hex(0xEFF1EB), Color::hex(0xC2E4F5)},
                           {"Grass Band", 0.0f, kGrassTop, Color::hex(0x8CCB8E)}});
    // Depth only from here on: clearing colour as well would paint over the bands.
    camera->clearFlags = engine::ClearFlags::Depth;
    engine::GameObject* sky = world.createObject("Sky");
    sky->transform().setPosition({0, kCameraY, 1});
    sky->transform().setLocalScale({12, 1.1f, 1});
    auto* skySprite = sky->addComponent<engine::SpriteRenderer>();
    skySprite->sprite = art::skySprite();
    skySprite->sortingOrder = -10;
    engine::GameObject* grass = world.createObject("Grass");
    grass->transform().setPosition({0, kLineY - 1.05f, 0});
    grass->transform().setLocalScale({4, 1, 1});
    auto* g = grass->addComponent<engine::SpriteRenderer>();
    g->sprite = art::grassSprite();
    // Drawn in front of the blocks, which keep the default order, so they sink behind the grass
    // instead of sliding over it.
    g->sortingOrder = 10;
}

// Pairs a name with a function that dresses an empty object as the given animal. The function runs
// later, when the pool makes an instance, so it captures `kind` by value.
engine::Prefab animalPrefab(int kind) {
    return {kKindTable[static_cast<size_t>(kind)].tag, [kind](engine::GameObject& o) {
                // The same table string that GUIManager matches against currentBox;
                // PlayerController compares this tag with currentBox to tell a point from a loss.
                o.tag = kKindTable[static_cast<size_t>(kind)].tag;
                o.layer = kBlockLayer;
                auto* sprite = o.addComponent<engine::SpriteRenderer>();
                sprite->sprite = art::animalSprite(kind);
                auto* body = o.addComponent<engine::Rigidbody2D>();
                // World gravity does not move a block, so its fall has to be driven from code.
                // Frozen rotation keeps the box upright and in line with its picture when blocks
                // touch.
                body->setGravityScale(0);
                body->setFreezeRotation(true);
                // The tap ray needs this collider: its 1.4 units are the whole area that counts as
                // a hit.
                o.addComponent<engine::BoxCollider2D>()->setSize({1.4f, 1.4f});
                o.addComponent<BoxController>();
            }};
}

// Makes a thin invisible strip that reports overlaps without stopping anything. At 60 units it is
// far wider than the lanes, so no block can fall past its ends; at y = 0.9 it covers 0.8 to 1.0.
engine::GameObject* trigger(engine::World& world, const std::string& name, const std::string& tag, float y) {
    engine::GameObject* o = world.createObject(name);
    o->tag = tag;
    o->transform().setPosition({0, y, 0});
    auto* box = o->addComponent<engine::BoxCollider2D>();
    box->setSize({60, 0.2f});
    box->setTrigger(true);
    return o;
}

}  // namespace

void buildMenuScene(engine::World& world) {
    kit::arcade::Session* session = kit::arcade::addSession(world, storedMusicOn());
    // Looks the manager up when the switch is pressed, not now. Saving at once matters because
    // buildPlayScene reads the switch back from the file through storedMusicOn.
    session->onSoundChanged = [](bool on) {
        if (GameManager* gm = GameManager::singleton.get()) {
            gm->isMusicOn = on;
            gm->Save();
        }
    };
    addManager(world);
    kit::addMainCamera(world, {0, 0, -10}, palette::backgroundBottom)->setOrthographic(true);
    int best = 0;
    // Read from the file, since the manager added above may not have loaded its data yet. A failed
    // load leaves the best at 0.
    if (auto data = kit::arcade::loadRecord<GameData>(GameManager::savePath())) best = data->hiScore;
    kit::arcade::MenuSpec spec;
    spec.title = "Animal Drop";
    spec.art = art::menuPicture();
    spec.accent = palette::teal;
    spec.backgroundTop = Color::hex(0xDCEFF8);
    spec.backgroundBottom = palette::backgroundBottom;
    spec.bestScore = best;
    // The callbacks outlive this function, so they copy a pointer to the world.
    engine::World* w = &world;
    spec.onPlay = [w] {
        kit::arcade::playEffect(engine::synth::arcadeSound(engine::synth::ArcadeSound::Coin));
        w->loadScene(kPlaySceneName);
    };
    kit::arcade::MenuPage page = kit::arcade::addMenuPage(world, spec);
    // Rate, leaderboard, like and quit, two by two under the sound switch.
    struct Extra {
        const char* name;
        const char* text;
        Color color;
        std::function<void()> press;
    };
    const Extra extras[] = {{"RateBtn", "RATE", palette::sun, [] { kit::openStorePage(); }},
                            {"LeaderboardBtn", "LEADERBOARD", palette::berry, nullptr},
                            {"FacebookBtn", "FACEBOOK", palette::ocean, nullptr},
                            {"QuitBtn", "QUIT", palette::coral, [w] { w->requestQuit(); }}};
    // The bound must match the number of rows in `extras`.
    for (int i = 0; i < 4; ++i) {
        const Extra& e = extras[i];
        engine::Button* b = kit::arcade::menuButton(world, e.name, page.root, e.color, e.text, e.press);
        // Even indexes go left, odd right, and the first two take the upper row: index 3 lands at
        // (215, -865). Centres 430 and 130 apart leave gaps of 30 and 20 between the 400 by 110
        // buttons.
        engine::rectOf(b)->place({0.5f, 0.5f}, {i % 2 == 0 ? -215.0f : 215.0f, i < 2 ? -735.0f : -865.0f}, {400, 110});
    }
    // No clip is given here; BackgroundMusic puts one in on its first update. Its list holds a
    // single clip, so pickClip returns 0.
    engine::AudioSource* source = kit::arcade::addMusic(world, "BackgroundMusic", nullptr, 0.5f);
    auto* bg = source->gameObject()->addComponent<BackgroundMusic>();
    bg->clips = {engine::synth::musicLoop(engine::synth::MusicLoop::Calm)};
    bg->source = source->ref<engine::AudioSource>();
    kit::addOverlay(world);
}

void buildPlayScene(engine::World& world) {
    kit::arcade::addSession(world, storedMusicOn())->medals = false;
    addManager(world);
    addBackdrop(world);

    engine::GameObject* chooser = world.createObject("ChooseBoxScript");
    chooser->addComponent<ChooseBoxScript>();

    engine::GameObject* pool = world.createObject("ObjectPooling");
    auto* pooling = pool->addComponent<ObjectPooling>();
    // Templates are stored by kind index, in the order of kKindTable.
    for (int k = 0; k < kKinds; ++k) pooling->templates[static_cast<size_t>(k)] = animalPrefab(k);
    pooling->poolAmount = 3;

    engine::GameObject* spawner = world.createObject("BoxSpawner");
    spawner->transform().setPosition({0, kSpawnY, 0});
    auto* spawnerScript = spawner->addComponent<BoxSpawner>();
    // Blocks 1.4 wide leave 0.4 between lanes and reach x = -2.5 and 2.5. A 9:16 view 10 units
    // high is about 5.6 wide, so the outer lanes just fit.
    spawnerScript->lanes = {-1.8f, 0.0f, 1.8f};

    // A block meets this strip at the grass line first, then the Destroyer strip, which lies 1.4
    // units below the view's bottom edge.
    trigger(world, "BoxDetector", "Detector", kLineY)->addComponent<BoxDetector>();
    trigger(world, "Destroyer", "Destroyer", -2.0f);

    auto* player = world.createObject("PlayerController")->addComponent<PlayerController>();
    // Narrows the default mask of all layers to the blocks' own, so the ray passes over other
    // colliders.
    player->blockLayers = 1u << kBlockLayer;
    player->missClip = engine::synth::arcadeSound(engine::synth::ArcadeSound::Land);

    // The screen: the score on its panel, the forbidden kind under it, the game-over panel, pause.
    engine::TextView* score = kit::arcade::addScore(world, palette::ink);
    engine::Canvas* hud = engine::createCanvas(world, "Instruction", 11);
    engine::ImageView* scorePanel =
        engine::createImage(world, "ScorePanel", hud->gameObject(), kit::arcade::pillSprite(Color::white()));
    scorePanel->type = engine::ImageView::Type::Sliced;
    // The HUD images must not take touches, or animals behind them could not be tapped.
    scorePanel->raycastTarget = false;
    // The sprite is white so that this tint alone sets the colour; GUIManager later replaces it
    // with newBestColor.
    scorePanel->color = Color(1, 1, 1, 0.7f);
    engine::rectOf(scorePanel)->place({0.5f, 1}, {0, -190}, {300, 170}, Vec2{0.5f, 1});
    engine::TextView* hint = kit::addHint(world, hud->gameObject(), "Tap every animal but the one below", palette::ink);
    engine::rectOf(hint)->place({0.5f, 0.5f}, {0, 0}, {1000, 80});
    hint->fontSize = 50;
    spawnerScript->waitForTouch = true;
    spawnerScript->hint = hint->gameObject()->ref();
    engine::ImageView* strip = engine::createImage(world, "InstructionPanel", hud->gameObject(), kit::arcade::pillSprite(palette::surface));
    strip->type = engine::ImageView::Type::Sliced;
    strip->raycastTarget = false;
    // On the grass, out of the animals' way.
    engine::rectOf(strip)->place({0.5f, 0}, {0, 50}, {980, 150}, Vec2{0.5f, 0});
    engine::ImageView* swatch = engine::createImage(world, "ColorCode", strip->gameObject(), art::swatchSprite());
    swatch->raycastTarget = false;
    // Across the 980-wide strip the swatch covers 50 to 146, the text 160 to 820 and the face 828
    // to 944. Widening one of them means moving its neighbour.
    engine::rectOf(swatch)->place({0, 0.5f}, {50, 0}, {96, 96}, Vec2{0, 0.5f});
    // Starts empty; GUIManager::showKind fills it on start. The face's animal 0 is likewise only
    // there until then.
    engine::TextView* instruction = kit::arcade::label(world, "InstructionText", strip->gameObject(), "", 54, palette::ink);
    engine::rectOf(instruction)->place({0.5f, 0.5f}, {0, 4}, {660, 110});
    engine::ImageView* face = engine::createImage(world, "ForbiddenFace", strip->gameObject(), art::animalSprite(0));
    face->raycastTarget = false;
    engine::rectOf(face)->place({1, 0.5f}, {-36, 0}, {116, 116}, Vec2{1, 0.5f});

    auto* gui = world.createObject("GUIManager")->addComponent<GUIManager>();
    // The panel's buttons hold a reference instead of a raw pointer, so a press after the
    // GUIManager is gone does nothing. It is created before the panel because the callbacks need
    // it, and gets its own link to the panel below.
    engine::Ref<GUIManager> owner = gui->ref<GUIManager>();
    kit::arcade::GameOverPanel* over = kit::arcade::addGameOver(
        world, [owner] { if (GUIManager* g = owner.get()) g->RetryBtn(); },
        [owner] { if (GUIManager* g = owner.get()) g->HomeBtn(); });
    gui->instructionText = instruction->ref<engine::TextView>();
    gui->gameScore = score->ref<engine::TextView>();
    gui->colorCode = swatch->ref<engine::ImageView>();
    gui->scorePanel = scorePanel->ref<engine::ImageView>();
    gui->forbiddenFace = face->ref<engine::ImageView>();
    gui->gameOverPanel = over->ref<kit::arcade::GameOverPanel>();
    engine::World* w = &world;
    kit::arcade::addPause(world, [w] { w->loadScene(kMenuSceneName); });

    engine::GameObject* music = world.createObject("BackgroundMusic");
    auto* source = music->addComponent<engine::AudioSource>();
    source->volume = 0.45f;
    // Looping is needed because BackgroundMusic keeps a clip for four times its length.
    source->loop = true;
    auto* bg = music->addComponent<BackgroundMusic>();
    // Order matters: pickClip passes over index 0 when there are several, so this round plays
    // Arcade.
    bg->clips = {engine::synth::musicLoop(engine::synth::MusicLoop::Calm), engine::synth::musicLoop(engine::synth::MusicLoop::Arcade)};
    bg->source = source->ref<engine::AudioSource>();
    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 15;
    e.name = kMenuSceneName;
    e.displayName = "Animal Drop";
    e.build = buildMenuScene;
    e.paintIcon = art::paintIcon;
    return e;
}

// Kept off the hub, with hubEntry naming the menu scene as its entry there. The menu loads this
// scene by name, so the name must stay the shared constant.
engine::SceneInfo playEntry() {
    engine::SceneInfo e;
    e.buildIndex = 170;
    e.name = kPlaySceneName;
    e.build = buildPlayScene;
    e.showOnHub = false;
    e.hubEntry = kMenuSceneName;
    return e;
}

}  // namespace Game_1
