// Colour squares: the odd colour, scoring and the end of a game, the time limit, the menu
// pages and the stored keys.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/game_object.h"
#include "engine/services/preferences.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "games/colour-squares/Game.h"
#include "games/colour-squares/Menu.h"
#include "games/colour-squares/UI.h"
#include "games/colour-squares/art.h"
#include "games/colour-squares/scene.h"
#include "kit/kit.h"
#include "tests/support/harness.h"

using namespace Game_8;
using engine::Color;

namespace {

// Rounds to the nearest 8-bit level. Plain truncation could drop a level whenever v * 255 lands a
// hair under a whole number, such as 127.99999 for 128.
int byte(float v) { return static_cast<int>(std::lround(v * 255.0f)); }

// Each test opens the scene it needs. game() and menu() look their component up on every call and
// dereference it unchecked, so they follow a scene reload, but the matching scene must be open
// first.
struct ColourSquares : ::testing::Test {
    harness::Harness h;
    engine::Preferences& prefs() { return engine::preferences(); }
    Game& game() { return *h.component<Game>(); }
    // The mode goes into the preferences before the load, because the play scene takes its mode
    // from there. ASSERT_TRUE returns only from this helper, so after a failed load the calling
    // test still runs on.
    void openPlay(GameMode mode) {
        prefs().setInt(Key_GameMode, static_cast<int>(mode));
        ASSERT_TRUE(h.load(playEntry().buildIndex));
        h.step();
    }
    void openMenu() {
        ASSERT_TRUE(h.load(entry().buildIndex));
        h.step();
    }
    // The index is read afresh on each call, so after a hit this is already the next round's odd
    // square.
    engine::GameObject* odd() { return game().colorSquares[static_cast<size_t>(game().oddColorSquare)].get(); }
    // The neighbour after the odd square, wrapping on the board of 16: index 15 gives square 0.
    engine::GameObject* notOdd() { return game().colorSquares[static_cast<size_t>((game().oddColorSquare + 1) % 16)].get(); }
    // EXPECT_NE rather than ASSERT_NE, since gtest's fatal assertions need a void function. A
    // missing path records a failure and yields an empty string.
    std::string text(const std::string& path) {
        engine::GameObject* o = h.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<engine::TextView>()->text : std::string();
    }
    Menu& menu() { return *h.component<Menu>(); }
    bool timerShown() { return h.component<UI>()->timer->gameObject()->activeSelf(); }
};

}  // namespace

// Every base colour, dark, light or saturated at both ends, keeps an odd square that
// differs on every channel by the whole difference (at least one 8-bit step), in range.
TEST(OddColor, StaysVisiblyDifferentForEveryBase) {
    // The added colours press on the range limits: black can only go up, white only down, and pure
    // red needs one channel to fall while the other two rise.
    std::vector<Color> bases = art::palette();
    for (Color c : {Color::black(), Color::white(), Color(1, 0, 0), Color(1, 1, 0), Color(0, 0.05f, 1), Color::hex(0x0A0A0A),
                    Color::hex(0xF8F8F8), Color::hex(0x808080)})
        bases.push_back(c);
    for (const Color base : bases) {
        // Units are 1/255 of a channel. 40 / 1.08 is the difference in round one, and 0.3 lies
        // below the floor of one unit, so there the expected difference is 1.
        for (const float units : {40 / 1.08f, 12.0f, 1.0f, 0.3f}) {
            SCOPED_TRACE(::testing::Message() << "base " << byte(base.r) << "," << byte(base.g) << "," << byte(base.b)
                                              << " units " << units);
            const Color odd = Game::OddColor(base, units);
            const float want = std::max(units, 1.0f);
            const float b[3] = {base.r, base.g, base.b}, o[3] = {odd.r, odd.g, odd.b};
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(o[i], 0.0f);
                EXPECT_LE(o[i], 1.0f);
                EXPECT_NEAR(std::fabs(o[i] - b[i]) * 255.0f, want, 0.01f);
                EXPECT_NE(byte(o[i]), byte(b[i]));
            }
            EXPECT_EQ(odd.a, 1.0f);
            // Darker whenever every channel can go down that far, as the rule says.
            if (std::min({b[0], b[1], b[2]}) * 255.0f >= want + 0.01f) {
                // 0x808080 at 12 units must fall from 128 to 116. 0x0A0A0A at 12 units skips this
                // check, because 10 - 12 would leave the range and the channels have to rise to
                // 22.
                EXPECT_LT(o[0] + o[1] + o[2], b[0] + b[1] + b[2]);
            }
        }
    }
}

// Three hits at 10 points each make 30. The table puts the stored best below, equal to and above
// that, and only a lower or absent one may be replaced.
TEST_F(ColourSquares, ThreeHitsThenAMissScoresThirtyAndKeepsTheHigherBest) {
    struct Case {
        int stored;  // -1: no stored best
        int after;
    } cases[] = {{-1, 30}, {10, 30}, {29, 30}, {30, 30}, {31, 31}, {50, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Gives the -1 case a truly absent key, whatever the preferences held before.
        prefs().deleteKey(Key_Highscore);
        if (c.stored >= 0) prefs().setInt(Key_Highscore, c.stored);
        openPlay(GameMode::NORMAL);
        for (int i = 0; i < 3; ++i) {
            // Taken before the tap, because the hit itself starts the next round.
            const int round = game().round;
            ASSERT_TRUE(h.tapOn(odd()));
            EXPECT_EQ(game().round, round + 1);
        }
        EXPECT_EQ(game().score, 30);
        EXPECT_FALSE(game().over);
        ASSERT_TRUE(h.tapOn(notOdd()));
        EXPECT_TRUE(game().over);
        EXPECT_EQ(prefs().getInt(Key_Highscore, -1), c.after);
        auto* panel = h.component<kit::arcade::GameOverPanel>();
        EXPECT_TRUE(panel->shown);
        EXPECT_EQ(text("ArcadeGameOver/GameOverPanel/Card/OverScore"), "30");
        EXPECT_EQ(text("ArcadeGameOver/GameOverPanel/Card/OverHiScore"), "BEST " + std::to_string(c.after));
        // The missed odd square is ringed.
        EXPECT_TRUE(game().reveal->activeInHierarchy());
        // odd() still names the missed square here, since a miss starts no new round.
        EXPECT_EQ(game().reveal->parent(), odd());
        // The ended board answers no more taps (the panel covers it; a finger already down
        // would still land).
        game().CheckSquare(odd());
        EXPECT_EQ(game().score, 30);
        // Rounds count from 1, so three hits lead to 4, and neither the miss nor the late call
        // moves it.
        EXPECT_EQ(game().round, 4);
    }
}

// The first division happens before round one is painted, so the differences run about 37.04,
// 34.29, 31.75 and never show the full 40.
TEST_F(ColourSquares, EachRoundDividesTheDifferenceAndPaintsOneOddSquare) {
    openPlay(GameMode::NORMAL);
    const float expected[] = {40 / 1.08f, 40 / 1.08f / 1.08f, 40 / 1.08f / 1.08f / 1.08f};
    for (float units : expected) {
        EXPECT_NEAR(game().difficultyModifier, units, 1e-3f);
        int oddOnes = 0;
        for (size_t i = 0; i < game().colorSquares.size(); ++i) {
            const Color c = game().colorSquares[i]->getComponent<engine::ImageView>()->color;
            if (c == game().curOddColor) ++oddOnes;
            else EXPECT_EQ(c, game().curColor);
        }
        EXPECT_EQ(oddOnes, 1);
        EXPECT_EQ(odd()->getComponent<engine::ImageView>()->color, game().curOddColor);
        // The hit moves the game on to the round that the next expected value describes.
        ASSERT_TRUE(h.tapOn(odd()));
    }
}

// With even draws, the chance that a given one of the 16 squares stays out for 400 rounds is
// (15/16)^400, about 6 in 10^12, so random failures are negligible.
TEST_F(ColourSquares, EverySquareAndEveryPaletteEntryComesUp) {
    openPlay(GameMode::NORMAL);
    std::set<int> squares;
    std::set<int> colours;
    const std::vector<Color> palette = art::palette();
    for (int i = 0; i < 400; ++i) {
        game().NewRound();
        squares.insert(game().oddColorSquare);
        for (size_t k = 0; k < palette.size(); ++k)
            if (palette[k] == game().curColor) colours.insert(static_cast<int>(k));
    }
    EXPECT_EQ(squares.size(), 16u);
    EXPECT_EQ(colours.size(), palette.size());
}

TEST_F(ColourSquares, TimeRushEndsARoundAtTheLimitAndAHitRestartsTheClock) {
    openPlay(GameMode::TIME_RUSH);
    EXPECT_TRUE(timerShown());
    EXPECT_EQ(text("Board/Timer"), "Time Left: 5");
    h.wait(1.05f);
    EXPECT_EQ(text("Board/Timer"), "Time Left: 4");
    // About 4.55 seconds are now spent, just inside the limit of 5.
    h.wait(3.5f);
    ASSERT_TRUE(h.tapOn(odd()));
    EXPECT_LT(game().timer, 0.1f);
    // Without a restart the clock would stand near 9 seconds. The further 0.6 brings the new round
    // to about 5.1, past the limit.
    h.wait(4.5f);
    EXPECT_FALSE(game().over);
    h.wait(0.6f);
    EXPECT_TRUE(game().over);
    // Running out of time stores the score just as a miss does: one hit, 10 points.
    EXPECT_EQ(prefs().getInt(Key_Highscore, -1), 10);
}

TEST_F(ColourSquares, NormalModeHasNoTimeLimit) {
    openPlay(GameMode::NORMAL);
    EXPECT_FALSE(timerShown());
    // Six times the time rush limit.
    h.wait(30);
    EXPECT_FALSE(game().over);
}

TEST(ColourSquaresLabels, TimeLeftCountsWholeSecondsDown) {
    struct Case {
        float limit, spent;
        const char* text;
    } cases[] = {{5, 0, "Time Left: 5"}, {5, 0.99f, "Time Left: 5"}, {5, 1, "Time Left: 4"},
                 {5, 4.5f, "Time Left: 1"}, {7.5f, 2.2f, "Time Left: 5.5"}};
    for (const Case& c : cases) EXPECT_EQ(UI::TimeLeftText(c.limit, c.spent), c.text) << c.spent;
}

TEST_F(ColourSquares, MenuPagesSwitchAndAnUnknownNameChangesNothing) {
    openMenu();
    // Joins a letter for each active page, so two pages open together or none at all also fail the
    // comparison.
    auto shown = [this] {
        return std::string(menu().mainMenuPage->activeSelf() ? "M" : "") + (menu().playPage->activeSelf() ? "P" : "") +
               (menu().optionsPage->activeSelf() ? "O" : "");
    };
    EXPECT_EQ(shown(), "M");
    ASSERT_TRUE(h.tapOn("ArcadeMenu/MainMenuPage/OptionsBtn"));
    EXPECT_EQ(shown(), "O");
    // Names must match exactly: wrong case and a trailing space count as unknown. The options page
    // is open, so a fallback to the main page would show.
    for (const char* other : {"", "menu", "Game", "Options "}) {
        menu().SetPage(other);
        EXPECT_EQ(shown(), "O") << other;
    }
    ASSERT_TRUE(h.tapOn("ArcadeMenu/OptionsPage/OptionsBackBtn"));
    EXPECT_EQ(shown(), "M");
    ASSERT_TRUE(h.tapOn("ArcadeMenu/MainMenuPage/PlayBtn"));
    EXPECT_EQ(shown(), "P");
    menu().SetPage("Menu");
    EXPECT_EQ(shown(), "M");
}

TEST_F(ColourSquares, PlayingAModeStoresItAndOpensThePlayScene) {
    struct Case {
        const char* button;
        GameMode mode;
    } cases[] = {{"TimeRushBtn", GameMode::TIME_RUSH}, {"NormalBtn", GameMode::NORMAL}};
    // The second pass has to overwrite the mode stored by the first.
    for (const Case& c : cases) {
        openMenu();
        menu().SetPage("Play");
        ASSERT_TRUE(h.tapOn(std::string("ArcadeMenu/PlayPage/") + c.button));
        h.step(2);
        EXPECT_EQ(h.world().activeScene()->buildIndex(), playEntry().buildIndex);
        EXPECT_EQ(prefs().getInt(Key_GameMode, -1), static_cast<int>(c.mode));
        EXPECT_EQ(game().gameMode, c.mode);
        EXPECT_EQ(game().round, 1);
        EXPECT_EQ(game().score, 0);
    }
}

TEST_F(ColourSquares, ResetHighscoreClearsTheStoredBestAndTheLabel) {
    prefs().setInt(Key_Highscore, 70);
    openMenu();
    EXPECT_EQ(text("ArcadeMenu/BestScore"), "Highscore: 70");
    menu().SetPage("Options");
    ASSERT_TRUE(h.tapOn("ArcadeMenu/OptionsPage/ResetHighscoreBtn"));
    // The reset stores 0 instead of removing the key, which would give the default of -1 here.
    EXPECT_EQ(prefs().getInt(Key_Highscore, -1), 0);
    EXPECT_EQ(text("ArcadeMenu/BestScore"), "Highscore: 0");
}

// "Highscore" here and the clock game's "HighScore" differ only in case: each game reads
// and writes its own.
TEST_F(ColourSquares, TheClockGamesKeyIsNeitherReadNorWritten) {
    // Higher than the 10 points scored below, so if this key were read as the best, the label
    // would show 90 and 10 would not replace it.
    prefs().setInt("HighScore", 90);
    openMenu();
    EXPECT_EQ(text("ArcadeMenu/BestScore"), "Highscore: 0");
    openPlay(GameMode::NORMAL);
    ASSERT_TRUE(h.tapOn(odd()));
    ASSERT_TRUE(h.tapOn(notOdd()));
    EXPECT_EQ(prefs().getInt(Key_Highscore, -1), 10);
    EXPECT_EQ(prefs().getInt("HighScore", -1), 90);
}

TEST_F(ColourSquares, TheTileOpensTheMenuAndTheGameOverHomeGoesToTheHub) {
    ASSERT_TRUE(h.load(0));
    h.wait(4.2f);  // the splash
    ASSERT_TRUE(h.tapHubTile(kMenuSceneName));
    h.step(3);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), entry().buildIndex);
    openPlay(GameMode::NORMAL);
    // A miss on the very first tap is enough to end the game and bring up the panel.
    ASSERT_TRUE(h.tapOn(notOdd()));
    ASSERT_TRUE(h.tapOn("ArcadeGameOver/GameOverPanel/Card/HomeBtn"));
    h.step(3);
    // Home leads to build index 0, the hub, and not back to this game's own menu.
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
}

TEST_F(ColourSquares, RetryStartsAFreshGameInTheSameMode) {
    openPlay(GameMode::TIME_RUSH);
    // One hit first brings the score to 10 and the round to 2, so the fresh values checked after
    // the retry differ from those of the ended game.
    ASSERT_TRUE(h.tapOn(odd()));
    ASSERT_TRUE(h.tapOn(notOdd()));
    ASSERT_TRUE(h.tapOn("ArcadeGameOver/GameOverPanel/Card/RetryBtn"));
    h.step(2);
    EXPECT_FALSE(game().over);
    EXPECT_EQ(game().score, 0);
    EXPECT_EQ(game().round, 1);
    EXPECT_EQ(game().gameMode, GameMode::TIME_RUSH);
    EXPECT_FALSE(h.component<kit::arcade::GameOverPanel>()->shown);
}
