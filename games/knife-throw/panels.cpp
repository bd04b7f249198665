/*
 * Builds the interface in code, from small pieces such as labels and buttons up to whole fixtures
 * such as the camera, shop, settings, toast and fader. The small builders return the widget they
 * made, so a caller can place or resize it afterwards. A fixture with its own canvas puts its
 * controlling component there, builds the children, then stores references to them in the
 * component's fields. Button presses in the shop and settings reach that component through a Ref
 * checked at press time. Both panels start inactive, while the canvas objects holding their
 * components stay active.
 */
#include "games/knife-throw/panels.h"

#include "engine/art/font.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"
#include "games/knife-throw/KnifeShop.h"
#include "games/knife-throw/prefabs.h"
#include "games/knife-throw/ScreenFader.h"
#include "games/knife-throw/SettingUI.h"
#include "games/knife-throw/SoundManager.h"
#include "games/knife-throw/Toast.h"
#include "kit/kit.h"

namespace Knife::panels {

using engine::Color;
using engine::Vec2;

// Text that never takes part in raycasts, so a label lying over a button leaves the press to the
// button. Wrapping is off, so a long text stays on one line and can run past its box; the caller
// picks a size that fits.
engine::TextView* label(engine::World& world, const std::string& name, engine::GameObject* parent, const std::string& text,
                        float size, Color color, bool bold) {
    engine::TextView* t = engine::createText(world, name, parent, text, size);
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = color;
    t->wrap = false;
    t->raycastTarget = false;
    if (bold) t->font = engine::systemFont(engine::FontWeight::Bold);
    return t;
}

// The 170 x 170 size is a starting value that a caller may replace, as the Close buttons do with
// 120 and 110. An empty press adds no listener, which leaves the caller free to attach one to the
// returned button.
engine::Button* roundButton(engine::World& world, const std::string& name, engine::GameObject* parent, Color color,
                            art::Glyph glyph, std::function<void()> press) {
    engine::Button* b = engine::createButton(world, name, parent, art::roundButton(color, glyph));
    b->getComponent<engine::ImageView>()->preserveAspect = true;
    engine::rectOf(b)->sizeDelta = {170, 170};
    if (press) b->onClick.addListener(std::move(press));
    return b;
}

engine::Button* pillButton(engine::World& world, const std::string& name, engine::GameObject* parent, Color color,
                           const std::string& text, std::function<void()> press) {
    engine::Button* b = engine::createButton(world, name, parent, art::pill(color));
    // Slicing stretches the middle of the pill and keeps its rounded ends in shape at whatever
    // size the button is given.
    b->getComponent<engine::ImageView>()->type = engine::ImageView::Type::Sliced;
    engine::TextView* t = label(world, "Text", b->gameObject(), text, 56, kText);
    // Raising only the lower edge by 6 units moves the centred text up by 3.
    engine::rectOf(t)->stretch({0, 6}, {0, 0});
    engine::rectOf(b)->sizeDelta = {460, 150};
    if (press) b->onClick.addListener(std::move(press));
    return b;
}

// Returns the number's text view, which starts at "0", for the caller to keep up to date.
engine::TextView* appleCounter(engine::World& world, engine::GameObject* canvas) {
    engine::RectTransform* box = engine::createElement(world, "Apples", canvas);
    box->place({1, 1}, {-40, -200}, {300, 100}, Vec2{1, 1});
    engine::ImageView* icon = engine::createImage(world, "AppleIcon", box->gameObject(), art::appleIcon());
    icon->raycastTarget = false;
    engine::rectOf(icon)->place({1, 0.5f}, {0, 0}, {96, 96}, Vec2{1, 0.5f});
    engine::TextView* count = label(world, "AppleLbl", box->gameObject(), "0", 64, kText);
    count->alignment = engine::TextAnchor::MiddleRight;
    // The icon takes the rightmost 96 units and the number ends 110 from the edge, leaving a gap
    // of 14. With right alignment, extra digits grow to the left, away from the icon.
    engine::rectOf(count)->place({1, 0.5f}, {-110, 0}, {200, 90}, Vec2{1, 0.5f});
    return count;
}

void addCameraAndBackdrop(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, {0, 0, -10}, Color::hex(0x141826));
    // The backdrop's own fade, so the bars beside the column in a wide window continue it.
    camera->clearFlags = engine::ClearFlags::Gradient;
    camera->backgroundTop = Color::hex(0x28304F);
    camera->setOrthographic(true);
    camera->orthographicSize = 5;

    engine::GameObject* backdrop = world.createObject("Backdrop");
    backdrop->transform().setPosition({0, 0, 5});
    backdrop->transform().setLocalScale({3.3f, 3.3f, 1});
    auto* sprite = backdrop->addComponent<engine::SpriteRenderer>();
    sprite->sprite = art::background();
    // Far below the usual orders, so the scene's sprites are drawn over the backdrop.
    sprite->sortingOrder = -100;
}

// One AudioSource on the same object serves as the manager's effect source, so the volume set here
// scales what is played through it: a peak of 1.0 comes out at 0.45.
void addSoundManager(engine::World& world) {
    engine::GameObject* o = world.createObject("SoundManager");
    auto* source = o->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    // The synth's hits are full scale; a calm game keeps them well below.
    source->volume = 0.45f;
    auto* sound = o->addComponent<SoundManager>();
    sound->efxSource = source->ref<engine::AudioSource>();
    sound->btnSfx = art::sounds().button;
    sound->timeSfx = art::sounds().roulette;
}

namespace {

// A dimmed full-screen backdrop with a card on it; returns the card.
engine::GameObject* dialog(engine::World& world, engine::GameObject* root, Vec2 insetMin, Vec2 insetMax) {
    // The dim is made before the card because later siblings are drawn on top. Both hang under the
    // given root, so switching that one object on or off shows or hides the whole dialog.
    engine::ImageView* dim = engine::createImage(world, "Dim", root, Color(0.03f, 0.04f, 0.08f, 0.72f));
    engine::rectOf(dim)->stretch();
    engine::ImageView* card = engine::createImage(world, "Card", root, art::panel());
    card->type = engine::ImageView::Type::Sliced;
    // The insets are measured from the lower left and upper right corners, so the upper pair is
    // negative to move inward: the shop's {40, 60} and {-40, -190} leave 40 at the sides, 60 below
    // and 190 above.
    engine::rectOf(card)->stretch(insetMin, insetMax);
    return card->gameObject();
}

// A price button: the price first (the shop writes it), then the apple and the caption.
engine::Button* priceButton(engine::World& world, const std::string& name, engine::GameObject* parent, Color color,
                            const std::string& caption, std::function<void()> press) {
    // Unlike the round and pill buttons, this one adds its listener without testing for an empty
    // function, so press must be callable.
    engine::Button* b = engine::createButton(world, name, parent, art::pill(color));
    b->getComponent<engine::ImageView>()->type = engine::ImageView::Type::Sliced;
    engine::rectOf(b)->sizeDelta = {420, 170};
    // The price label has to remain the first text created under the button, ahead of the caption;
    // its "250" is only a starting text.
    engine::TextView* price = label(world, "Price", b->gameObject(), "250", 54, kText);
    engine::rectOf(price)->place({0.5f, 0.5f}, {-24, -26}, {200, 70});
    engine::ImageView* apple = engine::createImage(world, "Apple", b->gameObject(), art::appleIcon());
    apple->raycastTarget = false;
    engine::rectOf(apple)->place({0.5f, 0.5f}, {80, -24}, {64, 64});
    engine::TextView* title = label(world, "Caption", b->gameObject(), caption, 40, kText.withAlpha(0.85f));
    engine::rectOf(title)->place({0.5f, 0.5f}, {0, 34}, {400, 60});
    b->onClick.addListener(std::move(press));
    return b;
}

}  // namespace

void addShop(engine::World& world) {
    engine::Canvas* canvas = engine::createCanvas(world, "ShopCanvas", 40);
    engine::GameObject* root = canvas->gameObject();
    // The component sits on the canvas root and not on the panel it shows and hides, so it stays
    // active while the shop is closed.
    auto* shop = root->addComponent<KnifeShop>();
    // The press handlers capture this Ref instead of the raw pointer; once the shop is gone, get()
    // gives null and the press does nothing.
    engine::Ref<KnifeShop> owner = shop->ref<KnifeShop>();

    engine::GameObject* panel = world.createObject("Shop", root);
    panel->addComponent<engine::RectTransform>()->stretch();
    engine::GameObject* card = dialog(world, panel, {40, 60}, {-40, -190});

    label(world, "Title", card, "KNIFE SHOP", 72, kGold);
    engine::rectOf(card->find("Title"))->place({0.5f, 1}, {0, -80}, {700, 100});
    engine::TextView* counter = label(world, "Counter", card, "1/1", 46, kMuted);
    engine::rectOf(counter)->place({0.5f, 1}, {0, -168}, {400, 60});
    roundButton(world, "Close", card, kCoral, art::Glyph::Close, [owner] {
        if (KnifeShop* s = owner.get()) {
            playButtonClick();
            s->hideShop();
        }
    });
    engine::rectOf(card->find("Close"))->place({1, 1}, {-40, -40}, {120, 120}, Vec2{1, 1});

    // The chosen knife, large, with its glow.
    engine::RectTransform* show = engine::createElement(world, "Showcase", card);
    show->place({0.5f, 1}, {0, -360}, {300, 300});
    engine::ImageView* glow = engine::createImage(world, "Glow", show->gameObject(), art::glow());
    glow->raycastTarget = false;
    // Reaches 40 units past the showcase on each side, making the glow 380 square behind a 300
    // square.
    engine::rectOf(glow)->stretch({-40, -40}, {40, 40});
    // One turn in 24 seconds is 15 degrees a second. Linear easing keeps the speed constant across
    // the seam between turns, and -1 repeats it without end.
    engine::tween::rotateLocalBy(glow->gameObject(), {0, 0, -360}, 24).setEase(engine::Ease::Linear).setLoops(-1);
    engine::ImageView* sparkle = engine::createImage(world, "Sparkle", show->gameObject(), art::glyph(art::Glyph::Star, kGold));
    sparkle->raycastTarget = false;
    engine::rectOf(sparkle)->place({0.5f, 0.5f}, {130, 130}, {70, 70});
    engine::ImageView* unlocked = engine::createImage(world, "KnifeUnlocked", show->gameObject(), art::knives()[0].sprite);
    unlocked->preserveAspect = true;
    unlocked->raycastTarget = false;
    engine::rectOf(unlocked)->stretch({0, 10}, {0, -10});
    // Shares the unlocked picture's rectangle, so changing from one to the other does not shift
    // the knife. The dark tint turns the sprite into a near-black silhouette.
    engine::ImageView* locked = engine::createImage(world, "KnifeLocked", show->gameObject(), art::knives()[0].sprite);
    locked->preserveAspect = true;
    locked->raycastTarget = false;
    locked->color = Color(0.08f, 0.09f, 0.15f, 1);
    engine::rectOf(locked)->stretch({0, 10}, {0, -10});

    // The tiles.
    engine::RectTransform* grid = engine::createElement(world, "Tiles", card);
    // The width fits the columns exactly: 5 x 164 plus 4 gaps of 25 is 920. Three rows need 3 x
    // 200 + 2 x 24 = 648 of the 660 height, so a page holds 15 tiles; a change to the cell size or
    // spacing must be matched here.
    grid->place({0.5f, 1}, {0, -700}, {920, 660}, Vec2{0.5f, 1});
    auto* layout = grid->gameObject()->addComponent<engine::GridLayoutGroup>();
    layout->cellSize = {164, 200};
    layout->spacing = {25, 24};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 5;
    layout->childAlignment = engine::TextAnchor::UpperCenter;

    engine::Button* buyNow = priceButton(world, "UnlockNow", card, kTeal, "UNLOCK", [owner] {
        if (KnifeShop* s = owner.get()) s->UnlockKnife();
    });
    engine::rectOf(buyNow)->place({0.5f, 0}, {-225, 70}, {420, 170}, Vec2{0.5f, 0});
    engine::Button* buyRandom = priceButton(world, "UnlockRandom", card, kBerry, "RANDOM", [owner] {
        if (KnifeShop* s = owner.get()) s->UnlockRandomKnife();
    });
    // With centres at -225 and 225 and a width of 420, the two price buttons stand 30 units apart,
    // from -15 to 15.
    engine::rectOf(buyRandom)->place({0.5f, 0}, {225, 70}, {420, 170}, Vec2{0.5f, 0});

    // Hands the finished widgets, tile template, knife list and sounds to the shop. A new field in
    // KnifeShop that refers to a widget needs its line here too.
    shop->shopUIParent = panel->ref();
    shop->shopKnifeTemplate = prefabs::shopTile();
    shop->shopPageContent = grid->gameObject()->ref();
    shop->unlockKnifeCounterLbl = counter->ref<engine::TextView>();
    shop->unlockNowBtn = buyNow->ref<engine::Button>();
    shop->unlockRandomBtn = buyRandom->ref<engine::Button>();
    shop->selectedKnifeImageUnlock = unlocked->ref<engine::ImageView>();
    shop->selectedKnifeImageLock = locked->ref<engine::ImageView>();
    shop->knifeBackeffect1 = glow->gameObject()->ref();
    shop->knifeBackeffect2 = sparkle->gameObject()->ref();
    shop->shopKnifeList = prefabs::knives();
    shop->onUnlocksfx = art::sounds().unlock;
    shop->RandomUnlockSfx = art::sounds().roulette;
    // Hides the dim and the card together, while the canvas root with KnifeShop on it remains
    // active to open them again.
    panel->setActive(false);
}

void addSettings(engine::World& world) {
    engine::Canvas* canvas = engine::createCanvas(world, "SettingsCanvas", 45);
    engine::GameObject* root = canvas->gameObject();
    // Arranged like the shop: the component on the canvas root, the panel it hides as a child.
    auto* settings = root->addComponent<SettingUI>();
    engine::Ref<SettingUI> owner = settings->ref<SettingUI>();

    engine::GameObject* panel = world.createObject("Settings", root);
    panel->addComponent<engine::RectTransform>()->stretch();
    engine::GameObject* card = dialog(world, panel, {120, 680}, {-120, -680});
    label(world, "Title", card, "SETTINGS", 68, kGold);
    engine::rectOf(card->find("Title"))->place({0.5f, 1}, {0, -90}, {600, 100});
    roundButton(world, "Close", card, kCoral, art::Glyph::Close, [owner] {
        if (SettingUI* s = owner.get()) {
            playButtonClick();
            s->hideUI();
        }
    });
    engine::rectOf(card->find("Close"))->place({1, 1}, {-30, -30}, {110, 110}, Vec2{1, 1});

    // Builds one labelled switch, with y measured down from the card's top edge. Label and switch
    // both pivot at mid-height, so they share a centre line: at y = -240 the switch covers -185 to
    // -295. The next row at -400 leaves 50 units between the switches.
    auto row = [&](const std::string& name, const std::string& text, float y) {
        engine::TextView* t = label(world, name + "Label", card, text, 56, kText);
        t->alignment = engine::TextAnchor::MiddleLeft;
        engine::rectOf(t)->place({0, 1}, {90, y}, {420, 100}, Vec2{0, 0.5f});
        engine::Toggle* toggle = engine::createToggle(world, name, card, true);
        engine::rectOf(toggle)->place({1, 1}, {-90, y}, {210, 110}, Vec2{1, 0.5f});
        // A switch: the off look underneath, the on look shown over it while on.
        auto* bg = toggle->gameObject()->find("Background")->getComponent<engine::ImageView>();
        bg->sprite = art::switchLook(false);
        auto* check = toggle->gameObject()->find("Background/Checkmark")->getComponent<engine::ImageView>();
        check->sprite = art::switchLook(true);
        // A white tint leaves the on look's own colours unchanged.
        check->color = Color::white();
        // Filling the whole background makes the on look cover the off look exactly, so only the
        // knob and track appear to change.
        engine::rectOf(check)->stretch();
        return toggle;
    };
    settings->soundToggle = row("Sound", "Sound", -240)->ref<engine::Toggle>();
    settings->vibrationToggle = row("Vibration", "Vibration", -400)->ref<engine::Toggle>();
    settings->UIParent = panel->ref();
    panel->setActive(false);
}

void addToast(engine::World& world) {
    engine::Canvas* canvas = engine::createCanvas(world, "ToastCanvas", 600);
    engine::RectTransform* holder = engine::createElement(world, "Toast", canvas->gameObject());
    // The holder fixes the toast's place, 560 units above the bottom edge; the plate is centred
    // inside it and can change size without moving that point.
    holder->place({0.5f, 0}, {0, 560}, {1000, 120});
    auto* toast = holder->gameObject()->addComponent<Toast>();
    engine::ImageView* bg = engine::createImage(world, "Background", holder->gameObject(), art::plate());
    bg->type = engine::ImageView::Type::Sliced;
    bg->color = Color(1, 1, 1, 0.95f);
    bg->raycastTarget = false;
    engine::rectOf(bg)->place({0.5f, 0.5f}, {0, 0}, {600, 110});
    // Together with the raycast flags on the plate and its text, this lets taps pass through to
    // whatever lies under the message.
    bg->gameObject()->addComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    engine::TextView* message = label(world, "Message", bg->gameObject(), "", 42, kText);
    // The text follows the plate's rectangle, so resizing the plate carries the message with it.
    engine::rectOf(message)->stretch();
    toast->backgroundTransform = engine::rectOf(bg)->ref<engine::RectTransform>();
    toast->messageTransform = engine::rectOf(message)->ref<engine::RectTransform>();
}

void addFader(engine::World& world) {
    // Given the highest canvas number here, above the toast's 600, the settings' 45 and the shop's
    // 40, so a fade covers them all.
    engine::Canvas* canvas = engine::createCanvas(world, "FaderCanvas", 1000);
    auto* fader = canvas->gameObject()->addComponent<ScreenFader>();
    engine::ImageView* black = engine::createImage(world, "Fade", canvas->gameObject(), Color::hex(0x0B0E18));
    // The image fills the canvas; the fader reaches it through the reference stored below.
    engine::rectOf(black)->stretch();
    fader->fadeImage = black->ref<engine::ImageView>();
}

}  // namespace Knife::panels
