// The lawn mower, led by a held finger in window pixels (top-left origin).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "kit/main_canvas.h"
#include "tests/support/harness.h"
#include "toys/grass-cutting/Grass.h"
#include "toys/grass-cutting/GrassController.h"
#include "toys/grass-cutting/LawnController.h"
#include "toys/grass-cutting/scene.h"

namespace {

using Game_14::Grass;
using Game_14::GrassController;
using Game_14::LawnController;

// Every test here starts from a freshly loaded lawn. One frame is stepped before the lookups, and
// the two pointers are borrowed from the scene that h holds, so they are good only while this
// struct lives and no other scene is loaded.
struct Lawn {
    explicit Lawn(harness::Options o = {}) : h(o) {
        EXPECT_TRUE(h.load(grass_cutting::entry().buildIndex));
        h.step();
        controller = h.component<GrassController>();
        mower = controller->_glassCutterTransform.get();
    }
    // Counts clumps by their active flag rather than by the controller's own tally, so a test can
    // hold the two against each other.
    int standing() {
        int n = 0;
        for (const auto& g : controller->_glasses) n += g->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    harness::Harness h;
    GrassController* controller = nullptr;
    engine::GameObject* mower = nullptr;
};

TEST(GrassCutting, TheMowerCoversItsShareOfTheWayEachFrameAndNeverOvershoots) {
    struct Case {
        const char* what;
        // The share is speed divided by frame rate, capped at the whole way: 2 / 60 = 1/30, 2 / 20
        // = 0.1, and 10 / 5 = 2 is cut to 1.
        float fps, speed, share;  // the share of the remaining way one frame covers
    };
    const Case cases[] = {{"60 frames a second", 60, 2, 1.0f / 30},
                          {"20 frames a second", 20, 2, 0.1f},
                          {"a long frame at a high speed lands on the finger", 5, 10, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lawn lawn(harness::atFrameRate(c.fps));
        ASSERT_TRUE(lawn.mower);
        lawn.controller->_speed = c.speed;
        const engine::Vec3 start = lawn.mower->transform().position();
        // The target takes the mower's own height, so the distances below measure travel across
        // the lawn only, while the finger is aimed at the ground point with the same x and z.
        const engine::Vec3 target{1.5f, start.y, 3.0f};
        const engine::Vec2 at = lawn.h.windowPoint({target.x, 0, target.z});
        lawn.h.down(0, at.x, at.y);
        lawn.h.step();
        const engine::Vec3 now = lawn.mower->transform().position();
        const float before = (target - start).length(), after = (target - now).length();
        EXPECT_NEAR(after, before * (1 - c.share), 0.02f);
        EXPECT_NEAR(now.y, start.y, 1e-5f) << "the mower keeps its height";
        // Always on the near side of the finger: the remaining way never turns round.
        for (int f = 0; f < 30; ++f) {
            lawn.h.step();
            const engine::Vec3 p = lawn.mower->transform().position();
            // The product of the two x offsets turns negative once the mower passes the finger;
            // the small slack allows for rounding after it has arrived.
            EXPECT_GE((target - p).x * (target - start).x, -1e-4f);
        }
        lawn.h.up(0, at.x, at.y);
    }
}

TEST(GrassCutting, TheEngineRunsWhileTheFingerIsHeldAndPausesWhenItLifts) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        Lawn lawn;
        auto* overlay = MainCanvas::Instance();
        if (overlay->isSound != soundOn) overlay->SoundBtn();
        // Time passes before the finger goes down because the mixer check below counts voices from
        // any source, not just the mower's.
        lawn.h.wait(0.5f);
        const engine::Vec2 at = lawn.h.windowPoint({0, 0, 2});
        lawn.h.down(0, at.x, at.y);
        lawn.h.step(10);
        EXPECT_EQ(lawn.controller->_audio->isPlaying(), soundOn);
        EXPECT_EQ(lawn.h.world().system<engine::AudioSystem>().mixer().voicesInUse() > 0, soundOn);
        lawn.h.up(0, at.x, at.y);
        lawn.h.step(2);
        EXPECT_FALSE(lawn.controller->_audio->isPlaying());
    }
}

TEST(GrassCutting, ClumpsUnderTheMowerAreCutOnceEachWithABuzz) {
    Lawn lawn;
    const int all = static_cast<int>(lawn.controller->_glasses.size());
    ASSERT_GT(all, 100);
    EXPECT_EQ(lawn.controller->NumberTotal(), all);
    const int buzzes = lawn.h.input().vibrationCount();
    // Cleared after loading, so that only lines logged while mowing reach the check at the end.
    engine::resetLogCounts();
    // Drive up the middle of the lawn and back down again over the same strip.
    for (float z : {1.0f, 4.0f, 6.0f, 1.0f}) {
        // The finger lifts between legs; the last leg, from 6 back to 1, crosses ground already
        // mown, which would raise the counts if a cut clump could be hit again.
        const engine::Vec2 at = lawn.h.windowPoint({0, 0, z});
        lawn.h.down(0, at.x, at.y);
        lawn.h.wait(1.5f);
        lawn.h.up(0, at.x, at.y);
        lawn.h.step();
    }
    const int cut = lawn.h.component<LawnController>()->cut;
    EXPECT_GT(cut, 10);
    // Some clumps must remain, since cutting the last one brings the whole lawn back and would
    // upset the sums below.
    EXPECT_LT(cut, all);
    EXPECT_EQ(lawn.standing(), all - cut);
    EXPECT_EQ(lawn.controller->NumberTotal(), all - cut) << "each clump counted once, however often driven over";
    EXPECT_EQ(lawn.h.input().vibrationCount() - buzzes, cut);
    EXPECT_EQ(engine::logCounts().info, 0) << "no line per clump in a normal run";
}

TEST(GrassCutting, TheWholeLawnGrowsBackOneSecondAfterTheLastClump) {
    Lawn lawn;
    const int all = static_cast<int>(lawn.controller->_glasses.size());
    // Hits every clump directly, without driving the mower, so the regrowth delay starts at a
    // known moment.
    for (const auto& g : lawn.controller->_glasses) g->OnHit();
    EXPECT_EQ(lawn.controller->NumberTotal(), 0);
    EXPECT_EQ(lawn.standing(), 0);
    // The two waits bracket the delay: nothing stands at 0.95 s, everything at 1.05 s.
    lawn.h.wait(0.95f);
    EXPECT_EQ(lawn.standing(), 0);
    lawn.h.wait(0.1f);
    EXPECT_EQ(lawn.standing(), all);
    EXPECT_EQ(lawn.controller->NumberTotal(), all);
    EXPECT_EQ(lawn.controller->regrown, 1);
    // Twice the delay passes, long enough for a repeated regrowth to show in the counter.
    lawn.h.wait(2.0f);
    EXPECT_EQ(lawn.controller->regrown, 1) << "it grows back once";
}

}  // namespace
