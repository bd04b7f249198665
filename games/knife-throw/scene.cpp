/*
 * Builds the game's two scenes in code, home and play, and describes both to the engine. Each
 * builder sets up the camera and sound, creates the visible objects, then hands references to them
 * to one controlling component: MainMenu at home, GamePlayManager in play. Button presses go back
 * to that component through a checked reference, so it has to exist before its buttons are made.
 * Both scenes end with the same shared panels, overlay and fader, and the home scene learns from
 * playEntry() which scene to start.
 */
#include "games/knife-throw/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_tween.h"
#include "games/knife-throw/art.h"
#include "games/knife-throw/GameManager.h"
#include "games/knife-throw/GamePlayManager.h"
#include "games/knife-throw/GeneralFunction.h"
#include "games/knife-throw/KnifeCounter.h"
#include "games/knife-throw/MainMenu.h"
#include "games/knife-throw/MenuMotion.h"
#include "games/knife-throw/panels.h"
#include "games/knife-throw/prefabs.h"
#include "kit/kit.h"

namespace Knife {
namespace {

using engine::Color;
using engine::Vec2;
using namespace panels;

// The circle's centre lies 0.5 + 3.35 = 3.85 units straight above the knife's starting point, as
// both are placed at x = 0. Changing either height changes how far a throw has to travel.
constexpr float kCircleY = 0.5f;
constexpr float kKnifeY = -3.35f;

engine::GameObject* banner(engine::World& world, engine::GameObject* canvas, const std::string& name, Color color,
                           const std::string& text) {
    engine::ImageView* ribbon = engine::createImage(world, name, canvas, art::banner(color));
    // The ribbon is only decoration, so taps pass through it to whatever lies below.
    ribbon->raycastTarget = false;
    engine::rectOf(ribbon)->place({0.5f, 0.5f}, {0, -80}, {960, 240});
    engine::TextView* t = label(world, "Text", ribbon->gameObject(), text, 78, kText);
    // The 12 units at the bottom shrink the text box from below, which moves the centred text up
    // by 6 on the ribbon.
    engine::rectOf(t)->stretch({0, 12}, {0, 0});
    // The banner starts hidden. The caller keeps the returned object so that the play manager can
    // show it later.
    ribbon->gameObject()->setActive(false);
    return ribbon->gameObject();
}

// Both scenes need this component, and each passes in the apple label of its own canvas.
void addGeneralFunction(engine::World& world, engine::TextView* appleLabel) {
    auto* general = world.createObject("GeneralFunction")->addComponent<GeneralFunction>();
    general->appleLbl = appleLabel->ref<engine::TextView>();
}

}  // namespace
}  // namespace Knife

// The order here follows the references. Spawn points, labels and the game-over card come first,
// then the GamePlayManager, then the buttons that call it, and last the fields that tie it to
// everything made before.
void buildKnifeThrowPlayScene(engine::World& world) {
    using namespace Knife;
    addCameraAndBackdrop(world);
    addSoundManager(world);

    engine::GameObject* circleSpawn = world.createObject("CircleSpawnPoint");
    circleSpawn->transform().setPosition({0, kCircleY, 0});
    engine::GameObject* knifeSpawn = world.createObject("KnifeSpawnPoint");
    knifeSpawn->transform().setPosition({0, kKnifeY, 0});

    // The play screen: score, apples, stage, stage icons and the knives left.
    engine::Canvas* hud = engine::createCanvas(world, "HUD", 10);
    engine::GameObject* h = hud->gameObject();
    engine::TextView* score = label(world, "Score", h, "0", 96, kText);
    score->alignment = engine::TextAnchor::MiddleLeft;
    // Anchor and pivot are both the top left corner, so the box starts 60 units from the left edge
    // and 200 below the top on any screen size.
    engine::rectOf(score)->place({0, 1}, {60, -200}, {400, 110}, Vec2{0, 1});
    engine::TextView* apples = appleCounter(world, h);
    engine::TextView* stage = label(world, "Stage", h, "STAGE 1", 52, kText);
    engine::rectOf(stage)->place({0.5f, 1}, {0, -330}, {700, 70});
    engine::RectTransform* icons = engine::createElement(world, "StageIcons", h);
    icons->place({0.5f, 1}, {0, -410}, {420, 70});
    auto* row = icons->gameObject()->addComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 22;
    // The row neither resizes nor spreads its children, so the icons keep the sizes set below.
    // Four of 44, one of 70 and four gaps of 22 make 334 units, which fits the 420 wide box.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    std::vector<engine::Ref<engine::ImageView>> stageIcons;
    // Four stage dots are followed by a larger boss dot. They are stored from left to right, and
    // the manager receives them in that order.
    for (int i = 0; i < 5; ++i) {
        bool boss = i == 4;
        engine::ImageView* icon = engine::createImage(world, "Icon" + std::to_string(i), icons->gameObject(),
                                                      boss ? art::bossDot() : art::stageDot());
        icon->raycastTarget = false;
        engine::rectOf(icon)->sizeDelta = boss ? Vec2{70, 70} : Vec2{44, 44};
        stageIcons.push_back(icon->ref<engine::ImageView>());
    }
    engine::RectTransform* counterBox = engine::createElement(world, "KnifeCounter", h);
    // The column stands in the bottom left corner. Icons are 80 high with gaps of 8, so twelve
    // need 12 * 80 + 11 * 8 = 1048 units and fit, while a thirteenth would pass the height of
    // 1100.
    counterBox->place({0, 0}, {60, 60}, {60, 1100}, Vec2{0, 0});
    auto* column = counterBox->gameObject()->addComponent<engine::VerticalLayoutGroup>();
    column->spacing = 8;
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    // Icons gather at the bottom of the column, so a short row of knives still sits near the
    // corner.
    column->childAlignment = engine::TextAnchor::LowerCenter;
    auto* counter = counterBox->gameObject()->addComponent<KnifeCounter>();
    counter->knifeIcon = prefabs::knifeIcon();
    counter->activeColor = Color::hex(0xF4F1EA);
    counter->deactiveColor = Color(0.35f, 0.38f, 0.5f, 0.55f);

    // Canvas order 25 puts the banners above the HUD at 10 and below the game-over view at 30.
    engine::Canvas* banners = engine::createCanvas(world, "Banners", 25);
    engine::GameObject* bossStart = banner(world, banners->gameObject(), "BossFightStart", kBerry, "BOSS FIGHT!");
    engine::GameObject* bossEnd = banner(world, banners->gameObject(), "BossFightEnd", Color::hex(0x3E9F6E), "BOSS DEFEATED!");

    // The game-over view.
    engine::Canvas* over = engine::createCanvas(world, "GameOverCanvas", 30);
    // The dimmer and the card hang under this one object, so switching it on or off shows or hides
    // the whole view.
    engine::GameObject* view = world.createObject("GameOver", over->gameObject());
    view->addComponent<engine::RectTransform>()->stretch();
    engine::ImageView* dim = engine::createImage(world, "Dim", view, Color(0.03f, 0.04f, 0.08f, 0.7f));
    engine::rectOf(dim)->stretch();
    engine::GameObject* card = engine::createImage(world, "Card", view, art::panel())->gameObject();
    card->getComponent<engine::ImageView>()->type = engine::ImageView::Type::Sliced;
    engine::rectOf(card)->place({0.5f, 0.5f}, {0, 60}, {860, 1040});
    label(world, "Caption", card, "SCORE", 54, kMuted);
    // The label is looked up by name because its pointer wasn't kept, so this string must match
    // the name given on creation.
    engine::rectOf(card->find("Caption"))->place({0.5f, 1}, {0, -90}, {500, 70});
    engine::TextView* finalScore = label(world, "FinalScore", card, "0", 170, kText);
    engine::rectOf(finalScore)->place({0.5f, 1}, {0, -235}, {700, 200});
    engine::TextView* finalStage = label(world, "FinalStage", card, "Stage 1", 58, kGold);
    engine::rectOf(finalStage)->place({0.5f, 1}, {0, -405}, {600, 80});
    engine::GameObject* best = engine::createImage(world, "NewBest", card, art::pill(kCoral))->gameObject();
    best->getComponent<engine::ImageView>()->type = engine::ImageView::Type::Sliced;
    best->getComponent<engine::ImageView>()->raycastTarget = false;
    engine::rectOf(best)->place({0.5f, 1}, {0, -505}, {420, 100});
    engine::rectOf(label(world, "Text", best, "NEW BEST!", 50, kText))->stretch({0, 6}, {0, 0});
    // The badge grows to 1.08 in 0.6 seconds and shrinks back in the same time, which makes an
    // endless pulse of 1.2 seconds.
    engine::tween::scaleTo(best, {1.08f, 1.08f, 1}, 0.6f).setEase(engine::Ease::InOutSine).setLoops(-1, engine::LoopType::PingPong);

    auto* play = world.createObject("GamePlayManager")->addComponent<GamePlayManager>();
    engine::Ref<GamePlayManager> owner = play->ref<GamePlayManager>();
    // Turns a GamePlayManager method into a button handler. The handler captures the reference by
    // value because it outlives this function, and it does nothing if the manager is gone when the
    // button is pressed.
    auto act = [owner](void (GamePlayManager::*action)()) {
        return [owner, action] {
            if (GamePlayManager* p = owner.get()) (p->*action)();
        };
    };
    engine::Button* restart = pillButton(world, "Restart", card, kTeal, "RESTART", act(&GamePlayManager::RestartGame));
    engine::rectOf(restart)->place({0.5f, 0}, {0, 250}, {520, 160}, Vec2{0.5f, 0});
    const std::pair<art::Glyph, void (GamePlayManager::*)()> buttons[] = {
        {art::Glyph::Home, &GamePlayManager::BackToHome},
        {art::Glyph::Shop, &GamePlayManager::OpenShop},
        {art::Glyph::Settings, &GamePlayManager::SettingClick},
        {art::Glyph::Share, &GamePlayManager::ShareClick},
    };
    // These names pair up by position with the buttons above, so both lists and the loop count
    // must change together.
    const char* names[] = {"Home", "Shop", "Settings", "Share"};
    for (int i = 0; i < 4; ++i) {
        engine::Button* b = roundButton(world, names[i], card, Color::hex(0x4A5680), buttons[i].first, act(buttons[i].second));
        // The centres fall at -285, -95, 95 and 285. With buttons 150 wide this leaves gaps of 40,
        // and the outer edges at 360 stay inside the card's half width of 430.
        engine::rectOf(b)->place({0.5f, 0}, {-285 + 190.0f * i, 70}, {150, 150}, Vec2{0.5f, 0});
    }
    // Hidden only after all its children are in place. The manager gets a reference below to bring
    // it back.
    view->setActive(false);

    play->circleTemplates = prefabs::normalCircles();
    play->BossTemplates = prefabs::bosses();
    play->circleSpawnPoint = circleSpawn->ref();
    // The stored choice from the first throw, also when this scene is launched directly
    // (the shop, which otherwise applies it, has not run yet).
    const std::vector<KnifeTemplate>& knives = prefabs::knives();
    const int stored = GameManager::SelectedKnifeIndex();
    // An index outside the list falls back to the first knife. With ten knives, for example, -1
    // and 10 both give knife 0, while 9 gives the last one. The list itself must not be empty.
    play->knifeTemplate = knives[stored >= 0 && stored < static_cast<int>(knives.size()) ? stored : 0].prefab;
    play->KnifeSpawnPoint = knifeSpawn->ref();
    play->AppleTemplate = prefabs::apple();
    play->lblScore = score->ref<engine::TextView>();
    play->lblStage = stage->ref<engine::TextView>();
    // The handles were collected in screen order, so index 4 is the boss icon.
    play->stageIcons = stageIcons;
    play->stageIconActiveColor = kGold;
    play->stageIconNormalColor = Color(0.8f, 0.84f, 0.96f, 0.8f);
    play->bossFightStart = bossStart->ref();
    play->bossFightEnd = bossEnd->ref();
    const art::Sounds& s = art::sounds();
    play->bossFightStartSounds = {s.bossStart[0], s.bossStart[1], s.bossStart[2]};
    play->bossFightEndSounds = {s.bossEnd[0], s.bossEnd[1], s.bossEnd[2]};
    play->gameOverView = view->ref();
    play->gameOverSocreLbl = finalScore->ref<engine::TextView>();
    play->gameOverStageLbl = finalStage->ref<engine::TextView>();
    play->newBestScore = best->ref();

    addGeneralFunction(world, apples);
    addShop(world);
    addSettings(world);
    addToast(world);
    kit::addOverlay(world).backKeyGoesHome = false;  // the back key is the game's own
    addFader(world);
}

// Decoration comes first, then the canvas with its MainMenu, then the buttons bound to it. The
// gift overlay has a canvas of its own, and the menu's references are filled in once everything
// exists.
void buildKnifeThrowScene(engine::World& world) {
    using namespace Knife;
    addCameraAndBackdrop(world);
    addSoundManager(world);

    // A target turning slowly behind the title, a few knives in it.
    engine::GameObject* target = world.createObject("Target");
    target->transform().setPosition({0, 1.9f, 0});
    // This target has just a sprite, with no collider and no Circle component, so it takes no part
    // in play.
    auto* wood = target->addComponent<engine::SpriteRenderer>();
    wood->sprite = art::woodCircle();
    wood->sortingOrder = prefabs::kCircleOrder;
    const float angles[] = {15, 200, 295};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* k = world.createObject("Knife", target);
        // Adding 90 gives an angle measured clockwise from straight up, and the factor turns
        // degrees into radians. For 15 this is 105 degrees, so the knife sits at about (0.97 d,
        // -0.26 d), to the right and slightly below the centre.
        float a = (angles[i] + 90) * 0.017453292f;
        // The knife's origin lies 0.12 outside the rim. Its sorting order of 4 is below the wood's
        // 5, so whatever reaches past the rim is hidden and looks stuck in.
        float d = art::circleRadius() + 0.12f;
        k->transform().setLocalPosition({std::sin(a) * d, std::cos(a) * d, 0});
        // Turns the knife's local up direction towards the centre. For 15 the rotation is 75
        // degrees, which points up at about (-0.97, 0.26), the exact opposite of its position.
        k->transform().setLocalEulerAngles({0, 0, 90 - angles[i]});
        k->transform().setLocalScale({0.65f, 0.65f, 1});
        auto* sprite = k->addComponent<engine::SpriteRenderer>();
        // Picks sprites 1, 5 and 9 for variety. The remainder keeps the index in range when there
        // are fewer knives: with eight, the 9 becomes 1.
        sprite->sprite = art::knives()[static_cast<size_t>(i * 4 + 1) % art::knives().size()].sprite;
        sprite->sortingOrder = prefabs::kKnifeOrder;
    }

    engine::Canvas* canvas = engine::createCanvas(world, "Home", 10);
    engine::GameObject* c = canvas->gameObject();
    // The menu component is added before any button, since the handlers below capture a reference
    // to it.
    auto* menu = c->addComponent<MainMenu>();
    engine::Ref<MainMenu> owner = menu->ref<MainMenu>();
    // The same kind of wrapper as in the play scene, here for MainMenu methods: a press is ignored
    // if the menu no longer exists.
    auto act = [owner](void (MainMenu::*action)()) {
        return [owner, action] {
            if (MainMenu* m = owner.get()) (m->*action)();
        };
    };
    engine::TextView* apples = appleCounter(world, c);

    engine::TextView* title = label(world, "Title", c, "KNIFE THROW", 110, kText);
    // The title and the main controls are anchored to the bottom centre, so their spacing stays
    // the same on taller screens. The gift is anchored to the top left instead.
    engine::rectOf(title)->place({0.5f, 0}, {0, 860}, {1000, 140});
    engine::TextView* subtitle = label(world, "Subtitle", c, "tap to throw, miss the knives", 44, kMuted, false);
    engine::rectOf(subtitle)->place({0.5f, 0}, {0, 790}, {1000, 70});

    // The chosen knife, ready to throw.
    engine::ImageView* chosen = engine::createImage(world, "SelectedKnife", c, art::knives()[0].sprite);
    chosen->preserveAspect = true;
    chosen->raycastTarget = false;
    engine::rectOf(chosen)->place({0.5f, 0}, {0, 500}, {80, 260});

    engine::Button* playButton = roundButton(world, "Play", c, kTeal, art::Glyph::Play, act(&MainMenu::OnPlayClick));
    // The pivot is the button's centre. Play reaches from -115 to 115, and the shop and settings
    // buttons, centred at -320 and 320 and 170 wide, start 120 units beyond it on either side.
    engine::rectOf(playButton)->place({0.5f, 0}, {0, 330}, {230, 230}, Vec2{0.5f, 0.5f});
    // The animation component gets the target and the play button by reference, so both must have
    // been created by now.
    auto* motion = c->addComponent<MenuMotion>();
    motion->target = target->ref();
    motion->playButton = playButton->gameObject()->ref();
    engine::Button* shop = roundButton(world, "Shop", c, kBerry, art::Glyph::Shop, act(&MainMenu::OpenShopUI));
    engine::rectOf(shop)->place({0.5f, 0}, {-320, 330}, {170, 170}, Vec2{0.5f, 0.5f});
    engine::Button* settings = roundButton(world, "Settings", c, Color::hex(0x4A5680), art::Glyph::Settings, act(&MainMenu::OpenSettingUI));
    engine::rectOf(settings)->place({0.5f, 0}, {320, 330}, {170, 170}, Vec2{0.5f, 0.5f});
    engine::Button* rate = roundButton(world, "Rate", c, Color::hex(0xE0A030), art::Glyph::Star, act(&MainMenu::RateGame));
    engine::rectOf(rate)->place({0.5f, 0}, {0, 110}, {120, 120}, Vec2{0.5f, 0.5f});

    // The gift: a button and its countdown.
    engine::Button* gift = roundButton(world, "Gift", c, kCoral, art::Glyph::Gift, act(&MainMenu::OnGiftClick));
    engine::rectOf(gift)->place({0, 1}, {60, -190}, {170, 170}, Vec2{0, 1});
    engine::RectTransform* giftLabelBox = engine::createElement(world, "GiftLabel", c);
    giftLabelBox->place({0, 1}, {25, -370}, {240, 70}, Vec2{0, 1});
    // A group on the box lets the menu fade the label as a whole without touching the text's own
    // colour.
    auto* giftGroup = giftLabelBox->gameObject()->addComponent<engine::CanvasGroup>();
    engine::TextView* giftText = label(world, "Text", giftLabelBox->gameObject(), "READY!", 46, kGold);
    engine::rectOf(giftText)->stretch();

    // Order 50 draws the gift screen over the home canvas at 10.
    engine::Canvas* giftCanvas = engine::createCanvas(world, "GiftCanvas", 50);
    engine::ImageView* dark = engine::createImage(world, "GiftBlackScreen", giftCanvas->gameObject(), Color(0.02f, 0.02f, 0.05f, 0.6f));
    engine::rectOf(dark)->stretch();
    engine::ImageView* shine = engine::createImage(world, "Shine", dark->gameObject(), art::glow());
    shine->raycastTarget = false;
    engine::rectOf(shine)->place({0.5f, 0.5f}, {0, 0}, {900, 900});
    // A full turn every 10 seconds, repeated forever. Linear easing keeps the speed even, and
    // since each turn ends where it began, the repeat shows no jump.
    engine::tween::rotateLocalBy(shine->gameObject(), {0, 0, 360}, 10).setEase(engine::Ease::Linear).setLoops(-1);
    engine::ImageView* bigApple = engine::createImage(world, "Apple", dark->gameObject(), art::appleIcon());
    bigApple->raycastTarget = false;
    engine::rectOf(bigApple)->place({0.5f, 0.5f}, {0, 0}, {300, 300});
    // The shine and the big apple are children of this dark image, so this one call hides the
    // whole gift screen until the menu shows it.
    dark->gameObject()->setActive(false);

    menu->giftButton = gift->ref<engine::Button>();
    menu->giftLable = giftText->ref<engine::TextView>();
    menu->giftLableCanvasGroup = giftGroup->ref<engine::CanvasGroup>();
    menu->giftBlackScreen = dark->gameObject()->ref();
    // This is a template and not an object in the scene, unlike the references around it.
    menu->giftParticle = prefabs::giftSparkles();
    menu->selectedKnifeImage = chosen->ref<engine::ImageView>();
    menu->giftSfx = art::sounds().gift;
    // Reading the index from playEntry() keeps the menu correct if the number is changed there.
    menu->playScene = playEntry().buildIndex;

    addGeneralFunction(world, apples);
    addShop(world);
    addSettings(world);
    addToast(world);
    kit::addOverlay(world).backKeyGoesHome = false;  // the back key is the game's own
    addFader(world);
}

namespace Knife {

// Describes the home scene, which carries the title and icon for the game as a whole.
engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 10;
    e.name = kHomeSceneName;
    e.displayName = "Knife Throw";
    e.build = buildKnifeThrowScene;
    e.paintIcon = art::paintIcon;
    return e;
}

engine::SceneInfo playEntry() {
    engine::SceneInfo e;
    e.buildIndex = 100;
    e.name = kPlaySceneName;
    e.build = buildKnifeThrowPlayScene;
    // The play scene stays off the hub and names the home scene as its hub entry instead. That is
    // why it sets neither a display name nor an icon.
    e.showOnHub = false;
    e.hubEntry = kHomeSceneName;
    return e;
}

}  // namespace Knife
