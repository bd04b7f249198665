/*
 * Builds the odd-square game's two scenes, the menu and the board, and their scene table rows.
 * Each builder creates its controller first, takes a Ref to it for the button callbacks, then lays
 * out the interface and fills in the controller's references. Menu leads to the board by scene
 * name after storing the mode; the board's squares report to Game, and UI reads Game to keep the
 * labels current. The sound switch is shared by both scenes.
 */
#include "games/colour-squares/scene.h"

#include <string>

#include "engine/art/palette.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "games/colour-squares/ColorSquare.h"
#include "games/colour-squares/Game.h"
#include "games/colour-squares/Menu.h"
#include "games/colour-squares/UI.h"
#include "games/colour-squares/art.h"
#include "kit/kit.h"

namespace Game_8 {
namespace {

using engine::Color;
using engine::Vec2;
namespace palette = engine::palette;

// The grid, in reference units (1080 x 1920).
constexpr int kColumns = 4;
// The grid's side is 4 * 210 + 3 * 26 = 918, and the tray adds 130 to make 1048, which just fits
// the 1080 width.
constexpr float kSquare = 210, kGap = 26;
constexpr float kBoardY = -60;

// The game's own sound switch lives for the process, like its other settings.
bool gameSoundOn = true;

void addCamera(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, {0, 0, -10}, palette::backgroundBottom);
    camera->clearFlags = engine::ClearFlags::Gradient;
    camera->backgroundTop = palette::backgroundTop;
}

// Starts from the kept switch and writes changes back to it, so a choice made in the menu still
// holds on the board, where a new session is made.
kit::arcade::Session* addSession(engine::World& world) {
    kit::arcade::Session* session = kit::arcade::addSession(world, gameSoundOn);
    session->onSoundChanged = [](bool on) { gameSoundOn = on; };
    return session;
}

// `y` is measured from the middle of the parent. Lifting only the label's lower edge by 6 moves
// its centre up by 3.
engine::Button* pill(engine::World& world, const std::string& name, engine::GameObject* parent, Color color,
                     const std::string& text, float y) {
    engine::Button* b = engine::createButton(world, name, parent, kit::arcade::pillSprite(color));
    b->getComponent<engine::ImageView>()->type = engine::ImageView::Type::Sliced;
    engine::rectOf(kit::arcade::label(world, "Text", b->gameObject(), text, 58, palette::inkLight))->stretch({0, 6}, {0, 0});
    engine::rectOf(b)->place({0.5f, 0.5f}, {0, y}, {600, 160});
    return b;
}

// Stretched over the whole root, so buttons placed from a page's middle land where they would on
// the root itself.
engine::GameObject* page(engine::World& world, const std::string& name, engine::GameObject* root) {
    engine::RectTransform* r = engine::createElement(world, name, root);
    r->stretch();
    return r->gameObject();
}

}  // namespace

void buildMenuScene(engine::World& world) {
    addSession(world);
    addCamera(world);
    auto* menu = world.createObject("Menu")->addComponent<Menu>();
    menu->pressClip = art::pressSound();
    // The callbacks keep this Ref and look the menu up on each tap, doing nothing to it if it has
    // gone.
    engine::Ref<Menu> owner = menu->ref<Menu>();
    const engine::ClipPtr tap = engine::synth::arcadeSound(engine::synth::ArcadeSound::Blip, 2);
    // Makes a listener for one page. It keeps the bare pointer `name`, so pass string literals,
    // which outlive the listener.
    auto setPage = [owner, tap](const char* name) {
        return [owner, tap, name] {
            kit::arcade::playEffect(tap);
            if (Menu* m = owner.get()) m->SetPage(name);
        };
    };

    kit::arcade::MenuSpec spec;
    spec.title = "Odd Square";
    spec.art = art::menuPicture();
    spec.accent = palette::coral;
    spec.backgroundTop = palette::backgroundTop;
    spec.backgroundBottom = palette::backgroundBottom;
    spec.bestScore = storedHighscore();
    spec.onPlay = setPage("Play");
    kit::arcade::MenuPage kitPage = kit::arcade::addMenuPage(world, spec);
    // Must be read before the loop below moves the play button, after which its parent would be
    // the main page.
    engine::GameObject* root = kitPage.play->gameObject()->parent();
    menu->highscoreText = kitPage.best->ref<engine::TextView>();

    // The main page: play (to the mode choice), options, the game's sound and back.
    engine::GameObject* main = page(world, "MainMenuPage", root);
    // Moved under the main page so that they hide with it when another page opens; they are placed
    // afresh below because their parent has changed.
    for (engine::Button* b : {kitPage.play, kitPage.sound, kitPage.back}) b->gameObject()->setParent(main, false);
    engine::rectOf(kitPage.play)->place({0.5f, 0.5f}, {0, -340}, {600, 170});
    engine::Button* options = pill(world, "OptionsBtn", main, palette::ocean, "OPTIONS", -530);
    options->onClick.addListener(setPage("Options"));
    engine::rectOf(kitPage.sound)->place({0.5f, 0.5f}, {110, -730}, {150, 150});
    engine::rectOf(kitPage.back)->place({0.5f, 0.5f}, {-110, -730}, {150, 150});

    engine::GameObject* play = page(world, "PlayPage", root);
    engine::Button* normal = pill(world, "NormalBtn", play, palette::teal, "NORMAL", -340);
    normal->onClick.addListener([owner] { if (Menu* m = owner.get()) m->PlayGame(0); });
    engine::Button* rush = pill(world, "TimeRushBtn", play, palette::coral, "TIME RUSH", -530);
    rush->onClick.addListener([owner] { if (Menu* m = owner.get()) m->PlayGame(1); });
    pill(world, "PlayBackBtn", play, palette::inkMuted, "BACK", -720)->onClick.addListener(setPage("Menu"));

    engine::GameObject* opts = page(world, "OptionsPage", root);
    engine::Button* reset = pill(world, "ResetHighscoreBtn", opts, palette::berry, "RESET BEST", -340);
    reset->onClick.addListener([owner, tap] {
        kit::arcade::playEffect(tap);
        if (Menu* m = owner.get()) m->ResetHighscore();
    });
    pill(world, "OptionsBackBtn", opts, palette::inkMuted, "BACK", -530)->onClick.addListener(setPage("Menu"));

    // All three pages are still active here. Menu::start needs these references to leave only the
    // main one showing.
    menu->mainMenuPage = main->ref();
    menu->playPage = play->ref();
    menu->optionsPage = opts->ref();
    kit::addOverlay(world);
}

void buildPlayScene(engine::World& world) {
    addSession(world);
    addCamera(world);

    auto* game = world.createObject("Game")->addComponent<Game>();
    game->colorPalette = art::palette();
    game->difficultyModifier = 40;
    game->eliminationTime = 5;
    // Game holds a single hit clip, so every right tap plays variant 0.
    game->hitClip = art::hitSound(0);
    game->failClip = art::failSound();
    engine::Ref<Game> owner = game->ref<Game>();

    engine::Canvas* canvas = engine::createCanvas(world, "Board", 5);
    engine::GameObject* root = canvas->gameObject();
    const float side = kColumns * kSquare + (kColumns - 1) * kGap;
    engine::ImageView* tray = engine::createImage(world, "Tray", root, kit::arcade::panelSprite());
    tray->type = engine::ImageView::Type::Sliced;
    // The tray lets the finger through; the squares are left as raycast targets, since ColorSquare
    // depends on receiving it.
    tray->raycastTarget = false;
    engine::rectOf(tray)->place({0.5f, 0.5f}, {0, kBoardY}, {side + 130, side + 130});
    engine::GameObject* grid = engine::createElement(world, "Grid", root)->gameObject();
    engine::rectOf(grid)->place({0.5f, 0.5f}, {0, kBoardY}, {side, side});
    for (int i = 0; i < kColumns * kColumns; ++i) {
        engine::ImageView* image = engine::createImage(world, "Square " + std::to_string(i + 1), grid, art::squareSprite());
        image->type = engine::ImageView::Type::Sliced;
        // Squares fill row by row from the grid's top left, with the pivot at their own top left.
        // Square i = 6 is in column 2, row 1, at x = 2 * 236 = 472 and y = -236.
        const float x = static_cast<float>(i % kColumns) * (kSquare + kGap);
        const float y = -static_cast<float>(i / kColumns) * (kSquare + kGap);
        engine::rectOf(image)->place({0, 1}, {x, y}, {kSquare, kSquare}, Vec2{0, 1});
        image->gameObject()->addComponent<ColorSquare>()->game = owner;
        // The order pushed here is the one oddColorSquare indexes.
        game->colorSquares.push_back(image->gameObject()->ref());
    }
    // Waits hidden in the grid until FailGame moves it onto the odd square.
    engine::ImageView* ring = engine::createImage(world, "OddRing", grid, art::ringSprite());
    ring->type = engine::ImageView::Type::Sliced;
    ring->color = palette::coral;
    ring->raycastTarget = false;
    ring->gameObject()->setActive(false);
    game->reveal = ring->gameObject()->ref();
    kit::addHint(world, root, "Tap the square that is a shade off", palette::inkMuted)->raycastTarget = false;

    auto* ui = world.createObject("UI")->addComponent<UI>();
    ui->game = owner;
    ui->score = kit::arcade::addScore(world, palette::ink)->ref<engine::TextView>();
    // Starts empty: UI hides it in normal mode and writes the seconds in time-rush.
    engine::TextView* timer = kit::arcade::label(world, "Timer", root, "", 56, palette::coral);
    engine::rectOf(timer)->place({0.5f, 1}, {0, -370}, {700, 80}, Vec2{0.5f, 1});
    ui->timer = timer->ref<engine::TextView>();

    // Both callbacks go through Game, so leaving from this panel and from the pause below takes
    // the same path.
    kit::arcade::GameOverPanel* over = kit::arcade::addGameOver(
        world, [owner] { if (Game* g = owner.get()) g->Retry(); },
        [owner] { if (Game* g = owner.get()) g->LoadMenu(); });
    game->gameOverPanel = over->ref<kit::arcade::GameOverPanel>();
    kit::arcade::addPause(world, [owner] { if (Game* g = owner.get()) g->LoadMenu(); });
    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 48;
    e.name = kMenuSceneName;
    e.displayName = "Odd Square";
    e.build = buildMenuScene;
    e.paintIcon = art::paintIcon;
    return e;
}

// Kept off the hub and tied to the menu's entry; Menu::PlayGame and Game::Retry reach it by this
// name.
engine::SceneInfo playEntry() {
    engine::SceneInfo e;
    e.buildIndex = 180;
    e.name = kPlaySceneName;
    e.build = buildPlayScene;
    e.showOnHub = false;
    e.hubEntry = kMenuSceneName;
    return e;
}

}  // namespace Game_8
