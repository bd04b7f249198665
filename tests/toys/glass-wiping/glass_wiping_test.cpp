// The misted window: wiping lowers what is left to clean, and a clean pane mists over again.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "kit/kit.h"
#include "tests/support/harness.h"
#include "toys/glass-wiping/CleanScript.h"
#include "toys/glass-wiping/WipeFinger.h"
#include "toys/glass-wiping/scene.h"

namespace {

using Game_29::CleanScript;
using Game_29::WipeFinger;

class GlassWipingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        ASSERT_TRUE(h.load(Game_29::entry().buildIndex));
        h.step();
        clean = h.component<CleanScript>();
        wipe = h.component<WipeFinger>();
        ASSERT_NE(clean, nullptr);
        ASSERT_NE(wipe, nullptr);
        ASSERT_NE(clean->pane, nullptr);
    }
    // The glass on screen, in harness pixels (top-left origin).
    engine::Rect glass() {
        engine::Rect r = wipe->paneRect.get()->screenRect();
        return {r.x, static_cast<float>(h.world().screen.height) - r.yMax(), r.width, r.height};
    }
    float dumpedRatio() {
        nlohmann::json fields;
        clean->dumpFields(fields);
        return fields["ratio"].get<float>();
    }
    // Rubs the whole glass in rows `spacing` pixels apart with one finger held down.
    void rubEverywhere(float spacing) {
        const engine::Rect g = glass();
        h.down(0, g.x, g.y);
        h.step();
        bool right = true;
        for (float y = g.y; y <= g.yMax() + spacing; y += spacing) {
            float yy = std::fmin(y, g.yMax());
            h.move(0, right ? g.xMax() : g.x, yy);
            h.step();
            if (clean->resets > 0) break;
            h.move(0, right ? g.xMax() : g.x, std::fmin(yy + spacing, g.yMax()));
            h.step();
            if (clean->resets > 0) break;
            right = !right;
        }
        h.up(0, g.x, g.y);
        h.step();
    }
    // Wipes the pane clean except `left` pixels, straight on the painter.
    void cleanAllBut(int left) {
        engine::PaintableTexture& p = *clean->pane;
        p.paint({0, 0}, {static_cast<float>(p.width()), static_cast<float>(p.height())}, {1e4f, 1.0f, 1.0f});
        for (int i = 0; i < left; ++i)
            p.erase({static_cast<float>(i % p.width()) + 0.5f, static_cast<float>(i / p.width()) + 0.5f},
                    {0.5f, 1.0f, 1.0f});
        ASSERT_EQ(p.differingPixels(), left);
    }

    harness::Harness h;
    CleanScript* clean = nullptr;
    WipeFinger* wipe = nullptr;
};

TEST_F(GlassWipingTest, AWipeLowersTheRatioInTheDumpAndSqueaksAtOnce) {
    EXPECT_FLOAT_EQ(dumpedRatio(), 1.0f);
    const engine::Rect g = glass();
    const int voices = h.world().system<engine::AudioSystem>().mixer().voicesInUse();
    h.down(0, g.x + g.width * 0.2f, g.y + g.height * 0.5f);
    h.step();
    EXPECT_GT(h.world().system<engine::AudioSystem>().mixer().voicesInUse(), voices);
    const float afterDab = dumpedRatio();
    EXPECT_LT(afterDab, 1.0f);
    h.move(0, g.x + g.width * 0.8f, g.y + g.height * 0.5f);
    h.step();
    EXPECT_LT(dumpedRatio(), afterDab);
    h.up(0, g.x + g.width * 0.8f, g.y + g.height * 0.5f);
    h.step();
    EXPECT_EQ(clean->resets, 0);
    EXPECT_GE(wipe->squeaksPlayed, 2);  // the touch, and the rubbing across the glass
}

TEST_F(GlassWipingTest, AFingerOnTheWallWipesNothing) {
    const engine::Rect g = glass();
    h.down(0, 4, g.y + g.height * 0.5f);  // the wall left of the frame, far from the glass
    h.step();
    h.move(0, 4, g.y + g.height * 0.6f);
    h.step();
    EXPECT_FLOAT_EQ(dumpedRatio(), 1.0f);
    EXPECT_EQ(wipe->strokes, 0);
}

// Every pixel is within reach: rubbing the glass edge to edge cleans it and it mists over
// again in that frame, once, and it then waits for the next wipe.
TEST_F(GlassWipingTest, AFullWipeTurnsThePaneDirtyAgainOnce) {
    rubEverywhere(12.0f);
    ASSERT_EQ(clean->resets, 1);
    EXPECT_FLOAT_EQ(dumpedRatio(), 1.0f);
    h.step(30);
    EXPECT_EQ(clean->resets, 1);
    EXPECT_FLOAT_EQ(clean->pane->remainingRatio(), 1.0f);
}

TEST_F(GlassWipingTest, ThePaneMistsOverOnlyBelowAThousandthLeft) {
    const int start = clean->pane->startingDifferingPixels();
    ASSERT_GT(start, 2000);
    int atThreshold = 0;  // the fewest dirty pixels that still make a thousandth
    while (static_cast<float>(atThreshold) / static_cast<float>(start) < CleanScript::kCleanRatio) ++atThreshold;
    struct Row {
        int left;
        int resets;
    };
    for (Row row : {Row{atThreshold + 1, 0}, Row{atThreshold, 0}, Row{atThreshold - 1, 1}, Row{0, 1}}) {
        SCOPED_TRACE(row.left);
        clean->pane->reset();
        clean->resets = 0;
        cleanAllBut(row.left);
        h.step();
        EXPECT_EQ(clean->resets, row.resets);
        EXPECT_EQ(clean->pane->differingPixels(), row.resets ? start : row.left);
        h.step();
        EXPECT_EQ(clean->resets, row.resets);  // a replaced pane is not replaced again
    }
}

// The glass lies wholly below the overlay's bar and inside the column at every window
// shape, so no part of it is out of a finger's reach.
TEST(GlassWipingLayout, TheGlassIsWithinReachAtEveryWindowShape) {
    struct Shape {
        int width, height;
    };
    for (Shape s : {Shape{540, 960}, Shape{1080, 1920}, Shape{1280, 720}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        harness::Options o;
        o.width = s.width;
        o.height = s.height;
        harness::Harness h(o);
        ASSERT_TRUE(h.load(Game_29::entry().buildIndex));
        h.step();
        engine::Rect g = h.component<WipeFinger>()->paneRect.get()->screenRect();
        engine::Rect below = kit::areaBelowBar(h.world());  // top-left origin
        const float top = static_cast<float>(s.height) - g.yMax();
        EXPECT_GE(top, below.y);
        EXPECT_GE(g.x, below.x);
        EXPECT_LE(g.xMax(), below.x + below.width);
        EXPECT_GE(g.y, 0.0f);
        EXPECT_GT(g.width, s.height * 0.15f);
    }
}

}  // namespace
