/*
 * Builds the game's two object trees in code: a menu with a paged level picker, and the scene in
 * which a run is played. Each builder adds a session, loads the saved score, creates its
 * controller components and then hangs buttons and labels on them. The components find each other
 * through refs filled in here, and the button callbacks hold refs too, so a press does nothing
 * once its target is gone. gameData() is the state both scenes share: sound setting, scores,
 * colours and level count. The two entry functions at the end only describe the scenes; nothing is
 * built until the stored build function is called.
 */
#include "games/clock-hop/scene.h"

#include <string>

#include "engine/art/palette.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "games/clock-hop/ChapterControl.h"
#include "games/clock-hop/ClockControl.h"
#include "games/clock-hop/ClockMenu.h"
#include "games/clock-hop/GameManagerData.h"
#include "games/clock-hop/LevelControl.h"
#include "games/clock-hop/LevelUi.h"
#include "games/clock-hop/Pont.h"
#include "games/clock-hop/ScrollViewControl.h"
#include "games/clock-hop/SpawmPoint.h"
#include "games/clock-hop/UiControl.h"
#include "games/clock-hop/art.h"
#include "kit/kit.h"

namespace Game_9 {
namespace {

using engine::Color;
using engine::Vec2;
namespace palette = engine::palette;

// Used as the play camera's orthographic size, so 12 world units fit between the bottom and the
// top of the view.
constexpr float kViewHalfHeight = 6;
constexpr int kLevelColumns = 4;  // five rows of four on a page

// The session starts from the sound setting kept in gameData() and writes a change back there, so
// the choice carries over when the other scene adds its own session.
kit::arcade::Session* addSession(engine::World& world) {
    kit::arcade::Session* session = kit::arcade::addSession(world, gameData().sound);
    session->onSoundChanged = [](bool on) { gameData().sound = on; };
    return session;
}

// `at` is measured from the parent's centre. The image is sliced so that the rounded ends keep
// their shape at other sizes, such as the 200 x 150 arrows. The text's lower edge is raised by 6,
// which puts the label's centre 3 units above the button's.
engine::Button* pill(engine::World& world, const std::string& name, engine::GameObject* parent, Color color,
                     const std::string& text, Vec2 at, Vec2 size = {600, 160}) {
    engine::Button* b = engine::createButton(world, name, parent, kit::arcade::pillSprite(color));
    b->getComponent<engine::ImageView>()->type = engine::ImageView::Type::Sliced;
    engine::rectOf(kit::arcade::label(world, "Text", b->gameObject(), text, 58, palette::inkLight))->stretch({0, 6}, {0, 0});
    engine::rectOf(b)->place({0.5f, 0.5f}, at, size);
    return b;
}

// A higher `order` is drawn over a lower one, so the numbers passed in, not the order of creation,
// decide which part covers which.
engine::SpriteRenderer* part(engine::World& world, const std::string& name, engine::GameObject* parent,
                             const engine::SpritePtr& sprite, int order) {
    engine::GameObject* o = world.createObject(name, parent);
    auto* r = o->addComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    return r;
}

// The function stored here runs on the object it is given and captures nothing, so it has to ask
// for the current world itself. Refs to the finished parts go into clockData, which is how
// ClockControl reaches them.
engine::Prefab clockPrefab() {
    return {"Clock", [](engine::GameObject& o) {
                engine::World& world = *engine::World::current();
                // The shadow hangs from the clock object and not from Body, so turning or scaling
                // the body leaves the shadow as it is.
                part(world, "Shadow", &o, art::faceShadowSprite(), 0);
                engine::GameObject* body = world.createObject("Body", &o);
                auto* c = o.addComponent<ClockControl>();
                c->clockData.body = body->ref();
                c->clockData.clock = part(world, "Face", body, art::faceSprite(), 1)->ref<engine::SpriteRenderer>();
                c->clockData.intClock = part(world, "Ring", body, art::ringSprite(), 2)->ref<engine::SpriteRenderer>();
                c->clockData.kim = part(world, "Hand", body, art::handSprite(), 3)->ref<engine::SpriteRenderer>();
                c->clockData.center = part(world, "Center", body, art::centerSprite(), 4)->ref<engine::SpriteRenderer>();
                // Slot 0 is the picture the Hand part already shows, so going back to it restores
                // the starting look.
                c->clockData.spriteTarget[0] = art::handSprite();
                c->clockData.spriteTarget[1] = art::arrowSprite();
            }};
}

// The level menu: chapters of twenty levels side by side, arrows, and back.
engine::GameObject* addLevelMenu(engine::World& world, ClockMenu* menu) {
    const GameManagerData& data = gameData();
    engine::Canvas* canvas = engine::createCanvas(world, "LevelMenu", 20);
    engine::GameObject* root = canvas->gameObject();
    engine::rectOf(engine::createImage(world, "Background", root, data.background(1)))->stretch();
    engine::rectOf(kit::arcade::label(world, "Title", root, "Levels", 100, palette::inkLight))->place({0.5f, 1}, {0, -270}, {900, 140});

    // Division rounded up, so a partly filled last chapter still gets a page: 45 levels in
    // chapters of 20 give (45 + 19) / 20 = 3. With no levels the result is 0 and no page is made.
    const int chapters = (data.levelCount() + kChapterSize - 1) / kChapterSize;
    engine::ImageView* viewport = engine::createImage(world, "Viewport", root, Color::clear());
    // Exactly one page wide. Together with the mask below, this hides the chapters to the left and
    // right of the current one.
    engine::rectOf(viewport)->place({0.5f, 0.5f}, {0, 0}, {1080, 1160});
    viewport->gameObject()->addComponent<engine::RectMask2D>();
    auto* scroll = viewport->gameObject()->addComponent<ScrollViewControl>();
    scroll->pages = chapters;
    engine::GameObject* content = engine::createElement(world, "Content", viewport->gameObject())->gameObject();
    // Anchored and pivoted at its left edge, so the content grows to the right and x = 0 shows the
    // first chapter. Chapter 3 comes into view at x = -2160. The 1080 here, in the viewport and in
    // the page positions must stay equal.
    engine::rectOf(content)->place({0, 0.5f}, {0, 0}, {1080.0f * static_cast<float>(chapters), 1160}, Vec2{0, 0.5f});
    scroll->content = content->ref();

    constexpr float kCell = 176, kGap = 30;
    // One sprite shared by all level buttons. It is white so that a colour set on a button's image
    // shows unchanged.
    const engine::SpritePtr tile = kit::arcade::pillSprite(Color::white());
    for (int ch = 1; ch <= chapters; ++ch) {
        engine::GameObject* pageObject = engine::createElement(world, "Chapter " + std::to_string(ch), content)->gameObject();
        // Pages stand edge to edge: chapter 1 at x = 0, chapter 2 at 1080, chapter 3 at 2160.
        engine::rectOf(pageObject)->place({0, 0.5f}, {1080.0f * static_cast<float>(ch - 1), 0}, {1080, 1160}, Vec2{0, 0.5f});
        auto* chapter = pageObject->addComponent<ChapterControl>();
        chapter->chapter = ch;
        engine::rectOf(kit::arcade::label(world, "ChapterTitle", pageObject, "Chapter " + std::to_string(ch), 60,
                                          data.Clock.withAlpha(0.8f)))
            ->place({0.5f, 1}, {0, -40}, {800, 80});
        for (int place = 1; place <= kChapterSize; ++place) {
            // The level number runs on across chapters. The loop stops at the first number past
            // the level count, which relies on LevelFor rising with the place.
            const int level = LevelUi::LevelFor(ch, place);
            if (level > data.levelCount()) break;
            // Places count from 1, hence the - 1: place 6 gives row 5 / 4 = 1 and column 5 % 4 =
            // 1, the second tile of the second row.
            const int row = (place - 1) / kLevelColumns, col = (place - 1) % kLevelColumns;
            engine::Button* b = engine::createButton(world, "Level " + std::to_string(level), pageObject, tile);
            b->getComponent<engine::ImageView>()->type = engine::ImageView::Type::Sliced;
            // Centres the columns on the page: the step is 206, so the four columns fall at -309,
            // -103, 103 and 309.
            const float x = (static_cast<float>(col) - (kLevelColumns - 1) / 2.0f) * (kCell + kGap);
            // Measured down from the page's top to the tile's top edge. The fifth row starts at
            // -130 - 4 * 206 = -954 and ends at -1130, just inside the page height of 1160.
            const float y = -130 - static_cast<float>(row) * (kCell + kGap);
            engine::rectOf(b)->place({0.5f, 1}, {x, y}, {kCell, kCell}, Vec2{0.5f, 1});
            auto* ui = b->gameObject()->addComponent<LevelUi>();
            ui->chapter = ch;
            ui->level = level;
            ui->uiData.button = b->ref<engine::Button>();
            ui->uiData.levelIma = b->getComponent<engine::ImageView>()->ref<engine::ImageView>();
            engine::TextView* text = kit::arcade::label(world, "Text", b->gameObject(), std::to_string(level), 64, palette::ink);
            engine::rectOf(text)->stretch({0, 8}, {0, 0});
            ui->uiData.textLevel = text->ref<engine::TextView>();
            engine::ImageView* badge = engine::createImage(world, "StarBackGround", b->gameObject(), art::centerSprite());
            // The badge overlaps the button's corner. It is left out of hit tests so that it does
            // not take presses meant for the button.
            badge->raycastTarget = false;
            engine::rectOf(badge)->place({1, 1}, {-10, -10}, {62, 62});
            engine::TextView* starText = kit::arcade::label(world, "Star", badge->gameObject(), "\xE2\x98\x85", 40, palette::sun);
            engine::rectOf(starText)->stretch();
            ui->uiData.StarBackGround = badge->ref<engine::ImageView>();
            kit::bind(b, ui, &LevelUi::ButtonLevel);
        }
        // A locked chapter is covered; its levels cannot be pressed through the cover.
        engine::ImageView* lock = engine::createImage(world, "Lock", pageObject, data.background(1).withAlpha(0.82f));
        // Inset by 40 at the sides and 110 at the top, so the chapter title stays readable while
        // the tiles, which start 130 down, are covered. It is created after the buttons because
        // later siblings are drawn over earlier ones.
        engine::rectOf(lock)->stretch({40, 0}, {-40, -110});
        engine::ImageView* padlock = engine::createImage(world, "Padlock", lock->gameObject(), art::lockSprite());
        padlock->raycastTarget = false;
        engine::rectOf(padlock)->place({0.5f, 0.5f}, {0, 60}, {200, 200});
        // The level just before this chapter's first one, so with twenty levels to a chapter the
        // cover of chapter 2 names level 20.
        engine::TextView* hint = kit::arcade::label(world, "Hint", lock->gameObject(),
                                                    "Finish level " + std::to_string(LevelUi::LevelFor(ch, 1) - 1), 54, data.Clock);
        engine::rectOf(hint)->place({0.5f, 0.5f}, {0, -120}, {900, 80});
        chapter->Lock = lock->gameObject()->ref();
    }
    // The arrows only pass the press on; ScrollViewControl holds the page count and the content it
    // has to move.
    pill(world, "PrevBtn", root, palette::ocean, "<", {-330, -700}, {200, 150})->onClick.addListener([ref = kit::refTo(scroll)] {
        if (ScrollViewControl* s = ref.get()) s->Previous();
    });
    pill(world, "NextBtn", root, palette::ocean, ">", {330, -700}, {200, 150})->onClick.addListener([ref = kit::refTo(scroll)] {
        if (ScrollViewControl* s = ref.get()) s->Next();
    });
    kit::bind(pill(world, "LevelBackBtn", root, palette::inkMuted, "BACK", {0, -700}, {360, 150}), menu, &ClockMenu::CloseLevelMenu);
    // The picker starts hidden. The caller keeps the returned root in ClockMenu's levelMenu, which
    // is the handle for showing it.
    root->setActive(false);
    return root;
}

}  // namespace

// loadHighScore() has to run before the spec and the best label are filled in, because both copy
// the score once and do not follow later changes.
void buildMenuScene(engine::World& world) {
    addSession(world);
    loadHighScore();
    kit::addMainCamera(world, {0, 0, -10}, palette::backgroundBottom)->setOrthographic(true);
    // Created before the page, since the buttons below are bound to this component.
    auto* menu = world.createObject("ClockMenu")->addComponent<ClockMenu>();

    kit::arcade::MenuSpec spec;
    spec.title = "Clock Hop";
    spec.art = art::menuPicture();
    spec.accent = palette::coral;
    spec.backgroundTop = palette::backgroundTop;
    spec.backgroundBottom = palette::backgroundBottom;
    spec.bestScore = gameData().highScore;
    engine::Ref<ClockMenu> owner = kit::refTo(menu);
    spec.onPlay = [owner] {
        if (ClockMenu* m = owner.get()) m->ButtonLevelMenu();
    };
    kit::arcade::MenuPage page = kit::arcade::addMenuPage(world, spec);
    // The kit's page is extended in place: taking the play button's parent puts the hand and the
    // survival button on the same page as the kit's own controls.
    engine::GameObject* root = page.play->gameObject()->parent();
    // Replaces the text set up by the kit, so the number reads as the survival record and not as a
    // score for the levels.
    page.best->text = "SURVIVAL BEST " + std::to_string(gameData().highScore);
    engine::ImageView* hand = engine::createImage(world, "Hand", root, art::menuHand());
    hand->raycastTarget = false;
    engine::rectOf(hand)->place({0.5f, 0.5f}, {0, 190}, {600, 600});
    // The kit's buttons are moved to make room for one more. Play spans -425 to -255 and the
    // survival button -610 to -450, which leaves 25 units between them.
    engine::rectOf(page.play)->place({0.5f, 0.5f}, {0, -340}, {600, 170});
    kit::bind(pill(world, "SurvivalBtn", root, palette::teal, "SURVIVAL", {0, -530}), menu, &ClockMenu::SurvivalButton);
    engine::rectOf(page.sound)->place({0.5f, 0.5f}, {110, -730}, {150, 150});
    engine::rectOf(page.back)->place({0.5f, 0.5f}, {-110, -730}, {150, 150});
    menu->levelMenu = addLevelMenu(world, menu)->ref();
    kit::addOverlay(world);
}

// The controllers need each other, so they are created first and then linked in both directions:
// the level gets the clock prefab, spawn point, dot and UI, while the dot and the UI get the
// level. The labels and panels follow and are handed to UiControl one by one.
void buildPlayScene(engine::World& world) {
    addSession(world);
    loadHighScore();
    const GameManagerData& data = gameData();
    engine::Camera* camera = kit::addMainCamera(world, {0, 0, -10}, data.background(1));
    camera->setOrthographic(true);
    camera->orthographicSize = kViewHalfHeight;
    std::vector<engine::Camera*> bands = kit::addBackdropBands(world, *camera, {{"Backdrop", 0.0f, 1.0f, data.background(1)}});

    engine::GameObject* levelObject = world.createObject("Level");
    auto* level = levelObject->addComponent<LevelControl>();
    // Only the recipe is stored here; no clock exists yet when the scene has been built.
    level->clock = clockPrefab();
    auto* spawn = levelObject->addComponent<SpawmPoint>();
    level->spawmPoint = kit::refTo(spawn);

    engine::GameObject* dotObject = world.createObject("Point");
    auto* dot = dotObject->addComponent<Pont>();
    auto* dotSprite = dotObject->addComponent<engine::SpriteRenderer>();
    dotSprite->sprite = art::dotSprite();
    dotSprite->color = palette::coral;
    // Above the clock parts, which use orders 0 to 4, so the dot is not hidden behind a face or a
    // hand.
    dotSprite->sortingOrder = 10;
    dot->control = kit::refTo(level);
    level->point = kit::refTo(dot);
    // Switched off only after its sprite and links are set. The level's `point` ref is the handle
    // for turning it on.
    dotObject->setActive(false);

    // The labels: score in the middle, time under it, stars on the right.
    auto* ui = world.createObject("UiControl")->addComponent<UiControl>();
    ui->control = kit::refTo(level);
    level->uiControl = kit::refTo(ui);
    ui->backGround = kit::refTo(camera);
    // The camera and the band both start with background(1), so a new colour has to be set on both
    // to keep them alike. front() needs at least one band, and one is requested above.
    ui->backGroundBand = kit::refTo(bands.front());
    engine::TextView* score = kit::arcade::addScore(world, palette::inkLight);
    // Time, stars and hint are added beside the score under its parent, so switching off
    // playLabels hides all four together.
    engine::GameObject* labels = score->gameObject()->parent();
    ui->playLabels = labels->ref();
    ui->Score = kit::refTo(score);
    engine::TextView* time = kit::arcade::label(world, "TimeGame", labels, "", 64, data.Clock.withAlpha(0.85f));
    engine::rectOf(time)->place({0.5f, 1}, {0, -360}, {700, 90}, Vec2{0.5f, 1});
    ui->TimeGame = kit::refTo(time);
    engine::TextView* star = kit::arcade::label(world, "Star", labels, "", 60, palette::sun);
    engine::rectOf(star)->place({1, 1}, {-50, -200}, {300, 90}, Vec2{1, 1});
    star->alignment = engine::TextAnchor::MiddleRight;
    ui->Star = kit::refTo(star);
    // The hint lies over the play area, so it is left out of hit tests and does not take the tap
    // it asks for.
    kit::addHint(world, labels, "Tap to fly along the arrow", data.Clock.withAlpha(0.7f))->raycastTarget = false;

    // A canvas of its own, apart from the score's, so the star effect and the final screen can
    // still show while playLabels is off.
    engine::Canvas* effects = engine::createCanvas(world, "WinLayer", 30);
    engine::TextView* addStar = kit::arcade::label(world, "AddStar", effects->gameObject(), "", 150, palette::sun);
    engine::rectOf(addStar)->place({0.5f, 0.5f}, {0, 0}, {900, 200});
    addStar->gameObject()->setActive(false);
    ui->addStar = kit::refTo(addStar);

    // After the last level.
    engine::GameObject* final = engine::createElement(world, "FinalScreen", effects->gameObject())->gameObject();
    engine::rectOf(final)->stretch();
    engine::ImageView* card = engine::createImage(world, "Card", final, kit::arcade::panelSprite());
    card->type = engine::ImageView::Type::Sliced;
    engine::rectOf(card)->place({0.5f, 0.5f}, {0, 0}, {860, 900});
    engine::TextView* finalText = kit::arcade::label(world, "FinalText", card->gameObject(), "", 72, palette::ink);
    finalText->wrap = true;
    // The text hangs from the card's top and covers 120 to 480 below it. The home button spans 625
    // to 775 on the same scale, so even a full text box stays clear of it.
    engine::rectOf(finalText)->place({0.5f, 1}, {0, -120}, {760, 360}, Vec2{0.5f, 1});
    ui->finalText = kit::refTo(finalText);
    kit::bind(pill(world, "FinalHomeBtn", card->gameObject(), palette::coral, "HOME", {0, -250}, {560, 150}), ui, &UiControl::LoaHome);
    final->setActive(false);
    ui->finalScreen = final->ref();

    // The first callback is for retry, the second for home. Both go through UiControl, as does
    // leaving from the pause panel.
    kit::arcade::GameOverPanel* over = kit::arcade::addGameOver(
        world, [owner = kit::refTo(ui)] { if (UiControl* u = owner.get()) u->RetryBtn(); },
        [owner = kit::refTo(ui)] { if (UiControl* u = owner.get()) u->LoaHome(); });
    ui->gameOver = kit::refTo(over);
    engine::GameObject* overCard = over->panel->find("Card");
    // These paths have to match the object names inside the kit's panel; renaming an object there
    // means changing the path here.
    ui->retryText = overCard->find("RetryBtn/Text")->getComponent<engine::TextView>()->ref<engine::TextView>();
    engine::TextView* starOver = kit::arcade::label(world, "StarOver", overCard, "", 52, palette::sun);
    engine::rectOf(starOver)->place({1, 1}, {-60, -250}, {240, 80}, Vec2{1, 1});
    starOver->alignment = engine::TextAnchor::MiddleRight;
    ui->StarOver = kit::refTo(starOver);
    kit::arcade::addPause(world, [owner = kit::refTo(ui)] { if (UiControl* u = owner.get()) u->LoaHome(); });
    kit::addOverlay(world);
}

// The entry the player sees: it carries the display name and the icon painter, which the play
// entry leaves unset.
engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 49;
    e.name = kMenuSceneName;
    e.displayName = "Clock Hop";
    e.build = buildMenuScene;
    e.paintIcon = art::paintIcon;
    return e;
}

// Kept off the hub, since play is reached through the menu. hubEntry ties this scene to the menu's
// entry by name.
engine::SceneInfo playEntry() {
    engine::SceneInfo e;
    e.buildIndex = 190;
    e.name = kPlaySceneName;
    e.build = buildPlayScene;
    e.showOnHub = false;
    e.hubEntry = kMenuSceneName;
    return e;
}

}  // namespace Game_9
