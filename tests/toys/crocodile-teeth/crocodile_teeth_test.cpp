// The crocodile's teeth, pressed with taps in window pixels (top-left origin).
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/services/preferences.h"
#include "tests/support/harness.h"
#include "toys/crocodile-teeth/CrocodileController.h"
#include "toys/crocodile-teeth/Tooth.h"
#include "toys/crocodile-teeth/scene.h"

namespace {

using Game_50::CrocodileController;
using Game_50::Tooth;

class CrocodileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        open();
    }
    void open() {
        ASSERT_TRUE(h.load(crocodile_teeth::entry().buildIndex));
        h.step();
        c = h.component<CrocodileController>();
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->tooths.size(), 10u);
    }
    Tooth& tooth(size_t i) { return *c->tooths[i].get(); }
    size_t trap() {
        for (size_t i = 0; i < c->tooths.size(); ++i)
            if (tooth(i).isfalse) return i;
        return c->tooths.size();
    }
    std::vector<size_t> safeTeeth() {
        std::vector<size_t> out;
        for (size_t i = 0; i < c->tooths.size(); ++i)
            if (!tooth(i).isfalse) out.push_back(i);
        return out;
    }
    // A tap on the tooth as it stands in a fresh game, halfway up it.
    void press(size_t i) {
        const engine::Vec2 p = h.windowPoint(tooth(i).defaultState + engine::Vec3{0, 0.5f, 0});
        h.tap(p.x, p.y);
    }
    // A press, and time for its tooth to sink and click before the next.
    void pressAndSettle(size_t i) {
        press(i);
        h.wait(Tooth::kSinkSeconds + 0.05f);
    }
    bool jawOpen() {
        return (c->_crocodileTrans->transform().localRotation() * engine::Vec3{0, 0, 1} -
                engine::Quat::euler(c->defaultAngle) * engine::Vec3{0, 0, 1}).length() < 1e-4f;
    }
    bool jawShut() {
        return (c->_crocodileTrans->transform().localRotation() * engine::Vec3{0, 0, 1} -
                engine::Quat::euler(c->biteAngle) * engine::Vec3{0, 0, 1}).length() < 1e-4f;
    }
    int voices() { return h.world().system<engine::AudioSystem>().mixer().voicesInUse(); }

    harness::Harness h;
    CrocodileController* c = nullptr;
};

TEST_F(CrocodileTest, AGameHasOneTrapAndEveryToothUp) {
    for (int game = 0; game < 5; ++game) {
        int traps = 0;
        for (auto& t : c->tooths) {
            traps += t->isfalse ? 1 : 0;
            EXPECT_FALSE(t->isSunk);
            EXPECT_TRUE((t->transform().position() - t->defaultState).length() < 1e-5f);
            EXPECT_NEAR(t->activeState.y, t->defaultState.y - 1.0f, 1e-4);  // sinks one unit into the gum
        }
        EXPECT_EQ(traps, 1);
        EXPECT_EQ(c->numberTouch, 9);
        EXPECT_FALSE(c->isComplete);
        EXPECT_TRUE(jawOpen());
        c->OnReset();
    }
}

// Nine safe presses end the game; a new one starts 3 s after the ninth click.
TEST_F(CrocodileTest, NineSafeTeethEndTheGameAndANewOneFollows) {
    const int games = c->games;
    const std::vector<size_t> safe = safeTeeth();
    for (size_t i : safe) {
        if (i == safe.back()) break;
        pressAndSettle(i);
        EXPECT_TRUE(tooth(i).isSunk);
    }
    press(safe.back());
    EXPECT_EQ(c->numberTouch, 0);
    h.wait(Tooth::kSinkSeconds);  // the ninth click
    h.wait(CrocodileController::kResetSeconds - 0.1f);
    EXPECT_EQ(c->games, games);
    EXPECT_TRUE(tooth(safeTeeth().front()).isSunk);
    h.wait(0.2f);
    EXPECT_EQ(c->games, games + 1);
    EXPECT_EQ(c->numberTouch, 9);
    EXPECT_EQ(c->bites, 0);
    for (auto& t : c->tooths) EXPECT_FALSE(t->isSunk);
}

// The trap sinks in 0.25 s, the jaw snaps in 0.1 s and the bite is heard after the snap;
// presses after the bite are ignored; 3 s after the sink the mouth opens on a new game.
TEST_F(CrocodileTest, TheTrapToothBitesAndTheMouthOpensThreeSecondsLater) {
    const size_t t = trap(), other = safeTeeth().front();
    press(t);
    EXPECT_FALSE(c->isComplete);
    h.wait(Tooth::kSinkSeconds);
    EXPECT_TRUE(c->isComplete);
    EXPECT_EQ(c->bites, 1);
    const int withClick = voices();
    h.wait(CrocodileController::kBiteSeconds + 0.02f);
    EXPECT_TRUE(jawShut());
    EXPECT_GT(voices(), withClick - 1);  // the bite joins (or outlasts) the click
    press(other);
    EXPECT_FALSE(tooth(other).isSunk);
    EXPECT_EQ(c->numberTouch, 8);
    h.wait(CrocodileController::kResetSeconds - 0.3f);
    EXPECT_TRUE(c->isComplete);
    h.wait(0.3f);
    EXPECT_FALSE(c->isComplete);
    EXPECT_TRUE(jawOpen());
    EXPECT_EQ(c->numberTouch, 9);
}

// A sunk tooth pressed again changes nothing: it does not count, sink again, click or bite.
TEST_F(CrocodileTest, ASunkToothIgnoresPresses) {
    struct Case {
        const char* what;
        bool trapTooth;
        float gap;  // seconds between the presses
    } cases[] = {{"safe, while sinking", false, 0.0f},
                 {"safe, once down", false, 0.5f},
                 {"trap, while sinking", true, 0.0f}};
    for (const Case& k : cases) {
        c->OnReset();
        const int games = c->games;
        const size_t i = k.trapTooth ? trap() : safeTeeth().front();
        press(i);
        h.wait(k.gap);
        const int left = c->numberTouch;
        press(i);
        EXPECT_EQ(c->numberTouch, left) << k.what;
        h.wait(1.0f);
        EXPECT_EQ(c->bites, k.trapTooth ? 1 : 0) << k.what;
        c->bites = 0;
        h.wait(CrocodileController::kResetSeconds);
        EXPECT_EQ(c->games, games + (k.trapTooth ? 1 : 0)) << k.what;
    }
    // Nine presses on one safe tooth leave the game running.
    c->OnReset();
    const size_t i = safeTeeth().front();
    for (int n = 0; n < 9; ++n) press(i);
    h.wait(4.0f);
    EXPECT_EQ(c->numberTouch, 8);
    EXPECT_FALSE(tooth(safeTeeth().back()).isSunk);
}

// However many ends a game sees (a bite, the safe teeth running out, presses during the
// sink), one new game follows, and nothing of the old one reaches into it.
TEST_F(CrocodileTest, OneGameEndsInOneReset) {
    struct Case {
        const char* what;
        int safeBefore;   // safe teeth pressed (and let sink) before the trap
        bool trapInSink;  // more teeth pressed while the trap sinks
    } cases[] = {{"trap, then three teeth while it sinks", 0, true}, {"eight safe, then the trap", 8, false},
                 {"nine safe, then the trap", 9, true}};
    for (const Case& k : cases) {
        c->OnReset();
        const int games = c->games;
        const std::vector<size_t> safe = safeTeeth();
        for (int n = 0; n < k.safeBefore; ++n) press(safe[static_cast<size_t>(n)]);
        h.wait(Tooth::kSinkSeconds + 0.05f);
        press(trap());
        if (k.trapInSink)
            for (size_t n = static_cast<size_t>(k.safeBefore); n < std::min<size_t>(safe.size(), static_cast<size_t>(k.safeBefore) + 3); ++n)
                press(safe[n]);
        h.wait(CrocodileController::kResetSeconds + 0.5f);
        EXPECT_EQ(c->games, games + 1) << k.what;
        EXPECT_FALSE(c->isComplete) << k.what;
        // The new game stays as it began: no second reset, no late bite.
        const size_t newTrap = trap();
        h.wait(2 * CrocodileController::kResetSeconds);
        EXPECT_EQ(c->games, games + 1) << k.what;
        EXPECT_EQ(trap(), newTrap) << k.what;
        EXPECT_FALSE(c->isComplete) << k.what;
        EXPECT_TRUE(jawOpen()) << k.what;
        EXPECT_EQ(c->numberTouch, 9) << k.what;
    }
}

// A reset that comes while a tooth is still sinking cancels that sink: the trap pressed
// just before the survivor's reset does not bite the new game.
TEST_F(CrocodileTest, AResetCancelsASinkThatWouldBiteTheNextGame) {
    const std::vector<size_t> safe = safeTeeth();
    for (size_t i : safe)
        if (i != safe.back()) pressAndSettle(i);
    press(safe.back());
    const size_t t = trap();
    h.wait(Tooth::kSinkSeconds + CrocodileController::kResetSeconds - 0.1f);
    press(t);  // its sink would end 0.15 s into the new game
    const int games = c->games;
    h.wait(0.5f);
    EXPECT_EQ(c->games, games + 1);
    EXPECT_EQ(c->bites, 0);
    EXPECT_FALSE(c->isComplete);
    EXPECT_TRUE(jawOpen());
    for (auto& tooth : c->tooths) EXPECT_TRUE((tooth->transform().position() - tooth->defaultState).length() < 1e-5f);
}

TEST_F(CrocodileTest, WithTheSoundOffTheGamePlaysInSilence) {
    engine::preferences().setInt("Key_Sound", 0);
    open();
    const int playing = voices();
    press(safeTeeth().front());
    press(trap());
    h.wait(0.5f);
    EXPECT_EQ(c->bites, 1);
    EXPECT_EQ(voices(), playing);
}

TEST_F(CrocodileTest, TheOverlayBarPressesNoTooth) {
    const engine::Vec2 bar = h.screenPoint("MainCanvas/Bar").value();
    h.tap(bar.x, bar.y);
    h.step();
    EXPECT_EQ(c->numberTouch, 9);
}

}  // namespace
