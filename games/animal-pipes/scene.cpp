/*
 * Builds the menu scene and the play scene object by object, and describes both to the engine
 * through SceneInfo records. Each builder adds the session and the GameManager first, then the
 * camera, the scene's own objects and, last, the overlay. Components are wired by Ref, and the
 * button callbacks that use one check it when pressed, so a press after its target is gone does
 * nothing. Play loads the play scene by name, and the pause callback loads the menu the same way.
 * Colours run on one index, 0 to 3, shared by animals, pool templates and pipes.
 */
#include "games/animal-pipes/scene.h"

#include "engine/anim/animator.h"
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
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "games/animal-pipes/art.h"
#include "games/animal-pipes/GameManager.h"
#include "games/animal-pipes/play.h"
#include "kit/arcade.h"
#include "kit/kit.h"

namespace Game_2 {
namespace {

using engine::Color;
using engine::Vec2;
namespace palette = engine::palette;
using engine::synth::ArcadeSound;
using engine::synth::arcadeSound;

constexpr float kPipeY = -6.6f;     // the tube's centre; its mouth is 1.5 above
constexpr float kLaunchY = -8.8f;   // under the pipes: animals pop up through them
// The camera sits at y 0, so the view runs from -9.5 to 9.5 and a launch at -8.8 starts just
// inside its lower edge.
constexpr float kView = 9.5f;       // half the view's height

kit::arcade::Session* addSession(engine::World& world) {
    kit::arcade::Session* s = kit::arcade::addSession(world, GameManager::stored().isMusicOn);
    // The callback looks the manager up when the switch is used rather than capturing it, since
    // the manager is only created further down.
    s->onSoundChanged = [](bool on) {
        if (GameManager* gm = GameManager::instance.get()) {
            gm->isMusicOn = on;
            gm->Save();
        }
    };
    world.createObject("GameManager")->addComponent<GameManager>();
    return s;
}

engine::Prefab animalPrefab(int c) {
    // The index is captured by value because the lambda is stored in the prefab and outlives this
    // call.
    return {kColours[static_cast<size_t>(c)], [c](engine::GameObject& o) {
                // addPipe gives its script the tag from the same table, so animal 2 and pipes 2
                // and 6 carry equal strings.
                o.tag = kColours[static_cast<size_t>(c)];
                o.layer = kAnimalLayer;
                auto* body = o.addComponent<engine::Rigidbody2D>();
                body->setMass(1);
                body->setFreezeRotation(true);
                o.addComponent<engine::CircleCollider2D>()->setRadius(0.45f);
                auto* a = o.addComponent<AnimalController>();
                // One sprite per skin, pushed in order, so a position in img is the skin's number;
                // the look below starts on skin 0.
                for (int skin = 0; skin < art::kSkins; ++skin) a->img.push_back(art::animalSprite(c, skin));
                engine::GameObject* look = o.world().createObject("Sprite", &o);
                look->addComponent<engine::SpriteRenderer>()->sprite = a->img[0];
            }};
}

// Places one of the eight pipes, 1.5 units apart and centred on x 0: index 0 lands at -5.25 and
// index 7 at 5.25. The colour repeats after four, so pipe 5 has colour 1.
void addPipe(engine::World& world, int index) {
    const int c = index % 4;
    engine::GameObject* pipe = world.createObject("Pipe" + std::to_string(index));
    pipe->transform().setPosition({-5.25f + 1.5f * static_cast<float>(index), kPipeY, 0});
    pipe->addComponent<engine::Rigidbody2D>()->setKinematic(true);
    auto* mouth = pipe->addComponent<engine::BoxCollider2D>();
    mouth->setSize({1.0f, 0.3f});
    // The trigger's centre is at -6.6 + 1.2 = -5.4 and it spans -5.55 to -5.25, just inside the
    // mouth at -5.1. Its width of 1 leaves a gap of 0.5 to the next pipe's trigger.
    mouth->setOffset({0, 1.2f});
    mouth->setTrigger(true);
    auto* script = pipe->addComponent<PipeScript>();
    script->animalTag = kColours[static_cast<size_t>(c)];
    script->clips = {arcadeSound(ArcadeSound::Coin), arcadeSound(ArcadeSound::Hit)};
    // The picture is a child so that the scale animation leaves the pipe's collider at its size.
    engine::GameObject* look = world.createObject("PipeAnim", pipe);
    auto* sprite = look->addComponent<engine::SpriteRenderer>();
    sprite->sprite = art::pipeSprite(c);
    sprite->sortingOrder = 5;
    auto* animator = look->addComponent<engine::Animator>();
    animator->addState({"PipeIdle"});
    animator->addState({"PipeAnim", {engine::track::scalePunch(look, {1, 1, 1}, 1.18f, 0.3f)}});
    look->addComponent<PipeAnim>()->anim = animator->ref<engine::Animator>();
}

}  // namespace

void buildMenuScene(engine::World& world) {
    addSession(world);
    kit::addMainCamera(world, {0, 0, -10}, palette::backgroundBottom)->setOrthographic(true);
    kit::arcade::MenuSpec spec;
    spec.title = "Animal Pipes";
    spec.art = art::menuPicture();
    spec.accent = palette::coral;
    spec.backgroundTop = Color::hex(0xFFE9CF);
    spec.backgroundBottom = palette::backgroundBottom;
    spec.bestScore = GameManager::stored().hiScore;
    engine::World* w = &world;
    spec.onPlay = [w] {
        kit::arcade::playEffect(arcadeSound(ArcadeSound::Blip, 4));
        w->loadScene(kPlaySceneName);
    };
    kit::arcade::MenuPage page = kit::arcade::addMenuPage(world, spec);
    auto* menu = world.createObject("MainMenu")->addComponent<MainMenu>();
    engine::Ref<MainMenu> owner = menu->ref<MainMenu>();
    // The slide button beside the sound switch moves the panel of the other buttons in.
    engine::Button* slide = kit::arcade::menuButton(world, "SlideBtn", page.root, palette::teal, "+", [owner] {
        if (MainMenu* m = owner.get()) m->SlideBtn();
    });
    engine::rectOf(slide)->place({0.5f, 0.5f}, {330, -580}, {150, 150});
    slide->gameObject()->find("Text")->getComponent<engine::TextView>()->fontSize = 80;
    engine::GameObject* panel = world.createObject("SlidePanel", page.root);
    // The panel starts at the menu's own hiddenX, so the layout and the component agree on where
    // hidden is.
    panel->addComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {menu->hiddenX, -800}, {860, 240});
    struct Extra {
        const char* name;
        const char* text;
        Color color;
        // Null means no action: the button is then built with an empty function.
        void (MainMenu::*press)();
    };
    const Extra extras[] = {{"RateBtn", "RATE", palette::sun, &MainMenu::RateBtn},
                            {"LeaderboardBtn", "LEADERBOARD", palette::berry, nullptr},
                            {"FbLikeBtn", "LIKE", palette::ocean, &MainMenu::LikeBtn},
                            {"MoreGamesBtn", "MORE GAMES", palette::leaf, &MainMenu::MoreGamesBtn}};
    for (int i = 0; i < 4; ++i) {
        const Extra& e = extras[i];
        std::function<void()> press;
        // The member pointer is copied into f because extras is local and gone by the time a
        // button is pressed.
        if (e.press) press = [owner, f = e.press] { if (MainMenu* m = owner.get()) (m->*f)(); };
        engine::Button* b = kit::arcade::menuButton(world, e.name, panel, e.color, e.text, press);
        // Two columns and two rows: i = 0 is at (-215, 65) and i = 3 at (215, -65). With buttons
        // of 400 by 110 that leaves gaps of 30 and 20 and fills the panel's height of 240.
        engine::rectOf(b)->place({0.5f, 0.5f}, {i % 2 == 0 ? -215.0f : 215.0f, i < 2 ? 65.0f : -65.0f}, {400, 110});
    }
    panel->setActive(false);
    menu->slidePanel = panel->ref();
    menu->slideText = slide->gameObject()->find("Text")->getComponent<engine::TextView>()->ref<engine::TextView>();
    kit::addOverlay(world);
}

void buildPlayScene(engine::World& world) {
    addSession(world)->medalFrom = {10, 25, 40, 60, 80};
    engine::Camera* camera = kit::addMainCamera(world, {0, 0, -10}, Color::hex(0xCEE8F1));
    // The backdrop's own fade, so the bars beside the column in a wide window continue it.
    camera->clearFlags = engine::ClearFlags::Gradient;
    camera->backgroundTop = Color::hex(0xFEE9D0);
    camera->setOrthographic(true);
    camera->orthographicSize = kView;
    camera->gameObject()->addComponent<CameraShake>();
    engine::GameObject* back = world.createObject("Backdrop");
    back->transform().setPosition({0, 0, 1});
    back->transform().setLocalScale({9, 1, 1});
    auto* backSprite = back->addComponent<engine::SpriteRenderer>();
    backSprite->sprite = art::backdropSprite();
    backSprite->sortingOrder = -10;

    engine::GameObject* pool = world.createObject("ObjectPooling");
    auto* pooling = pool->addComponent<ObjectPooling>();
    // The slot in templates is the colour index, the same one the prefab uses for its tag and
    // sprites.
    for (int c = 0; c < 4; ++c) pooling->templates[static_cast<size_t>(c)] = animalPrefab(c);
    for (int i = 0; i < 8; ++i) addPipe(world, i);

    auto* spawner = world.createObject("SpawnerController")->addComponent<SpawnerController>();
    // The launch points share their x with pipes 1, 3, 4 and 6, for example -5.25 + 1.5 * 3 =
    // -0.75.
    spawner->spawnPoints = {{-3.75f, kLaunchY, 0}, {-0.75f, kLaunchY, 0}, {0.75f, kLaunchY, 0}, {3.75f, kLaunchY, 0}};
    for (int i = 0; i < 4; ++i) spawner->swingClips[static_cast<size_t>(i)] = arcadeSound(ArcadeSound::Jump, static_cast<uint32_t>(i));

    engine::TextView* score = kit::arcade::addScore(world, palette::ink);
    engine::Canvas* hud = engine::createCanvas(world, "HintCanvas", 11);
    engine::TextView* hint = kit::addHint(world, hud->gameObject(), "Tap left or right to slide the pipes", palette::ink);
    engine::rectOf(hint)->place({0.5f, 0.5f}, {0, 150}, {1000, 80});
    hint->fontSize = 50;
    spawner->waitForTouch = true;
    spawner->hint = hint->gameObject()->ref();
    // The gui comes before the game-over panel because the panel's buttons call it; the panel is
    // then handed back to the gui through gameOver.
    auto* gui = world.createObject("InGameGui")->addComponent<InGameGui>();
    engine::Ref<InGameGui> owner = gui->ref<InGameGui>();
    kit::arcade::GameOverPanel* over = kit::arcade::addGameOver(
        world, [owner] { if (InGameGui* g = owner.get()) g->RetryBtn(); },
        [owner] { if (InGameGui* g = owner.get()) g->HomeBtn(); });
    engine::GameObject* card = over->gameObject()->find("GameOverPanel/Card");
    engine::TextView* award = kit::arcade::label(world, "PointText", card, "", 64, palette::teal);
    engine::rectOf(award)->place({0.5f, 1}, {250, -290}, {220, 90});
    award->gameObject()->setActive(false);
    gui->ingameScore = score->ref<engine::TextView>();
    gui->pointText = award->ref<engine::TextView>();
    gui->gameOver = over->ref<kit::arcade::GameOverPanel>();
    gui->mainMenu = kMenuSceneName;
    engine::World* w = &world;
    kit::arcade::addPause(world, [w] { w->loadScene(kMenuSceneName); });

    engine::AudioSource* source =
        kit::arcade::addMusic(world, "Music", engine::synth::musicLoop(engine::synth::MusicLoop::Arcade), 0.4f);
    gui->music = source->ref<engine::AudioSource>();
    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 16;
    e.name = kMenuSceneName;
    e.displayName = "Animal Pipes";
    e.build = buildMenuScene;
    e.paintIcon = art::paintIcon;
    return e;
}

engine::SceneInfo playEntry() {
    engine::SceneInfo e;
    e.buildIndex = 171;
    e.name = kPlaySceneName;
    e.build = buildPlayScene;
    // The play scene stays off the hub and names the menu as its hub entry.
    e.showOnHub = false;
    e.hubEntry = kMenuSceneName;
    return e;
}

}  // namespace Game_2
