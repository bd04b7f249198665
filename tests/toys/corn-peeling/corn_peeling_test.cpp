// The cob of corn, rubbed with a finger in window pixels (top-left origin).
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "tests/support/harness.h"
#include "toys/corn-peeling/Corn.h"
#include "toys/corn-peeling/CornController.h"
#include "toys/corn-peeling/scene.h"

namespace {

using Game_18::Corn;
using Game_18::CornController;

struct Cob {
    explicit Cob(harness::Options o = {}) : h(o) {
        EXPECT_TRUE(h.load(corn_peeling::entry().buildIndex));
        h.step();
        controller = h.component<CornController>();
    }
    // The window point over the cob at height y (world units from the cob's middle).
    engine::Vec2 over(float y) { return h.windowPoint(controller->_defaultPos + engine::Vec3{0, y, -0.5f}); }
    void waitForPlay() {
        for (int f = 0; f < 600 && !controller->isStart; ++f) h.step();
    }
    int voices() { return h.world().system<engine::AudioSystem>().mixer().voicesInUse(); }
    harness::Harness h;
    CornController* controller = nullptr;
};

TEST(CornPeeling, TheCobLandsOnItsPlacesExactlyAndOnlyThenCanBeRubbed) {
    struct Case {
        float fps;
    };
    // At 7 frames a second the last step of each slide would stop a seventh short.
    for (const Case& c : {Case{60}, Case{7}}) {
        SCOPED_TRACE(c.fps);
        Cob cob(harness::atFrameRate(c.fps));
        CornController* k = cob.controller;
        const int all = static_cast<int>(k->_corns.size());
        ASSERT_GT(all, 200);
        // Rubbing while it slides in does nothing.
        const engine::Vec2 at = cob.over(0);
        cob.h.down(0, at.x, at.y);
        cob.h.wait(0.5f);
        EXPECT_FALSE(k->isStart);
        EXPECT_EQ(k->numberTotal, all);
        EXPECT_EQ(k->liveKernels(), all);
        cob.h.up(0, at.x, at.y);
        cob.waitForPlay();
        ASSERT_TRUE(k->isStart);
        EXPECT_LT((k->gameObject()->transform().position() - k->_defaultPos).length(), 1e-5f);
        EXPECT_LT((k->_trans_Leaf->transform().position() - k->_starPos).length(), 1e-5f);
        EXPECT_NEAR(cob.h.world().time.time, 1.5f, 2.5f / c.fps) << "1 s in, 0.5 s for the leaf";
    }
}

TEST(CornPeeling, ARubPopsTheKernelsUnderItOneSoundAndBuzzEachAndCountsOnlyThem) {
    Cob cob;
    cob.waitForPlay();
    CornController* k = cob.controller;
    const int all = k->numberTotal;
    const int buzzes = cob.h.input().vibrationCount();
    const int voices = cob.voices();
    const engine::Vec2 at = cob.over(0.4f);
    cob.h.down(0, at.x, at.y);
    cob.h.step();
    const int popped = all - k->liveKernels();
    EXPECT_GE(popped, 3) << "the box reaches a few kernels";
    EXPECT_LT(popped, 30);
    // The cob's own collider lies on the kernels' layer too: it is no kernel.
    EXPECT_EQ(k->numberTotal, k->liveKernels());
    EXPECT_EQ(cob.h.input().vibrationCount() - buzzes, popped);
    EXPECT_EQ(cob.voices() - voices, popped);
    // Holding still takes nothing more: those kernels are gone.
    cob.h.step(5);
    EXPECT_EQ(all - k->liveKernels(), popped);
    EXPECT_EQ(k->numberTotal, k->liveKernels());
    cob.h.up(0, at.x, at.y);
}

TEST(CornPeeling, AnEmptiedCobRefillsASecondLaterAndSlidesInAgain) {
    Cob cob;
    cob.waitForPlay();
    CornController* k = cob.controller;
    // Everything but the kernels under one spot is already gone.
    const engine::Vec2 at = cob.over(-0.6f);
    cob.h.down(0, at.x, at.y);
    cob.h.step();
    cob.h.up(0, at.x, at.y);
    cob.h.step();
    std::vector<Corn*> kept;
    for (const auto& c : k->_corns)
        if (c->live()) kept.push_back(c.get());
    ASSERT_FALSE(kept.empty());
    // Pop them by hand and bring the count down to the one kernel left there.
    for (size_t i = 1; i < kept.size(); ++i) kept[i]->OnHit();
    k->numberTotal = 1;
    cob.h.down(0, at.x, at.y);
    // The last kernel sits somewhere under the spot's column: rub a little around it.
    const engine::Vec2 s = cob.h.windowPoint(kept[0]->gameObject()->transform().position());
    cob.h.move(0, s.x, s.y);
    cob.h.step();
    cob.h.up(0, s.x, s.y);
    cob.h.step();
    ASSERT_EQ(k->numberTotal, 0);
    EXPECT_FALSE(k->isStart);
    cob.h.wait(0.9f);
    EXPECT_EQ(k->liveKernels(), 0);
    cob.h.wait(0.15f);
    EXPECT_EQ(k->liveKernels(), static_cast<int>(k->_corns.size()));
    EXPECT_EQ(k->numberTotal, static_cast<int>(k->_corns.size()));
    EXPECT_EQ(k->refills, 1);
    EXPECT_LT(k->gameObject()->transform().position().y, k->_defaultPos.y - 5) << "it starts again from below";
    EXPECT_FALSE(k->isStart);
    cob.waitForPlay();
    EXPECT_TRUE(k->isStart);
}

}  // namespace
