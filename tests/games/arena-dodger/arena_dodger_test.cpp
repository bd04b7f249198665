// Arena dodger: the run starting on the first press, steering by the thumb pad the same at
// every window size, the score ticks and the levels, a hit ending the run (never below 0),
// coins and the balance, and the music switch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/preferences.h"
#include "engine/ui/text_view.h"
#include "engine/ui/thumb_pad.h"
#include "games/arena-dodger/Joystick.h"
#include "games/arena-dodger/Main.h"
#include "games/arena-dodger/Settings.h"
#include "games/arena-dodger/scene.h"
#include "kit/arcade.h"
#include "tests/support/harness.h"

using namespace Game_5;

namespace {

// Sets the window size only; the other options keep their defaults.
harness::Options sized(int w, int h) {
    harness::Options o;
    o.width = w;
    o.height = h;
    return o;
}

// A plain struct instead of a gtest fixture, so one test can build several arenas in turn, each
// with its own harness and window size.
struct Arena {
    harness::Harness h;
    explicit Arena(harness::Options o = {}) : h(std::move(o)) {
        // EXPECT is used because ASSERT contains a return statement with a value, which a
        // constructor does not allow.
        EXPECT_TRUE(h.load(arena_dodger::entry().buildIndex));
        h.step();
    }
    Main& main() { return *h.component<Main>(); }
    engine::Vec3 character() { return h.find("Character")->transform().position(); }
    // A finger down in the open arena (as shares of the window), held for `frames`.
    void press(float fx = 0.5f, float fy = 0.5f) {
        // Positions are shares of the window, so 0.5 is the middle at every size. The finger stays
        // down after the step until a test lifts it.
        h.down(1, fx * static_cast<float>(h.world().screen.width), fy * static_cast<float>(h.world().screen.height));
        h.step();
    }
    // A press and a release at the same spot: the run begins, and no finger is left steering the
    // character.
    void start() {
        press();
        h.up(1, 0.5f * static_cast<float>(h.world().screen.width), 0.5f * static_cast<float>(h.world().screen.height));
        h.step();
    }
    // An enemy made to touch the character at once.
    void hit() {
        // The enemy is a copy of the game's own, placed 0.3 from the character, so the contact
        // goes through the normal collision handling in the following steps.
        h.world().instantiate(main().enemy, character() + engine::Vec3{0, 0, 0.3f}, engine::Quat::identity());
        h.step(3);
    }
    std::string overText(const char* name) { return h.find(name)->getComponent<engine::TextView>()->text; }
};

// Seven seconds is longer than two of the three-second ticks, so a score or wave timer running
// before the press would be noticed.
TEST(ArenaDodger, NothingMovesTowardThePlayerUntilTheFirstPress) {
    Arena a;
    a.h.wait(7.0f);
    EXPECT_FALSE(a.main().isGameStarted);
    EXPECT_EQ(a.main().waves, 0);
    EXPECT_EQ(a.main().scoreint, 0);
    EXPECT_FALSE(a.main().score.get()->gameObject()->activeSelf());
    a.press();
    EXPECT_TRUE(a.main().isGameStarted);
    EXPECT_TRUE(a.main().score.get()->gameObject()->activeSelf());
    EXPECT_TRUE(a.main().balance.get()->activeSelf());
    EXPECT_EQ(a.h.component<Joystick>()->camdistance, (engine::Vec3{0, 9, -8}));
}

// Both windows have the same proportions. The thumb moves 6% of the width, 32.4 pixels in the
// small one and 64.8 in the large one, and the character must end in the same place.
TEST(ArenaDodger, TheSameThumbMovesTheCharacterTheSameWorldDistanceAtEverySize) {
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{540, 960}, {1080, 1920}};
    engine::Vec3 moved[2];
    for (int i = 0; i < 2; ++i) {
        Arena a(sized(sizes[i].w, sizes[i].h));
        const float w = static_cast<float>(sizes[i].w), hgt = static_cast<float>(sizes[i].h);
        a.h.down(1, 0.5f * w, 0.5f * hgt);
        a.h.step();
        // Screen y grows downward, so 0.47 is above the middle and has to move the character
        // toward +z.
        a.h.move(1, 0.56f * w, 0.47f * hgt);  // a little right and up
        a.h.wait(1.0f);
        moved[i] = a.character();
        EXPECT_GT(moved[i].x, 0.5f) << sizes[i].w;
        EXPECT_GT(moved[i].z, 0.2f) << sizes[i].w;
    }
    EXPECT_NEAR(moved[0].x, moved[1].x, 1e-3f);
    EXPECT_NEAR(moved[0].z, moved[1].z, 1e-3f);
}

// A tick shows the current count and then raises it, so after the first one the text says 0 while
// `scoreint` is already 1.
TEST(ArenaDodger, TheScoreTicksEveryThreeSecondsAndTheWavesQuicken) {
    Arena a;
    a.start();
    a.h.wait(3.05f);  // the first tick after the start shows 0 and brings the first wave
    EXPECT_EQ(a.main().scoreint, 1);
    EXPECT_EQ(a.main().score.get()->text, "0");
    EXPECT_EQ(a.main().waves, 1);
    struct Case {
        int scoreint, level;
    };
    for (Case c : {Case{7, 1}, Case{8, 2}, Case{18, 2}, Case{19, 3}}) {
        // Sets the count directly instead of waiting for ticks; one frame is enough for the level
        // to follow. The pairs sit on both sides of each change: 7 and 8, then 18 and 19.
        a.main().scoreint = c.scoreint;
        a.h.step();
        EXPECT_EQ(Main::currentlevel, c.level) << c.scoreint;
    }
}

// The score shown is one less than `scoreint`, because the count runs one ahead of the text. A
// count of 5 shows 4, and a count of 0 must show 0, not -1.
TEST(ArenaDodger, AHitEndsTheRunAndTheScoreShownIsTheLastTick) {
    struct Case {
        int scoreint;   // before the hit
        int shown;
    };
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{5, 4}}) {
        Arena a;
        a.start();
        a.main().scoreint = c.scoreint;
        a.hit();
        EXPECT_FALSE(a.main().isGameStarted) << c.scoreint;
        EXPECT_TRUE(a.h.component<kit::arcade::GameOverPanel>()->shown);
        EXPECT_EQ(a.overText("OverScore"), "your score: " + std::to_string(c.shown));
        EXPECT_FALSE(a.main().joystick.get()->activeSelf());
        // Four seconds is longer than one tick, so a wave timer still running after the hit would
        // raise this number.
        const int waves = a.main().waves;
        a.h.wait(4.0f);
        EXPECT_EQ(a.main().waves, waves);  // no more waves after the end
    }
}

TEST(ArenaDodger, TheBestIsTheLastTickShownAndOutlivesARelaunch) {
    Arena a;
    a.start();
    // The tick shows 4, stores it as the best and moves the count on, so the hit that follows
    // reports the same 4.
    a.main().scoreint = 4;
    a.h.wait(3.05f);  // the tick that shows 4
    EXPECT_EQ(engine::preferences().getInt(Key_BestScore, -1), 4);
    a.hit();
    EXPECT_EQ(a.overText("OverHiScore"), "your best: 4");
    a.h.relaunch();
    ASSERT_TRUE(a.h.load(arena_dodger::entry().buildIndex));
    // The fallback of -1 tells a missing key apart from a stored value.
    EXPECT_EQ(engine::preferences().getInt(Key_BestScore, -1), 4);
}

TEST(ArenaDodger, OneCoinAtATimeAndEachAddsToTheBalance) {
    Arena a;
    // Stored before the first press, so the coin must add to an existing balance: 7 becomes 8.
    engine::preferences().setInt(Key_Balance, 7);
    a.start();
    a.h.wait(9.1f);
    ASSERT_TRUE(a.main().isCoinInstance);
    engine::GameObject* coin = a.h.find("coin(Clone)");
    ASSERT_NE(coin, nullptr);
    // Another nine seconds with the first coin still lying there must not bring a second one.
    a.h.wait(9.0f);
    int coins = 0;
    for (const auto& root : a.h.world().activeScene()->roots())
        if (root->name == "coin(Clone)") ++coins;
    EXPECT_EQ(coins, 1);
    // Puts the character 0.15 below the coin, so they touch without the test having to steer
    // there.
    a.h.find("Character")->transform().setPosition(coin->transform().position() - engine::Vec3{0, 0.15f, 0});
    // Keeps the joystick from moving the character away in the steps in which the contact is
    // handled.
    a.h.component<Joystick>()->joystickPressed = false;
    a.h.step(3);
    EXPECT_FALSE(a.main().isCoinInstance);
    EXPECT_EQ(engine::preferences().getInt(Key_Balance, 0), 8);
    EXPECT_EQ(a.h.find("BalanceText")->getComponent<engine::TextView>()->text, "8");
}

TEST(ArenaDodger, WithMusicOffStoredTheGameOpensSilentAndTheSwitchTurnsItOn) {
    harness::Harness h;
    // The stored value is 1 for music off and 0 for on. It has to be written before the load,
    // since the scene opens according to it.
    engine::preferences().setInt(Key_Music, 1);
    ASSERT_TRUE(h.load(arena_dodger::entry().buildIndex));
    h.step(2);
    auto* settings = h.component<Settings>();
    EXPECT_FALSE(settings->music.get()->isPlaying());
    EXPECT_TRUE(settings->off.get()->activeSelf());
    EXPECT_FALSE(settings->on.get()->activeSelf());
    // One music source in the scene: nothing else plays beside it.
    int sources = 0;
    for (const auto& root : h.world().activeScene()->roots())
        if (root->getComponent<engine::AudioSource>() && root->name == "Music") ++sources;
    EXPECT_EQ(sources, 1);
    // Calls the switch directly; it must change the stored value, the playing source and the shown
    // icon together.
    settings->MusicSwitch();
    h.step();
    EXPECT_EQ(engine::preferences().getInt(Key_Music, -1), 0);
    EXPECT_TRUE(settings->music.get()->isPlaying());
    EXPECT_TRUE(settings->on.get()->activeSelf());
}

}  // namespace

namespace {

TEST(ArenaDodger, AnEnemyCrossesStraightAndGoesAtTheFarEdge) {
    Arena a;
    // Held as a `Ref`, because the enemy is destroyed during the test. `get` then gives null,
    // where a plain pointer would be left dangling.
    engine::Ref<engine::GameObject> e = a.h.world().instantiate(a.main().enemy, {2, 11, 27}, engine::Quat::identity())->ref();
    a.h.wait(1.0f);
    ASSERT_NE(e.get(), nullptr);
    const engine::Vec3 p = e.get()->transform().position();
    EXPECT_NEAR(p.x, 2, 1e-4f);
    EXPECT_NEAR(p.z, 25, 0.05f);  // 2 units a second toward -z
    // Moved close to the far edge instead of waiting for the whole crossing. At 2 units a second,
    // half a second takes it from -27.5 to about -28.5, past the point where it is removed.
    e.get()->transform().setPosition({2, 11, -27.5f});
    a.h.wait(0.5f);
    EXPECT_EQ(e.get(), nullptr);
}

}  // namespace
