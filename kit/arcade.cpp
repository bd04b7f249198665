/*
 * Gives arcade games their common parts: a session with pause and sound state, medal rules, and
 * ready-made menu, score, pause and game-over screens. The free functions reach the session
 * through session(), which accepts it only while it belongs to the current world. Without one,
 * game sound counts as on and medals use the built-in limits. Add the session before the menu
 * page, since the page reads its sound state to choose the first icon. The pause and game-over
 * panels are built hidden, then shown by the pause button and by GameOverPanel::show.
 */
#include "kit/arcade.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/art/font.h"
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"

namespace kit::arcade {

using engine::Color;
using engine::Vec2;
namespace palette = engine::palette;

// ---- Session --------------------------------------------------------------------------

namespace {
// The latest session woken, kept so the sound calls of every frame need no search of the scene.
engine::Ref<Session>& currentSession() {
    static engine::Ref<Session> current;
    return current;
}
}  // namespace

// The scale is stored at once so there is a value to restore from the start. A session that wakes
// later takes over as the current one.
void Session::awake() {
    scaleBefore_ = time().timeScale;
    currentSession() = ref<Session>();
}

void Session::setPaused(bool paused) {
    // A repeated call must stop here: a second pause would store the scale 0 as the one to go back
    // to, and resuming would leave time stopped. Normally a pause at scale 1 stores 1 and sets 0,
    // and resuming restores 1.
    if (paused == paused_) return;
    if (paused) scaleBefore_ = time().timeScale;
    paused_ = paused;
    time().timeScale = paused ? 0.0f : scaleBefore_;
}

// The field is set before the callback runs, so a listener that asks soundOn() gets the new state.
// The callback fires even when the value did not change.
void Session::setGameSound(bool on) {
    gameSound = on;
    if (onSoundChanged) onSoundChanged(on);
}

// Leaving the scene (a load, home, retry) must not leave the app's time stopped.
void Session::onDestroy() {
    // The scale is touched only while paused, so a session that ends unpaused leaves it as it
    // stands.
    if (paused_) time().timeScale = scaleBefore_;
    paused_ = false;
    // A newer session may already have taken the slot, and it must not be cleared by the end of an
    // older one.
    if (currentSession().get() == this) currentSession().reset();
}

void Session::dumpFields(nlohmann::json& fields) const {
    fields["gameSound"] = gameSound;
    fields["paused"] = paused_;
}

Session* addSession(engine::World& world, bool gameSound) {
    auto* s = world.createObject("ArcadeSession")->addComponent<Session>();
    // Set directly and not through setGameSound, so adding a session does not fire onSoundChanged.
    s->gameSound = gameSound;
    // The sounds of a game's end are made now and held while the scene lives: made when
    // first played, they cost the frame the game ends in about 8 ms.
    using engine::synth::ArcadeSound;
    for (ArcadeSound kind : {ArcadeSound::Hit, ArcadeSound::GameOver, ArcadeSound::Medal})
        s->heldClips.push_back(engine::synth::arcadeSound(kind));
    return s;
}

Session* session() {
    engine::World* world = engine::World::current();
    Session* s = currentSession().get();
    // The static Ref can outlast a scene change, so the session must also be undestroyed and in
    // the current world. Otherwise callers get null and use their defaults.
    return world && s && !s->isDestroyed() && &s->world() == world ? s : nullptr;
}

// The app-wide switch and the game's own one must both be on; without a session the app-wide one
// decides.
bool soundOn() {
    const Session* s = session();
    return kit::soundOn() && (!s || s->gameSound);
}

void playEffect(const engine::ClipPtr& clip) {
    if (soundOn()) kit::playEffect(clip);
}

// Made to be called every frame: play and stop run only when the state has to change, so playing
// music is not restarted. Pausing or muting stops it, and the first call after that ends starts it
// again if it is still wanted.
void keepMusic(engine::AudioSource& source, bool wanted) {
    const Session* s = session();
    if (wanted && soundOn() && !(s && s->paused())) {
        if (!source.isPlaying()) source.play();
    } else if (source.isPlaying()) {
        source.stop();
    }
}

// The source is set up but not played here; keepMusic does that, so that mute and pause are
// respected.
engine::AudioSource* addMusic(engine::World& world, const std::string& name, engine::ClipPtr clip, float volume) {
    auto* source = world.createObject(name)->addComponent<engine::AudioSource>();
    source->clip = std::move(clip);
    source->loop = true;
    source->volume = volume;
    return source;
}

// A tie is no new best: with best at 10, a score of 10 returns false and 11 returns true. `best`
// is changed in place, and saving it is left to the caller.
bool raiseBest(int score, int& best) {
    if (score <= best) return false;
    best = score;
    return true;
}

// The last limit reached wins, so `from` must be in ascending order. With 10, 25, 40, 60, 80 a
// score of 45 passes the first three and gives tier 2, while 9 gives -1. An empty list also gives
// -1.
int medalTier(int score, const std::vector<int>& from) {
    int tier = -1;
    for (size_t i = 0; i < from.size(); ++i)
        if (score >= from[i]) tier = static_cast<int>(i);
    return tier;
}

// A session's own limits replace the built-in ones as a whole; an empty list means the built-in
// ones apply.
int medalTier(int score) {
    static const std::vector<int> kFrom = {10, 25, 40, 60, 80};
    const Session* s = session();
    return medalTier(score, s && !s->medalFrom.empty() ? s->medalFrom : kFrom);
}

Color medalColor(int tier) {
    constexpr Color kColors[] = {Color::hex(0xD08A4E), Color::hex(0xC9CED8), Color::hex(0xF5B940),
                                 Color::hex(0x49B99A), Color::hex(0xE0526A)};
    // The clamp keeps the index within the five colours: a game with more limits than that shows
    // the last colour for its higher tiers, and -1 would give the first.
    return kColors[std::clamp(tier, 0, 4)];
}

engine::TextView* label(engine::World& world, const std::string& name, engine::GameObject* parent,
                        const std::string& text, float size, Color color) {
    engine::TextView* t = engine::createText(world, name, parent, text, size);
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = color;
    // Without wrapping, a growing score stays on one line.
    t->wrap = false;
    t->raycastTarget = false;
    t->font = engine::systemFont(engine::FontWeight::Bold);
    return t;
}

// ---- Art ------------------------------------------------------------------------------

namespace {

// Borders of 56 on each side of 160 leave a middle of 48 that stretches when the sprite is sliced.
constexpr int kPanelSize = 160, kPanelEdge = 56;

engine::SpritePtr roundedSprite(const std::string& name, Color color, float radius, bool shadow) {
    engine::Image img(kPanelSize, kPanelSize, Color(0, 0, 0, 0));
    // The margin makes room for the shadow. At 16 the shape spans 16 to 144 across and 12 to 140
    // down, so 20 pixels remain below it, where the shadow is shifted.
    const float m = shadow ? 16.0f : 4.0f;
    engine::Shape s = engine::Shape::roundedRect({m, m - 4, kPanelSize - 2 * m, kPanelSize - 2 * m}, radius);
    if (shadow) engine::dropShadow(img, s, {{0, 6}, 6, 0, palette::shadow, false});
    engine::fillShape(img, s, color);
    // The outline follows the shape moved in by 3 pixels, so the light rim lies inside the edge.
    engine::strokeShape(img, s.offset(-3), 3, Color(1, 1, 1, 0.25f));
    const float e = kPanelEdge;
    return kit::spriteFromImage(std::move(img), name, 100.0f, {e, e, e, e});
}

engine::SpritePtr pauseGlyph() {
    static engine::SpritePtr sprite = [] {
        engine::Image img(128, 128, Color(0, 0, 0, 0));
        // Each bar is 22 wide around its x, so they cover 33 to 55 and 73 to 95, evenly about the
        // centre at 64.
        for (float x : {44.0f, 84.0f})
            engine::fillShape(img, engine::Shape::roundedRect({x - 11, 32, 22, 64}, 8), palette::ink);
        return kit::spriteFromImage(std::move(img), "Pause Glyph");
    }();
    return sprite;
}

// Painted in white and translucent greys because GameOverPanel::show sets the image's colour to
// that of the medal. One sprite thus serves every tier and the pale empty place.
engine::SpritePtr medalSprite() {
    static engine::SpritePtr sprite = [] {
        engine::Image img(256, 256, Color(0, 0, 0, 0));
        engine::Shape ribbonL = engine::Shape::polygon({{70, 10}, {118, 10}, {128, 120}, {96, 140}});
        engine::Shape ribbonR = engine::Shape::polygon({{186, 10}, {138, 10}, {128, 120}, {160, 140}});
        engine::fillShape(img, ribbonL.unite(ribbonR), Color(1, 1, 1, 0.85f));
        engine::Shape disc = engine::Shape::circle({128, 150}, 84);
        engine::dropShadow(img, disc, {{0, 6}, 6, 0, palette::shadow, false});
        engine::fillShape(img, disc, Color::white());
        engine::strokeShape(img, engine::Shape::circle({128, 150}, 62), 8, Color(0, 0, 0, 0.12f));
        engine::fillShape(img, engine::Shape::star({128, 152}, 40, 18, 5), Color(1, 1, 1, 0.0f));
        engine::fillShape(img, engine::Shape::star({128, 152}, 40, 18, 5), Color(0, 0, 0, 0.14f));
        engine::fillShape(img, engine::Shape::ellipse({100, 116}, {26, 14}), Color(1, 1, 1, 0.5f));
        return kit::spriteFromImage(std::move(img), "Medal");
    }();
    return sprite;
}

engine::Button* pill(engine::World& world, const std::string& name, engine::GameObject* parent, Color color,
                     const std::string& text, std::function<void()> press) {
    engine::Button* b = engine::createButton(world, name, parent, pillSprite(color));
    b->getComponent<engine::ImageView>()->type = engine::ImageView::Type::Sliced;
    // The lower inset of 6 lifts the text a little, as the pill's shape sits above the middle of
    // its sprite to leave room for the shadow.
    engine::rectOf(label(world, "Text", b->gameObject(), text, 60, palette::inkLight))->stretch({0, 6}, {0, 0});
    engine::rectOf(b)->sizeDelta = {520, 150};
    // An empty callback adds no listener, so the button can be wired later.
    if (press) b->onClick.addListener(std::move(press));
    return b;
}

engine::Button* roundIcon(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::SpritePtr glyph, float size) {
    engine::Button* b = engine::createButton(world, name, parent, kit::roundButtonSprite());
    engine::rectOf(b)->sizeDelta = {size, size};
    engine::ImageView* icon = engine::createImage(world, "Icon", b->gameObject(), std::move(glyph));
    icon->raycastTarget = false;
    // The glyph is inset by 18% on each side: in a button of 150 that is 27, which leaves 96 for
    // the glyph.
    engine::rectOf(icon)->stretch({size * 0.18f, size * 0.18f}, {-size * 0.18f, -size * 0.18f});
    return b;
}

// A full-screen dim with a card in its middle; returns the card.
engine::GameObject* cardOn(engine::World& world, engine::GameObject* view, Vec2 size) {
    // `view` must be a new object without a RectTransform, as it gets one here. Dim and card are
    // both its children, so switching `view` on or off shows or hides the pair.
    view->addComponent<engine::RectTransform>()->stretch();
    engine::ImageView* dim = engine::createImage(world, "Dim", view, Color(0.11f, 0.12f, 0.22f, 0.55f));
    engine::rectOf(dim)->stretch();
    engine::ImageView* card = engine::createImage(world, "Card", view, panelSprite());
    card->type = engine::ImageView::Type::Sliced;
    engine::rectOf(card)->place({0.5f, 0.5f}, {0, 0}, size);
    return card->gameObject();
}

}  // namespace

engine::SpritePtr panelSprite() {
    static engine::SpritePtr sprite = roundedSprite("Arcade Panel", palette::surface, 44, true);
    return sprite;
}

engine::SpritePtr pillSprite(Color color) {
    static std::map<uint32_t, engine::SpritePtr> cache;
    const engine::Rgba8 c = engine::Rgba8::from(color);
    // The colour is packed into one number with red in the top byte: 25, 73, 6E and alpha FF in
    // hex become 0x25736EFF. Colours that round to the same 8-bit channels share one sprite.
    const uint32_t key = uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a;
    engine::SpritePtr& s = cache[key];
    if (!s) s = roundedSprite("Arcade Pill", color, 64, true);
    return s;
}

// ---- Screens --------------------------------------------------------------------------

MenuPage addMenuPage(engine::World& world, const MenuSpec& spec) {
    MenuPage page;
    engine::Canvas* canvas = engine::createCanvas(world, "ArcadeMenu", 10);
    engine::GameObject* root = canvas->gameObject();
    engine::ImageView* back = engine::createImage(world, "Background", root, spec.backgroundBottom);
    back->raycastTarget = false;
    engine::rectOf(back)->stretch();
    engine::ImageView* top = engine::createImage(world, "BackgroundTop", root, spec.backgroundTop);
    top->raycastTarget = false;
    // Much wider than the page, so the band still reaches both sides of a wide window. Its pivot
    // is at its top, which makes it hang 1100 down from the top edge.
    engine::rectOf(top)->place({0.5f, 1}, {0, 0}, {4000, 1100}, Vec2{0.5f, 1});

    engine::rectOf(label(world, "Title", root, spec.title, 120, palette::ink))->place({0.5f, 1}, {0, -300}, {1000, 160});
    if (spec.art) {
        engine::ImageView* art = engine::createImage(world, "Art", root, spec.art);
        art->raycastTarget = false;
        art->preserveAspect = true;
        engine::rectOf(art)->place({0.5f, 0.5f}, {0, 190}, {600, 600});
    }
    page.best = label(world, "BestScore", root, "BEST " + std::to_string(spec.bestScore), 64, palette::inkMuted);
    engine::rectOf(page.best)->place({0.5f, 0.5f}, {0, -190}, {800, 90});

    page.play = pill(world, "PlayBtn", root, spec.accent, "PLAY", spec.onPlay);
    engine::rectOf(page.play)->place({0.5f, 0.5f}, {0, -360}, {560, 170});

    Session* s = session();
    // Without a session the icon shows sound on, in line with soundOn(), and pressing the button
    // changes nothing.
    const bool on = !s || s->gameSound;
    page.sound = roundIcon(world, "SoundBtn", root, kit::iconSprite(on ? Icon::SoundOn : Icon::SoundOff), 150);
    engine::rectOf(page.sound)->place({0.5f, 0.5f}, {110, -580}, {150, 150});
    // The child name must match the one roundIcon gives its glyph. The Ref lets the callback skip
    // the icon if it has been destroyed.
    engine::Ref<engine::ImageView> icon =
        page.sound->gameObject()->find("Icon")->getComponent<engine::ImageView>()->ref<engine::ImageView>();
    page.sound->onClick.addListener([icon] {
        // The session is looked up at each press and not captured, so the callback acts on the one
        // that is current then. The icon is chosen after the toggle and shows the new state.
        Session* s = session();
        if (!s) return;
        s->toggleGameSound();
        if (engine::ImageView* i = icon.get()) i->sprite = kit::iconSprite(s->gameSound ? Icon::SoundOn : Icon::SoundOff);
    });
    page.back = roundIcon(world, "BackBtn", root, kit::iconSprite(Icon::Home), 150);
    engine::rectOf(page.back)->place({0.5f, 0.5f}, {-110, -580}, {150, 150});
    engine::World* w = &world;
    page.back->onClick.addListener([w] { w->loadScene(0); });
    page.root = root;
    return page;
}

engine::Button* menuButton(engine::World& world, const std::string& name, engine::GameObject* parent, Color color,
                           const std::string& text, std::function<void()> press) {
    // The wrapper plays the blip before running `press`, so the sound is asked for before an
    // action that may leave the scene. It also accepts an empty `press`, in which case the button
    // just blips.
    engine::Button* b = pill(world, name, parent, color, text, [press = std::move(press)] {
        playEffect(engine::synth::arcadeSound(engine::synth::ArcadeSound::Blip, 3));
        if (press) press();
    });
    // pill sets its label at size 60; menu buttons reduce it to 40, finding the text by the child
    // name pill uses.
    if (engine::GameObject* t = b->gameObject()->find("Text"))
        if (auto* v = t->getComponent<engine::TextView>()) v->fontSize = 40;
    return b;
}

// Returns the text for the game to update. Its canvas has order 12, two above the menu page's 10.
engine::TextView* addScore(engine::World& world, Color color) {
    engine::Canvas* canvas = engine::createCanvas(world, "ArcadeScore", 12);
    engine::TextView* t = label(world, "Score", canvas->gameObject(), "0", 140, color);
    engine::rectOf(t)->place({0.5f, 1}, {0, -190}, {600, 170}, Vec2{0.5f, 1});
    return t;
}

// Call raiseBest first, then pass the updated best and its result as `newBest`. This method
// displays the values and stores neither score. Each part is checked separately, so one that is
// gone does not keep the others from updating.
void GameOverPanel::show(int score, int best, bool newBest) {
    shown = true;
    if (engine::GameObject* p = panel.get()) p->setActive(true);
    if (engine::TextView* t = scoreText.get()) t->text = std::to_string(score);
    if (engine::TextView* t = bestText.get()) t->text = "BEST " + std::to_string(best);
    if (engine::TextView* t = newBestText.get()) t->gameObject()->setActive(newBest);
    const Session* s = session();
    const bool medals = !s || s->medals;
    if (engine::ImageView* m = medal.get()) m->gameObject()->setActive(medals);
    // -1 stands both for medals switched off and for a score below the first limit; the object's
    // active state tells them apart. With the built-in limits a score of 30 gives tier 1 and so
    // the second colour.
    medalShown = medals ? medalTier(score) : -1;
    // Below the first medal its place stays, pale, as the one to play for.
    if (engine::ImageView* m = medal.get())
        m->color = medalShown >= 0 ? medalColor(medalShown) : Color(0.85f, 0.83f, 0.86f, 0.45f);
}

void GameOverPanel::dumpFields(nlohmann::json& fields) const {
    fields["shown"] = shown;
    fields["medal"] = medalShown;
}

GameOverPanel* addGameOver(engine::World& world, std::function<void()> onRetry, std::function<void()> onHome) {
    engine::Canvas* canvas = engine::createCanvas(world, "ArcadeGameOver", 40);
    canvas->spansWindow = true;  // the dim darkens the whole window; the card stays centred
    engine::GameObject* view = world.createObject("GameOverPanel", canvas->gameObject());
    engine::GameObject* card = cardOn(world, view, {860, 1180});
    engine::rectOf(label(world, "Caption", card, "GAME OVER", 72, palette::coral))->place({0.5f, 1}, {0, -110}, {760, 100});
    // The component goes on the canvas and not on `view`, so it stays on an active object while
    // the panel is hidden.
    auto* over = canvas->gameObject()->addComponent<GameOverPanel>();
    engine::ImageView* medal = engine::createImage(world, "Medal", card, medalSprite());
    medal->raycastTarget = false;
    engine::rectOf(medal)->place({0.5f, 1}, {0, -290}, {200, 200});
    engine::TextView* score = label(world, "OverScore", card, "0", 150, palette::ink);
    engine::rectOf(score)->place({0.5f, 1}, {0, -490}, {700, 180});
    engine::TextView* best = label(world, "OverHiScore", card, "BEST 0", 56, palette::inkMuted);
    engine::rectOf(best)->place({0.5f, 1}, {0, -655}, {700, 80});
    engine::TextView* newBest = label(world, "NewBest", card, "NEW BEST!", 50, palette::sun);
    engine::rectOf(newBest)->place({0.5f, 1}, {0, -716}, {700, 72});  // clear of the retry button
    engine::Button* retry = pill(world, "RetryBtn", card, palette::teal, "RETRY", std::move(onRetry));
    engine::rectOf(retry)->place({0.5f, 0}, {0, 250}, {560, 160}, Vec2{0.5f, 0});
    engine::Button* home = pill(world, "HomeBtn", card, palette::coral, "HOME", std::move(onHome));
    // Both buttons are measured from the card's bottom with their pivot at their own bottom edge:
    // HOME covers 70 to 220 and RETRY 250 to 410, a gap of 30.
    engine::rectOf(home)->place({0.5f, 0}, {0, 70}, {560, 150}, Vec2{0.5f, 0});
    over->panel = view->ref();
    over->scoreText = score->ref<engine::TextView>();
    over->bestText = best->ref<engine::TextView>();
    over->newBestText = newBest->ref<engine::TextView>();
    over->medal = medal->ref<engine::ImageView>();
    // Hidden after the parts are built and linked; show activates it.
    view->setActive(false);
    return over;
}

engine::Button* addPause(engine::World& world, std::function<void()> onHome) {
    engine::Canvas* canvas = engine::createCanvas(world, "ArcadePause", 35);
    engine::Button* button = roundIcon(world, "PauseBtn", canvas->gameObject(), pauseGlyph(), 130);
    // The pivot is the button's top left corner, so the offset plus the height of 130 puts its
    // bottom edge exactly kPauseBottom below the top of the canvas.
    engine::rectOf(button)->place({0, 1}, {40, -(kPauseBottom - 130)}, {130, 130}, Vec2{0, 1});
    engine::GameObject* view = world.createObject("PausePanel", canvas->gameObject());
    engine::GameObject* card = cardOn(world, view, {800, 760});
    engine::rectOf(label(world, "Caption", card, "PAUSED", 90, palette::ink))->place({0.5f, 1}, {0, -140}, {700, 120});
    engine::Ref<engine::GameObject> panel = view->ref();
    engine::Ref<engine::GameObject> pauseButton = button->gameObject()->ref();
    // One function serves both directions, so time, panel and button change together: the pause
    // button is hidden while the panel shows. Without a session the panel still opens and closes,
    // but time keeps running.
    auto setPaused = [panel, pauseButton](bool paused) {
        if (Session* s = session()) s->setPaused(paused);
        if (engine::GameObject* p = panel.get()) p->setActive(paused);
        if (engine::GameObject* b = pauseButton.get()) b->setActive(!paused);
    };
    button->onClick.addListener([setPaused] { setPaused(true); });
    engine::Button* resume = pill(world, "ResumeBtn", card, palette::teal, "RESUME", [setPaused] { setPaused(false); });
    engine::rectOf(resume)->place({0.5f, 0}, {0, 250}, {560, 160}, Vec2{0.5f, 0});
    // HOME does not resume first. When onHome leaves the scene, Session::onDestroy restores the
    // time scale.
    engine::Button* home = pill(world, "PauseHomeBtn", card, palette::coral, "HOME", std::move(onHome));
    engine::rectOf(home)->place({0.5f, 0}, {0, 70}, {560, 150}, Vec2{0.5f, 0});
    view->setActive(false);
    return button;
}

}  // namespace kit::arcade
