/*
 * Runs the game from the character object. start sets four repeating timers going at once, but
 * their methods do nothing until BeginRun sets isGameStarted. Level1 keeps the score at every
 * level, while the method matching currentlevel sends the waves; update raises that level from the
 * score. onTriggerEnter banks coins and ends the run at an enemy, after which RestartGame reloads
 * the scene for fresh state.
 */
#include "games/arena-dodger/Main.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/services/preferences.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "games/arena-dodger/Joystick.h"
#include "kit/arcade.h"
#include "kit/kit.h"

namespace Game_5 {

// Static, so it outlives a scene reload; start puts it back to 1.
int Main::currentlevel = 1;

namespace {
int stored(const char* key) { return engine::preferences().getInt(key, 0); }
}  // namespace

void Main::awake() {
    // The timers call these methods by name, so the names here must match those passed to
    // invokeRepeating in start.
    onMessage("Level1", [this] { Level1(); });
    onMessage("Level2", [this] { Level2(); });
    onMessage("Level3", [this] { Level3(); });
    onMessage("Coins", [this] { Coins(); });
}

void Main::start() {
    isGameStarted = false;
    invokeRepeating("Level1", 0, 3);
    invokeRepeating("Level2", 0, 2);
    invokeRepeating("Level3", 0, 1.25f);
    invokeRepeating("Coins", 0, 9);
    scoreint = 0;
    currentlevel = 1;
    isCoinInstance = false;
}

void Main::BeginRun() {
    if (isGameStarted || isGameOver) return;
    isGameStarted = true;
    if (engine::TextView* t = score.get()) t->gameObject()->setActive(true);
    if (engine::GameObject* b = balance.get()) b->setActive(true);
}

void Main::Level1() {
    if (!isGameStarted) return;
    if (currentlevel == 1) EnemySpawn();
    // The label is written before the count goes up, so scoreint runs one ahead of what is shown:
    // with 4 on screen scoreint is 5, and 4 is what may be stored as best.
    if (engine::TextView* t = score.get()) t->text = std::to_string(scoreint);
    scoreint += 1;
    if (stored(Key_BestScore) < scoreint) engine::preferences().setInt(Key_BestScore, scoreint - 1);
}

void Main::Level2() {
    if (isGameStarted && currentlevel == 2) EnemySpawn();
}

void Main::Level3() {
    if (isGameStarted && currentlevel == 3) EnemySpawn();
}

void Main::Coins() {
    // One coin at a time: the flag is cleared when the coin is taken, and the next tick of the
    // nine-second timer can place another.
    if (!isGameStarted || isCoinInstance) return;
    const float e = random().floatInclusive(-3.8f, 3.8f);
    const float f = random().floatInclusive(-5, 5);
    world().instantiate(coin, {e, 11.15f, f}, engine::Quat::identity());
    isCoinInstance = true;
}

void Main::EnemySpawn() {
    const float a = random().floatInclusive(-6, 6);
    const float b = random().floatInclusive(-6, 6);
    const float c = random().floatInclusive(-6, 6);
    const float d = random().floatInclusive(-6, 6);
    // One enemy per side, 27 out from the middle and up to 6 off its centre line; enemies::start
    // works out its side from this position.
    for (engine::Vec3 at : {engine::Vec3{a, 11, 27}, engine::Vec3{27, 11, b}, engine::Vec3{c, 11, -27}, engine::Vec3{-27, 11, d}})
        world().instantiate(enemy, at, engine::Quat::identity());
    ++waves;
}

void Main::update() {
    if (!isGameStarted) return;
    // scoreint passes 7 when the label reads 7, since it is already 8 by then.
    if (scoreint > 7) currentlevel = 2;
    if (scoreint > 18) currentlevel = 3;
    // The title and the menu buttons slide away as the run begins.
    if (menuSlide_ < 200) {
        // At 200 units a second the slide takes about one second, in which the buttons travel
        // about 300.
        const float step = 200 * time().deltaTime;
        menuSlide_ += step;
        if (engine::RectTransform* r = gamename.get()) r->anchoredPosition.y += step;
        if (engine::RectTransform* r = buttons.get()) r->anchoredPosition.y -= step * 1.5f;
        if (menuSlide_ >= 200) {
            // Slid aside, they leave the screen to the score.
            if (engine::RectTransform* r = gamename.get()) r->gameObject()->setActive(false);
            if (engine::RectTransform* r = buttons.get()) r->gameObject()->setActive(false);
        }
    }
    if (engine::TextView* t = balancetext.get()) t->text = std::to_string(stored(Key_Balance));
}

void Main::onTriggerEnter(engine::Collider& other) {
    if (!isGameStarted) return;
    engine::GameObject* o = other.gameObject();
    if (o->name == "enemy(Clone)") {
        if (engine::GameObject* j = joystick.get()) j->setActive(false);
        // Clearing the flag stops the waves and the score, and makes later contacts return at the
        // top.
        isGameStarted = false;
        isGameOver = true;
        kit::vibrate(world());
        kit::arcade::playEffect(engine::synth::arcadeSound(engine::synth::ArcadeSound::Hit));
        // Before the first tick there is nothing to take one from.
        const int shown = std::max(0, scoreint - 1);
        // Level1 has already stored any new best, so it is only read here.
        const int best = stored(Key_BestScore);
        if (kit::arcade::GameOverPanel* p = gameoverpanel.get()) {
            p->show(shown, best, false);
            if (engine::TextView* t = p->scoreText.get()) t->text = "your score: " + std::to_string(shown);
            if (engine::TextView* t = p->bestText.get()) t->text = "your best: " + std::to_string(best);
        }
    } else if (o->name == "coin(Clone)") {
        engine::preferences().setInt(Key_Balance, stored(Key_Balance) + 1);
        kit::arcade::playEffect(engine::synth::arcadeSound(engine::synth::ArcadeSound::Coin));
        world().destroy(o);
        isCoinInstance = false;
    }
}

void Main::Shop() {
    // The shop scene is not part of this game; its button stays hidden.
}

void Main::RestartGame() { world().loadScene(kPlaySceneName); }

void Main::HomeBtn() { world().loadScene(0); }

void Main::dumpFields(nlohmann::json& fields) const {
    fields["isGameStarted"] = isGameStarted;
    fields["isCoinInstance"] = isCoinInstance;
    fields["scoreint"] = scoreint;
    fields["currentlevel"] = currentlevel;
    fields["waves"] = waves;
}

}  // namespace Game_5
