// Clock hopping: the level file, hops, stars and the level clock, retries, survival and
// its own best, the level menu.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/services/preferences.h"
#include "engine/ui/text_view.h"
#include "games/clock-hop/ChapterControl.h"
#include "games/clock-hop/ClockControl.h"
#include "games/clock-hop/GameManagerData.h"
#include "games/clock-hop/LevelControl.h"
#include "games/clock-hop/LevelData.h"
#include "games/clock-hop/LevelMaker.h"
#include "games/clock-hop/LevelUi.h"
#include "games/clock-hop/Pont.h"
#include "games/clock-hop/ScrollViewControl.h"
#include "games/clock-hop/SpawmPoint.h"
#include "games/clock-hop/UiControl.h"
#include "games/clock-hop/scene.h"
#include "kit/kit.h"
#include "tests/support/harness.h"

using namespace Game_9;

namespace {

struct ClockHop : ::testing::Test {
    harness::Harness h;
    // The progress is shared data that outlives a single test, so each one starts by clearing what
    // the previous one left.
    void SetUp() override { resetProgress(); }
    engine::Preferences& prefs() { return engine::preferences(); }
    // Held from the scene's start: the level object goes inactive between levels.
    LevelControl* level_ = nullptr;
    // Usable only after `hold`, which the two open helpers call. A test that changes scene by
    // itself must call `hold` again, or this refers to the old scene's object.
    LevelControl& level() { return *level_; }
    UiControl& ui() { return *h.component<UiControl>(); }
    void hold() {
        level_ = h.component<LevelControl>();
        ASSERT_NE(level_, nullptr);
    }
    Pont& dot() { return *level().point.get(); }
    void openLevel(int n) {
        // The play scene takes its level and mode from the shared data, so both are set before the
        // load. The survival flag is written each time because an earlier scene may have left it
        // on.
        gameData().currenLevel = n;
        gameData().playSurvival = false;
        ASSERT_TRUE(h.load(playEntry().buildIndex));
        h.step();
        hold();
    }
    void openSurvival() {
        gameData().playSurvival = true;
        ASSERT_TRUE(h.load(playEntry().buildIndex));
        h.step();
        hold();
    }
    // Clocks are children of the level object, and used ones are only switched off, so the active
    // children are those that can still be landed on.
    std::vector<ClockControl*> activeClocks() {
        std::vector<ClockControl*> out;
        engine::GameObject* holder = level().gameObject();
        for (int i = 0; i < holder->childCount(); ++i)
            if (holder->child(i)->activeSelf()) out.push_back(holder->child(i)->getComponent<ClockControl>());
        return out;
    }
    // The clock the dot would land on if launched now, or null.
    ClockControl* aimedAt() {
        // There may be no clock under the dot, for instance while it is flying; then nothing is
        // aimed at.
        ClockControl* from = level().currenClock.get();
        if (!from) return nullptr;
        const engine::Vec3 o = from->transform().position(), d = from->handUp();
        ClockControl* best = nullptr;
        float bestT = 1e9f;
        for (ClockControl* c : activeClocks()) {
            if (c == from) continue;
            const engine::Vec3 v = c->transform().position() - o;
            // `t` is how far along the hand's direction the clock lies, and `miss` is how far to
            // the side. With the hand at (0, 1) and a clock at (0.3, 2) from here, `t` is 2 and
            // `miss` is 0.3.
            const float t = v.x * d.x + v.y * d.y;
            const float miss = std::fabs(v.x * d.y - v.y * d.x);
            // A clock behind the hand has a negative `t` and is skipped. Of those the dot would
            // touch on its way, the nearest wins, since it is reached first.
            if (t > 0 && miss < c->triggerRadius() + dot().radius && t < bestT) {
                bestT = t;
                best = c;
            }
        }
        return best;
    }
    void tapScene() { h.tap(270, 930); }
    // Waits until the hand points straight at a clock (its centre within half its radius),
    // taps and waits for the landing; false when no aim comes within ten seconds.
    bool hop() {
        for (int frame = 0; frame < 600; ++frame) {
            // Looked up again on every frame, because the hand turns and the answer changes with
            // it.
            ClockControl* target = aimedAt();
            ClockControl* from = level().currenClock.get();
            if (target && from) {
                const engine::Vec3 v = target->transform().position() - from->transform().position();
                const engine::Vec3 d = from->handUp();
                // Stricter than `aimedAt`, which also accepts a grazing touch. Aiming within half
                // the radius leaves room for the hand to turn a little before the tap is handled.
                if (std::fabs(v.x * d.y - v.y * d.x) < target->triggerRadius() * 0.5f) {
                    tapScene();
                    // The dot is active only while it flies. The limit keeps a flight that never
                    // ends from hanging the test.
                    for (int k = 0; k < 600 && dot().gameObject()->activeSelf(); ++k) h.step();
                    // Landing on some other clock, or on none, counts as a failed hop.
                    return level().currenClock.get() == target;
                }
            }
            h.step();
        }
        return false;
    }
    // Waits until the hand points at no clock, and launches the dot off the screen.
    bool miss() {
        for (int frame = 0; frame < 600; ++frame) {
            if (!aimedAt()) {
                tapScene();
                // The dot also becomes inactive when it leaves the view, so the same wait covers a
                // miss. True means only that a launch was made; the tests check the outcome
                // themselves.
                for (int k = 0; k < 600 && dot().gameObject()->activeSelf(); ++k) h.step();
                return true;
            }
            h.step();
        }
        return false;
    }
    bool overShown() { return h.component<kit::arcade::GameOverPanel>()->shown; }
    std::string retryText() { return ui().retryText->text; }
};

}  // namespace

TEST(ClockLevels, HundredthsAreRoundedNotTruncated) {
    // The float nearest 0.29 lies slightly below it, so cutting off the fraction could give 28
    // hundredths. Both parts carry the sign, which keeps -0.05 apart from 0.05: its whole part is
    // 0 and its hundredths are -5.
    struct Case {
        float v;
        int whole, hundredths;
    } cases[] = {{0.29f, 0, 29}, {0.57f, 0, 57}, {2.58f, 2, 58}, {-1.07f, -1, -7}, {-0.05f, 0, -5}, {1.0f, 1, 0}, {-3.99f, -3, -99}};
    for (const Case& c : cases) {
        int w = 0, f = 0;
        splitHundredths(c.v, w, f);
        EXPECT_EQ(w, c.whole) << c.v;
        EXPECT_EQ(f, c.hundredths) << c.v;
        EXPECT_NEAR(joinHundredths(w, f), c.v, 1e-6f);
    }
}

// The embedded text must equal the generator's output exactly, so a change to the generator needs
// the file to be regenerated with it. The remaining checks are on the parsed levels.
TEST(ClockLevels, TheShippedFileIsTheMakersAndEveryLevelFits) {
    // Regenerate with: cmake --build build/release --target clock_hop_levels_file
    EXPECT_EQ(std::string(kLevelsText), makeLevelsText());
    const auto levels = parseLevels(kLevelsText);
    ASSERT_EQ(static_cast<int>(levels.size()), kLevelCount);
    EXPECT_EQ(gameData().levelCount(), kLevelCount);
    int lastClocks = 0;
    // Levels count from 1 while the list counts from 0. The time bound is six seconds, the least
    // that gives three stars, plus one for each hop: three clocks need two hops, so at least 8
    // seconds.
    for (int l = 1; l <= kLevelCount; ++l) {
        const auto& clocks = levels[static_cast<size_t>(l - 1)];
        SCOPED_TRACE(l);
        EXPECT_EQ(static_cast<int>(clocks.size()), clockCountFor(l));
        // Later levels may have as many clocks as the one before, but not fewer.
        EXPECT_GE(static_cast<int>(clocks.size()), lastClocks);
        lastClocks = static_cast<int>(clocks.size());
        // Enough time for every hop, and three stars possible.
        EXPECT_GE(gameData().timeLimit(l), 6 + static_cast<int>(clocks.size()) - 1);
        for (size_t i = 0; i < clocks.size(); ++i) {
            // The radius grows with the clock's scale, and the whole circle has to lie inside the
            // field, not just its centre.
            const float r = kClockRadius * clocks[i].scale.x;
            EXPECT_LE(std::fabs(clocks[i].position.x) + r, kFieldHalfWidth + 1e-4f);
            EXPECT_LE(clocks[i].position.y + r, kFieldTop + 1e-4f);
            EXPECT_GE(clocks[i].position.y - r, kFieldBottom - 1e-4f);
            // Each pair is compared once. The distance between centres must exceed the sum of both
            // radii, so no two clocks touch.
            for (size_t j = 0; j < i; ++j)
                EXPECT_GT((clocks[i].position - clocks[j].position).length(), kClockRadius * (clocks[i].scale.x + clocks[j].scale.x));
        }
    }
    // Level numbers outside 1 to `kLevelCount` have a limit of 0, and asking for them is allowed.
    EXPECT_EQ(gameData().timeLimit(0), 0);
    EXPECT_EQ(gameData().timeLimit(kLevelCount + 1), 0);
}

TEST(ClockLevels, ADamagedLevelEndsTheLevelsBeforeIt) {
    // Each coordinate is stored as a whole part and hundredths: 1 and 50 make 1.5, and -2 and -25
    // make -2.25.
    const std::string good = R"([{"p":[0,0,0,0],"s":[1,0,1,0]},{"p":[1,50,-2,-25],"s":[0,80,0,80]}])";
    // The bad levels are, in order, a string in place of a list, a position with three numbers, a
    // fractional number, a clock without a scale, and a level with a single clock.
    const char* bad[] = {R"("x")", R"([{"p":[0,0,0],"s":[1,0,1,0]},{"p":[0,0,0,0],"s":[1,0,1,0]}])",
                         R"([{"p":[0,0.5,0,0],"s":[1,0,1,0]},{"p":[0,0,0,0],"s":[1,0,1,0]}])",
                         R"([{"p":[0,0,0,0]},{"p":[0,0,0,0],"s":[1,0,1,0]}])", R"([{"p":[0,0,0,0],"s":[1,0,1,0]}])"};
    for (const char* b : bad) {
        // The bad level sits between two good ones. Reading must stop there: skipping it would
        // make the third level the second and shift all level numbers after it.
        const auto levels = parseLevels(std::string("{\"1\": ") + good + ", \"2\": " + b + ", \"3\": " + good + "}");
        ASSERT_EQ(levels.size(), 1u) << b;
        EXPECT_NEAR(levels[0][1].position.x, 1.5f, 1e-6f);
        EXPECT_NEAR(levels[0][1].position.y, -2.25f, 1e-6f);
        EXPECT_NEAR(levels[0][1].scale.x, 0.8f, 1e-6f);
    }
    // Unreadable text and a top level that is not an object both give no levels, without an
    // exception reaching the caller.
    EXPECT_TRUE(parseLevels("not json").empty());
    EXPECT_TRUE(parseLevels("[]").empty());
}

// Three stars start at 60 tenths and two at 40; anything lower gives one, even 0. The text leaves
// out a zero after the point, so 60 reads 6 and 59 reads 5.9.
TEST(ClockRules, StarsAndTimeText) {
    struct Case {
        int tenths, stars;
        const char* text;
    } cases[] = {{73, 3, "7.3"}, {60, 3, "6"}, {59, 2, "5.9"}, {40, 2, "4"}, {39, 1, "3.9"},
                 {10, 1, "1"},   {1, 1, "0.1"}, {0, 1, "0"},   {110, 3, "11"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelControl::StarsFor(c.tenths), c.stars) << c.tenths;
        EXPECT_EQ(LevelControl::TimeText(c.tenths), c.text) << c.tenths;
    }
}

// Three clocks need only two landings, as the dot starts on one of them. The count goes 3, 2, 1,
// and 1 is the win.
TEST_F(ClockHop, LevelOneIsWonWithStarsAndOpensLevelTwo) {
    openLevel(1);
    EXPECT_EQ(level().CountClock, 3);
    EXPECT_EQ(level().timeTenths, gameData().timeLimit(1) * 10);
    ASSERT_TRUE(hop());
    EXPECT_EQ(level().CountClock, 2);
    EXPECT_EQ(level().score, 1);
    ASSERT_TRUE(hop());
    // Won on the second landing: no clock left but the one the dot sits on.
    EXPECT_EQ(level().CountClock, 1);
    // Computed from the time left when the timer stopped, then compared with the level, the shared
    // data and the screen, which must all agree.
    const int stars = LevelControl::StarsFor(level().timeTenths);
    EXPECT_GT(level().timeTenths, 0);
    EXPECT_EQ(level().star, stars);
    EXPECT_EQ(gameData().star, stars);
    EXPECT_EQ(ui().star, stars);
    EXPECT_EQ(gameData().levelUnlock, 2);
    EXPECT_FALSE(level().timerRunning);
    EXPECT_EQ(ui().Star->text, "\xE2\x98\x85 " + std::to_string(stars));
    // The next level starts by itself after about a second. The score is carried into it, but the
    // clocks and the level number are new.
    h.wait(1.1f);
    EXPECT_EQ(level().Level, 2);
    EXPECT_EQ(gameData().currenLevel, 2);
    EXPECT_EQ(level().CountClock, clockCountFor(2));
    EXPECT_EQ(level().score, 2);
}

TEST_F(ClockHop, AFiveClockLevelIsWonOnTheFourthLanding) {
    const int five = 17;
    ASSERT_EQ(clockCountFor(five), 5);
    openLevel(five);
    // The first three landings must leave the timer running, so a win declared too early fails
    // here and not at the end.
    for (int landing = 1; landing <= 3; ++landing) {
        ASSERT_TRUE(hop()) << landing;
        EXPECT_EQ(level().CountClock, 5 - landing);
        EXPECT_TRUE(level().timerRunning) << landing;
    }
    ASSERT_TRUE(hop());
    EXPECT_EQ(level().CountClock, 1);
    EXPECT_FALSE(level().timerRunning);
    EXPECT_EQ(gameData().levelUnlock, five + 1);
}

// The timer must pass through every tenth once, without skipping or repeating, and must include
// both the starting value and 0.
TEST_F(ClockHop, TheLevelClockCountsEveryTenthAndEndsTheLevelAtZero) {
    openLevel(1);
    std::vector<int> seen = {level().timeTenths};
    while (level().timerRunning) {
        h.step();
        // Several frames share the same tenth, so only changes are recorded.
        if (level().timeTenths != seen.back()) seen.push_back(level().timeTenths);
    }
    // One more than the number of tenths, because both ends count: a limit of 8 seconds gives 81
    // values.
    ASSERT_EQ(seen.size(), static_cast<size_t>(gameData().timeLimit(1) * 10 + 1));
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] - 1);
    EXPECT_EQ(ui().TimeGame->text, "0");
    EXPECT_TRUE(overShown());
    EXPECT_FALSE(level().gameObject()->activeSelf());
    EXPECT_EQ(retryText(), "START OVER");
}

// The prices 5, 10 and 20 add up to 35, so the starting stars pay for exactly three retries and
// leave none.
TEST_F(ClockHop, PaidRetriesCostFiveThenTenThenTwenty) {
    gameData().star = 35;
    openLevel(1);
    struct Step {
        int starsBefore, price;
    } steps[] = {{35, 5}, {30, 10}, {20, 20}};
    for (const Step& s : steps) {
        // Leaves a single tenth on the clock so that the level ends within the next eight frames.
        level().timeTenths = 1;
        h.step(8);
        ASSERT_TRUE(overShown());
        // Losing costs nothing by itself; the stars are taken only when the button is pressed.
        EXPECT_EQ(gameData().star, s.starsBefore);
        EXPECT_EQ(retryText(), "RETRY -" + std::to_string(s.price) + " \xE2\x98\x85");
        ASSERT_TRUE(h.tapOn("ArcadeGameOver/GameOverPanel/Card/RetryBtn"));
        EXPECT_EQ(gameData().star, s.starsBefore - s.price);
        // The next price is doubled at the moment of payment, so after paying 20 it stands at 40.
        EXPECT_EQ(level().restartStar, s.price * 2);
        EXPECT_FALSE(overShown());
        EXPECT_TRUE(level().gameObject()->activeSelf());
        // A paid retry restores the whole level, with every clock and the full time.
        EXPECT_EQ(level().CountClock, level().CountClockConst);
        EXPECT_EQ(level().timeTenths, gameData().timeLimit(1) * 10);
    }
    // None left for a fourth: only starting over.
    level().timeTenths = 1;
    h.step(8);
    EXPECT_EQ(retryText(), "START OVER");
    // Moves the current level away from 1, so that going back to level 1 is a visible result of
    // starting over. The price and the score return to their starting values too.
    gameData().currenLevel = 3;
    ASSERT_TRUE(h.tapOn("ArcadeGameOver/GameOverPanel/Card/RetryBtn"));
    EXPECT_EQ(level().Level, 1);
    EXPECT_EQ(level().restartStar, 5);
    EXPECT_EQ(level().score, 0);
}

TEST_F(ClockHop, ATapWhileTheDotFliesDoesNothing) {
    openLevel(1);
    tapScene();
    h.step(2);
    ASSERT_TRUE(dot().gameObject()->activeSelf());
    // The direction is fixed at launch. A second launch in mid-flight would take a new one from
    // the hand, or switch off another clock, and both are compared.
    const engine::Vec3 axis = dot()._axis;
    const int active = static_cast<int>(activeClocks().size());
    tapScene();
    h.step(3);
    EXPECT_EQ(dot()._axis, axis);
    EXPECT_EQ(static_cast<int>(activeClocks().size()), active);
}

// A miss ends the level through a different path from running out of time, so the time left must
// still be above zero.
TEST_F(ClockHop, LeavingTheViewEndsTheLevelWithTimeLeft) {
    openLevel(1);
    ASSERT_TRUE(miss());
    EXPECT_TRUE(overShown());
    EXPECT_GT(level().timeTenths, 0);
    EXPECT_FALSE(level().timerRunning);
    EXPECT_FALSE(dot().gameObject()->activeSelf());
}

TEST_F(ClockHop, SurvivalKeepsItsOwnBestAndOutlastsNineHops) {
    // The level best and another game's similar key are filled first, so a survival result written
    // to the wrong key would overwrite a known number.
    prefs().setInt(Key_LevelHighScore, 4);
    prefs().setInt("Highscore", 77);  // the colour squares' best
    openSurvival();
    EXPECT_TRUE(level().suvival);
    EXPECT_EQ(static_cast<int>(activeClocks().size()), 9);
    EXPECT_EQ(ui().TimeGame->text, "BEST 0");
    // Ten hops are more than the nine clocks on the field, so the run can go on only if used
    // clocks return.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(hop()) << i;
        // The clock just left comes back at once somewhere else.
        EXPECT_EQ(static_cast<int>(activeClocks().size()), 9);
    }
    EXPECT_FALSE(overShown());
    EXPECT_TRUE(level().suvival);
    EXPECT_EQ(level().score, 10);
    // Longer than a timed level could be expected to leave idle; in survival, waiting must not end
    // the run.
    h.wait(30);
    EXPECT_FALSE(overShown());  // no clock in survival
    ASSERT_TRUE(miss());
    EXPECT_TRUE(overShown());
    EXPECT_EQ(gameData().highScore, 10);
    EXPECT_EQ(prefs().getInt(Key_HighScore, -1), 10);
    EXPECT_EQ(prefs().getInt(Key_LevelHighScore, -1), 4);
    EXPECT_EQ(prefs().getInt("Highscore", -1), 77);
    EXPECT_EQ(retryText(), "RETRY");
    ASSERT_TRUE(h.tapOn("ArcadeGameOver/GameOverPanel/Card/RetryBtn"));
    EXPECT_TRUE(level().suvival);
    EXPECT_EQ(level().score, 0);
    EXPECT_EQ(ui().TimeGame->text, "BEST 10");
    // The menu shows the survival best, read back from the store on a later launch.
    h.relaunch();
    // Clears the progress held in memory, so the best shown by the menu can only have come from
    // the stored preferences.
    resetProgress();
    ASSERT_TRUE(h.load(entry().buildIndex));
    h.step();
    EXPECT_EQ(h.find("ArcadeMenu/BestScore")->getComponent<engine::TextView>()->text, "SURVIVAL BEST 10");
}

TEST_F(ClockHop, ALevelGameOverStoresTheLevelBestOnly) {
    // A different number in the survival key shows that the level's result of 1 went to its own
    // key alone.
    prefs().setInt(Key_HighScore, 3);
    openLevel(1);
    ASSERT_TRUE(hop());
    ASSERT_TRUE(miss());
    ASSERT_TRUE(overShown());
    EXPECT_EQ(prefs().getInt(Key_LevelHighScore, -1), 1);
    EXPECT_EQ(prefs().getInt(Key_HighScore, -1), 3);
    EXPECT_EQ(gameData().highScore, 3);
    EXPECT_FALSE(prefs().hasKey("Highscore"));
}

TEST_F(ClockHop, TheLastLevelEndsOnTheFinalScreen) {
    openLevel(kLevelCount);
    // One hop fewer than there are clocks, as the dot already sits on the first.
    for (int i = 0; i < clockCountFor(kLevelCount) - 1; ++i) ASSERT_TRUE(hop()) << i;
    h.wait(1.2f);
    EXPECT_TRUE(ui().finalScreen->activeSelf());
    // The unlocked level goes one past the last, which is how the data records that every level
    // has been won.
    EXPECT_EQ(gameData().levelUnlock, kLevelCount + 1);
    EXPECT_FALSE(level().gameObject()->activeSelf());
    ASSERT_TRUE(h.tapOn("WinLayer/FinalScreen/Card/FinalHomeBtn"));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), entry().buildIndex);
}

TEST_F(ClockHop, TheLevelMenuShowsUnlockedActiveAndLockedLevels) {
    // The highest unlocked level is the active one, those below it are unlocked and those above
    // are locked.
    gameData().levelUnlock = 3;
    ASSERT_TRUE(h.load(entry().buildIndex));
    h.step();
    ASSERT_TRUE(h.tapOn("ArcadeMenu/PlayBtn"));
    h.step();
    struct Case {
        int level;
        LevelUi::State state;
    } cases[] = {{1, LevelUi::State::Unlocked}, {2, LevelUi::State::Unlocked}, {3, LevelUi::State::Active}, {4, LevelUi::State::Locked},
                 {20, LevelUi::State::Locked}};
    for (const Case& c : cases) {
        engine::GameObject* b = h.find("LevelMenu/Viewport/Content/Chapter 1/Level " + std::to_string(c.level));
        ASSERT_NE(b, nullptr) << c.level;
        EXPECT_EQ(b->getComponent<LevelUi>()->state(), c.state) << c.level;
    }
    // The menu opens on the active level's chapter; a locked level does nothing.
    EXPECT_EQ(h.component<ScrollViewControl>()->page, 0);
    // The tap itself succeeds on a locked level, since the button is there; what must not happen
    // is the scene change checked below.
    ASSERT_TRUE(h.tapOn("LevelMenu/Viewport/Content/Chapter 1/Level 4"));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), entry().buildIndex);
    ASSERT_TRUE(h.tapOn("LevelMenu/Viewport/Content/Chapter 1/Level 2"));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), playEntry().buildIndex);
    // The scene was opened from the menu and not by a helper, so the level object has to be
    // fetched here.
    hold();
    EXPECT_EQ(level().Level, 2);
    EXPECT_FALSE(level().suvival);
}

// A chapter's page is the level less one, divided by twenty: 20 gives page 0 and 21 gives page 1.
// Chapter 2 therefore begins at level 21 and stays locked while the highest unlocked level is 20.
TEST(ClockMenuRules, ChaptersOfTwentyLevels) {
    struct Case {
        int level, page;
    } pages[] = {{1, 0}, {20, 0}, {21, 1}, {40, 1}, {41, 2}, {100, 4}};
    for (const Case& c : pages) EXPECT_EQ(ScrollViewControl::PageFor(c.level), c.page) << c.level;
    EXPECT_EQ(LevelUi::LevelFor(1, 1), 1);
    EXPECT_EQ(LevelUi::LevelFor(2, 1), 21);
    EXPECT_EQ(LevelUi::LevelFor(5, 20), 100);
    EXPECT_FALSE(ChapterControl::Locked(1, 1));
    EXPECT_TRUE(ChapterControl::Locked(2, 20));
    EXPECT_FALSE(ChapterControl::Locked(2, 21));
}

TEST_F(ClockHop, SurvivalPlacesAreAGridAndALeftClockMovesToAFreeOne) {
    openSurvival();
    SpawmPoint& spawn = *level().spawmPoint.get();
    ASSERT_EQ(spawn.Points.size(), 24u);
    std::set<std::pair<int, int>> cells;
    // Rounded to whole hundredths so that tiny float differences cannot make two equal places look
    // distinct in the set.
    for (const engine::Vec3& p : spawn.Points) cells.insert({static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))});
    EXPECT_EQ(cells.size(), 24u);
    // A copy, because the call below changes the list in place.
    const std::vector<engine::Vec3> before = spawn.Points;
    // The places before `active` are in use and the rest are free. The call swaps entry 2 with a
    // free one, so the place just left becomes free and none is lost or doubled.
    const engine::Vec3 moved = spawn.GetRandomPoint(2);
    EXPECT_EQ(moved, spawn.Points[2]);
    int from = -1;
    // Looks for the new place among those that were free beforehand. If it was not one of them,
    // `from` stays -1 and the next check stops the test before it is used as an index.
    for (int i = spawn.active; i < 24; ++i)
        if (before[static_cast<size_t>(i)] == moved) from = i;
    ASSERT_GE(from, spawn.active);
    EXPECT_EQ(spawn.Points[static_cast<size_t>(from)], before[2]);
}

TEST_F(ClockHop, TheTileOpensTheMenuAndSurvivalStartsFromIt) {
    ASSERT_TRUE(h.load(0));
    // The hub's tiles can be tapped only once the splash has gone.
    h.wait(4.2f);  // the splash
    ASSERT_TRUE(h.tapHubTile(kMenuSceneName));
    h.step(3);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), entry().buildIndex);
    ASSERT_TRUE(h.tapOn("ArcadeMenu/SurvivalBtn"));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), playEntry().buildIndex);
    hold();
    EXPECT_TRUE(level().suvival);
}
