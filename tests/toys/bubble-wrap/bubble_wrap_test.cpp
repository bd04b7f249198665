// The bubble wrap sheet, popped with fingers in window pixels (top-left origin).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/services/preferences.h"
#include "engine/ui/text_view.h"
#include "tests/support/harness.h"
#include "toys/bubble-wrap/Butter.h"
#include "toys/bubble-wrap/ButterController.h"
#include "toys/bubble-wrap/ButterLine.h"
#include "toys/bubble-wrap/scene.h"

namespace {

using Game_11::Butter;
using Game_11::ButterController;
using Game_11::ButterLine;

// Boots a harness and loads the toy's scene, then drives it as a player would: touches go in as
// window pixels, frames are stepped, and the results are read back from the controller's counts,
// each bubble's flags and sprite, the counter text, and the mixer and vibration counts. The
// controller pointer is borrowed from the loaded scene, so a test that loads the scene again must
// look it up again before using it. Tests that swap or clear the rows do so before their first
// step, and expect the totals to follow the new rows from then on.
class BubbleWrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // controller.
        ASSERT_TRUE(h.booted());
        ASSERT_TRUE(h.load(Game_11::entry().buildIndex));
        controller = h.component<ButterController>();
        ASSERT_NE(controller, nullptr);
    }

    // Flattens the sheet row by row, so an index such as 10 names the same place as long as the
    // rows keep their order. The pointers are borrowed from the rows.
    std::vector<Butter*> bubbles() {
        std::vector<Butter*> out;
        for (auto& line : controller->butterLines)
            for (auto& b : line->butters) out.push_back(b.get());
        return out;
    }
    // The bubble's centre in window pixels from the top left.
    engine::Vec2 where(const Butter* b) { return h.screenPoint(b->gameObject()).value_or(engine::Vec2{-1, -1}); }
    // ASSERT_TRUE here returns only from this helper: after a failed tap the calling test carries
    // on, with the failure recorded.
    void tap(const Butter* b) { ASSERT_TRUE(h.tapOn(b->gameObject())); }
    std::string counterText() { return controller->_txtShow->text; }
    std::string look(const Butter* b) { return b->_butterData._spriteRenderer->sprite->name; }
    // Counts every voice playing, not just the pops, so tests compare it with a reading taken
    // beforehand.
    int voices() { return h.world().system<engine::AudioSystem>().mixer().voicesInUse(); }

    harness::Harness h;
    ButterController* controller = nullptr;
};

// rfind with position 0 can match only at the start, which makes this a prefix test: "bubble2"
// passes, "popped2" does not.
bool isIntactLook(const std::string& name) { return name.rfind("bubble", 0) == 0; }
bool isPoppedLook(const std::string& name) { return name.rfind("popped", 0) == 0; }

TEST_F(BubbleWrapTest, AFullSheetOfIntactBubblesInSeveralLooks) {
    h.step();
    std::vector<Butter*> all = bubbles();
    EXPECT_GE(all.size(), 60u);
    int sum = 0;
    // The total is checked two ways, against the rows' own counts and against the flattened list.
    for (auto& line : controller->butterLines) sum += line->Number_Butters();
    EXPECT_EQ(controller->Number_Total(), sum);
    EXPECT_EQ(controller->Number_Total(), static_cast<int>(all.size()));
    std::set<std::string> looks;
    for (Butter* b : all) {
        EXPECT_FALSE(b->_butterData.isHit);
        EXPECT_TRUE(isIntactLook(look(b)));
        looks.insert(look(b));
    }
    // The set drops repeated names, so its size is the number of different looks on the sheet.
    EXPECT_GE(looks.size(), 3u);
    EXPECT_GE(all.front()->_butterData.m_SpriteEnd.size(), 3u);
}

TEST_F(BubbleWrapTest, APopChangesTheLookCountsSoundsAndVibrates) {
    h.step();
    Butter* b = bubbles()[10];
    const int before = controller->Number_Total();
    const int buzzes = h.input().vibrationCount();
    tap(b);
    EXPECT_TRUE(b->_butterData.isHit);
    EXPECT_TRUE(isPoppedLook(look(b)));
    EXPECT_EQ(controller->Number_Total(), before - 1);
    EXPECT_EQ(controller->NumberAll(), 1);
    EXPECT_EQ(counterText(), "1");
    EXPECT_EQ(h.input().vibrationCount(), buzzes + 1);

    // Holding a finger on it, or touching it again, changes nothing.
    const std::string popped = look(b);
    engine::Vec2 p = where(b);
    h.down(0, p.x, p.y);
    h.step(10);
    h.up(0, p.x, p.y);
    // Gives the lift a frame of its own, so the tap that follows is a new touch and not part of
    // the hold.
    h.step();
    tap(b);
    EXPECT_EQ(look(b), popped);
    EXPECT_EQ(controller->NumberAll(), 1);
    EXPECT_EQ(controller->Number_Total(), before - 1);
    EXPECT_EQ(h.input().vibrationCount(), buzzes + 1);
}

TEST_F(BubbleWrapTest, WithSoundAndVibrationOffAPopStillShowsAndCounts) {
    // Both settings are written before the scene is loaded a second time, so the toy starts with
    // them already off.
    engine::preferences().setInt("Key_Sound", 0);
    engine::preferences().setInt("Key_Vibration", 0);
    ASSERT_TRUE(h.load(Game_11::entry().buildIndex));
    controller = h.component<ButterController>();
    h.step();
    Butter* b = bubbles()[7];
    const int playing = voices();
    const int buzzes = h.input().vibrationCount();
    tap(b);
    EXPECT_TRUE(b->_butterData.isHit);
    EXPECT_TRUE(isPoppedLook(look(b)));
    EXPECT_EQ(controller->NumberAll(), 1);
    EXPECT_EQ(counterText(), "1");
    EXPECT_EQ(voices(), playing);
    EXPECT_EQ(h.input().vibrationCount(), buzzes);
}

TEST_F(BubbleWrapTest, TwoFingersInOneFramePopTwoWithTwoSounds) {
    h.step();
    std::vector<Butter*> all = bubbles();
    engine::Vec2 a = where(all[3]), b = where(all[20]);
    const int playing = voices();
    // Both fingers go down before the single step, so the toy meets them in the same frame.
    h.down(0, a.x, a.y);
    h.down(1, b.x, b.y);
    h.step();
    EXPECT_TRUE(all[3]->_butterData.isHit);
    EXPECT_TRUE(all[20]->_butterData.isHit);
    EXPECT_EQ(controller->NumberAll(), 2);
    EXPECT_EQ(counterText(), "2");
    EXPECT_EQ(voices(), playing + 2);
}

TEST_F(BubbleWrapTest, DraggingAFingerAlongARowPopsEveryBubbleItCrosses) {
    h.step();
    ButterLine* row = controller->butterLines[2].get();
    engine::Vec2 first = where(row->butters.front().get()), last = where(row->butters.back().get());
    h.drag(first.x, first.y, last.x, last.y, 30);
    for (auto& b : row->butters) EXPECT_TRUE(b->_butterData.isHit);
    // The count must equal the row's size, which also rules out pops anywhere else on the sheet,
    // beyond the one neighbouring row checked next.
    EXPECT_EQ(controller->NumberAll(), row->Number_Butters());
    // Nothing off the row.
    for (auto& b : controller->butterLines[1]->butters) EXPECT_FALSE(b->_butterData.isHit);
}

TEST_F(BubbleWrapTest, TouchesThatMissEveryBubbleDoNothing) {
    h.step();
    const int total = controller->Number_Total();
    h.tap(270, 40);   // above the sheet
    h.tap(3, 950);    // the bottom corner
    EXPECT_EQ(controller->Number_Total(), total);
    EXPECT_EQ(controller->NumberAll(), 0);
    EXPECT_EQ(counterText(), "0");
}

// The refill comes exactly one second after the last pop, with every bubble intact again;
// until then the popped sheet ignores touches.
TEST_F(BubbleWrapTest, TheSheetRefillsOneSecondAfterTheLastPop) {
    h.step();
    std::vector<Butter*> all = bubbles();
    // Leaves the last bubble standing, so the total can be seen at 1 before the pop that empties
    // the sheet. Writing i + 1 < size also avoids the unsigned wrap that size() - 1 would give on
    // an empty list.
    for (size_t i = 0; i + 1 < all.size(); ++i) tap(all[i]);
    EXPECT_EQ(controller->Number_Total(), 1);
    tap(all.back());
    const double poppedAt = h.world().time.time - h.world().time.deltaTime;  // the frame it popped in
    EXPECT_TRUE(isPoppedLook(look(all.back())));
    EXPECT_EQ(controller->NumberAll(), static_cast<int>(all.size()));
    EXPECT_EQ(controller->Number_Total(), 0);

    tap(all[5]);
    EXPECT_EQ(controller->NumberAll(), static_cast<int>(all.size()));
    while (all.back()->_butterData.isHit && h.world().time.time < poppedAt + 2.0) h.step();
    // The loop above also gives up two seconds after the pop, so a refill that never comes fails
    // the upper bound below instead of hanging the test.
    const double refilledAt = h.world().time.time;
    EXPECT_GE(refilledAt - poppedAt, 1.0 - 1e-6);
    // The refill can only be seen on a frame, so it may show up to one frame late; the 1e-6
    // absorbs rounding.
    EXPECT_LT(refilledAt - poppedAt, 1.0 + h.world().time.deltaTime + 1e-6);
    for (Butter* b : all) {
        EXPECT_FALSE(b->_butterData.isHit);
        EXPECT_TRUE(isIntactLook(look(b)));
    }
    EXPECT_EQ(controller->Number_Total(), static_cast<int>(all.size()));
    // The refill restores the total but leaves the counter at the number popped so far.
    EXPECT_EQ(counterText(), std::to_string(all.size()));

    // The fresh sheet inflates for a moment; a touch meanwhile pops nothing, and the
    // refill is not lost: once inflated, every bubble pops again.
    EXPECT_TRUE(controller->refilling());
    EXPECT_LT(all[0]->transform().localScale().x, 1.0f);
    tap(all[0]);
    EXPECT_FALSE(all[0]->_butterData.isHit);
    EXPECT_EQ(controller->Number_Total(), static_cast<int>(all.size()));
    h.wait(ButterController::kRefillSeconds);
    EXPECT_FALSE(controller->refilling());
    EXPECT_NEAR(all.back()->transform().localScale().x, 1.0f, 1e-4f);
    tap(all[0]);
    EXPECT_TRUE(all[0]->_butterData.isHit);
}

// A sheet of 30 (five rows of six), popped twice over: the counter keeps counting.
TEST_F(BubbleWrapTest, TheCounterKeepsCountingAcrossRefills) {
    std::vector<engine::Ref<ButterLine>> rows;
    for (auto& line : controller->butterLines)
        if (line->Number_Butters() == 6 && rows.size() < 5) rows.push_back(line);
    // Five rows of six give the 30 bubbles the counts below rely on.
    ASSERT_EQ(rows.size(), 5u);
    controller->butterLines = rows;
    h.step();
    ASSERT_EQ(controller->Number_Total(), 30);
    for (int sheet = 0; sheet < 2; ++sheet) {
        for (Butter* b : bubbles()) tap(b);
        EXPECT_EQ(controller->Number_Total(), 0);
        // Long enough to pass the one-second delay, short enough that the new sheet is still
        // inflating when refilling() is checked.
        h.wait(1.1f);
        EXPECT_EQ(controller->Number_Total(), 30);
        EXPECT_TRUE(controller->refilling());
        // Lets the sheet finish inflating; without this the next round's taps would pop nothing.
        h.wait(ButterController::kRefillSeconds);
    }
    // Two sheets of 30 make 60, since the refill does not clear the count.
    EXPECT_EQ(controller->NumberAll(), 60);
    EXPECT_EQ(counterText(), "60");
}

TEST_F(BubbleWrapTest, ASheetWithNoRowsHasNothingToPopAndNeverRefills) {
    controller->butterLines.clear();
    h.step();
    EXPECT_EQ(controller->Number_Total(), 0);
    // The total is zero from the start, with no last pop to bring it there, so no reset may be
    // pending.
    EXPECT_FALSE(controller->isInvoking("OnReset"));
    // Twice the usual refill delay, so a reset scheduled late would still have time to show.
    h.wait(2.0f);
    EXPECT_EQ(controller->Number_Total(), 0);
}

TEST_F(BubbleWrapTest, ANewSheetPrintsNothingOutsideAVerboseRun) {
    const engine::LogCounts before = engine::logCounts();
    // Called directly, so the two log readings enclose just this one reset, which may add a single
    // debug line and no info line.
    controller->OnReset();
    const engine::LogCounts after = engine::logCounts();
    EXPECT_EQ(after.info, before.info);
    EXPECT_EQ(after.debug, before.debug + 1);
}

TEST_F(BubbleWrapTest, TheHomeButtonGoesBackToTheHub) {
    h.step();
    h.tap(45, 115);
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
}

// A finger that lands on the UI stays the UI's until it lifts: sliding it from the
// overlay's bar down over the sheet pops nothing.
TEST_F(BubbleWrapTest, AFingerThatLandsOnTheUIPopsNothing) {
    h.step();
    const std::vector<Butter*> all = bubbles();
    const engine::Vec2 bar = h.screenPoint("MainCanvas/Bar").value();
    const engine::Vec2 bubble = where(all[10]);
    // Lands at the bar's height but in the bubble's column, so the slide runs straight down to it.
    h.down(0, bubble.x, bar.y);
    h.step();
    for (int i = 1; i <= 12; ++i) {
        // Twelve equal steps, one per frame: i = 6 is halfway and i = 12 is exactly the bubble's
        // centre.
        h.move(0, bubble.x, bar.y + (bubble.y - bar.y) * static_cast<float>(i) / 12.0f);
        h.step();
    }
    h.up(0, bubble.x, bubble.y);
    h.step();
    // The whole sheet is checked, because the slide may pass over other bubbles on its way to the
    // target.
    for (const Butter* b : all) EXPECT_FALSE(b->_butterData.isHit);
    EXPECT_EQ(controller->NumberAll(), 0);
}

}  // namespace
