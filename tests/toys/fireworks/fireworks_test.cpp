// Fireworks: a spark under the finger, a burst where it lets go (window pixels, top left).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "kit/main_canvas.h"
#include "tests/support/harness.h"
#include "toys/fireworks/FireworkBurst.h"
#include "toys/fireworks/FireworkController.h"
#include "toys/fireworks/art.h"
#include "toys/fireworks/scene.h"
#include "toys/fireworks/sounds.h"

namespace {

using Game_13::FireworkBurst;
using Game_13::FireworkController;

// Loads a fresh scene for each test. Presses go in through h, and the results are read back from
// controller and from the bursts found in the world.
class FireworksTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can use controller without
    // checking it for null.
    void SetUp() override {
        ASSERT_TRUE(h.load(Game_13::entry().buildIndex));
        h.step();
        controller = h.component<FireworkController>();
        ASSERT_NE(controller, nullptr);
    }
    // Searched anew on each call, because bursts come and go. A pointer from it must not be used
    // after its burst's five seconds are up.
    std::vector<FireworkBurst*> bursts() { return h.world().findObjectsOfType<FireworkBurst>(); }
    // Where a burst is on the window, top-left origin.
    engine::Vec2 seen(const FireworkBurst* b) { return *h.screenPoint(b->gameObject()); }
    // Counts every sound in the mixer, not just booms, so tests that listen for one sound silence
    // the others first.
    int voices() { return h.world().system<engine::AudioSystem>().mixer().voicesInUse(); }

    harness::Harness h;
    FireworkController* controller = nullptr;
};

TEST_F(FireworksTest, TheSparkFollowsTheFingerAndBurstsWhereItLetsGo) {
    // A baseline, so that the check at the end sees just the buzz of this one press.
    const int vibrations = h.input().vibrationCount();
    h.down(0, 200, 500);
    h.step();
    EXPECT_TRUE(controller->parMini->isPlaying());
    h.move(0, 320, 380);
    h.step(3);
    const engine::Vec2 mini = *h.screenPoint(controller->_tran_MiniFirework.get());
    EXPECT_NEAR(mini.x, 320, 1.0f);
    EXPECT_NEAR(mini.y, 380, 1.0f);
    EXPECT_GT(controller->parMini->particleCount(), 0);
    // Nothing bursts while the finger is still down, however far it has moved.
    EXPECT_TRUE(bursts().empty());

    h.up(0, 320, 380);
    h.step(2);
    ASSERT_EQ(bursts().size(), 1u);
    FireworkBurst* b = bursts()[0];
    EXPECT_NEAR(seen(b).x, 320, 1.0f);
    EXPECT_NEAR(seen(b).y, 380, 1.0f);
    EXPECT_NE(b->gameObject()->name.find("(Clone)"), std::string::npos);
    EXPECT_GT(b->liveStars(), 0);
    EXPECT_FALSE(controller->parMini->isPlaying());
    // The whole press, drag and release gives a single buzz.
    EXPECT_EQ(h.input().vibrationCount(), vibrations + 1);
}

TEST_F(FireworksTest, ItsBoomComesAfterADelayThatGrowsWithDistance) {
    // A larger argument means a shorter delay. The ends are pinned as well: 0 waits at most 0.5 s,
    // and 1 still waits a little.
    EXPECT_LT(FireworkBurst::delayFor(1.0f), FireworkBurst::delayFor(0.0f));
    EXPECT_LE(FireworkBurst::delayFor(0.0f), 0.5f);
    EXPECT_GT(FireworkBurst::delayFor(1.0f), 0.0f);

    h.tap(270, 400);
    h.step();
    ASSERT_EQ(bursts().size(), 1u);
    FireworkBurst* b = bursts()[0];
    EXPECT_FALSE(b->boomPlayed);
    h.world().system<engine::AudioSystem>().mixer().stopAll();  // the spark's own whoosh
    // One quiet frame shows that nothing else starts a sound, so a voice heard after the wait
    // below is the boom.
    h.step();
    EXPECT_EQ(voices(), 0);
    // The delay began at the launch, a few frames back, so waiting all of it plus 0.05 s is sure
    // to pass the moment of the boom.
    h.wait(b->boomDelay + 0.05f);
    EXPECT_TRUE(b->boomPlayed);
    EXPECT_GT(voices(), 0);
}

TEST_F(FireworksTest, WithSoundOffBurstsAreSeenButNotHeard) {
    // The button flips the switch, so the assertion after it also shows that the sound was on to
    // begin with.
    MainCanvas::Instance()->SoundBtn();
    ASSERT_FALSE(MainCanvas::Instance()->isSound);
    engine::Mixer& mixer = h.world().system<engine::AudioSystem>().mixer();
    mixer.stopAll();
    h.step();
    h.tap(270, 400);
    // Longer than the 0.5 s that delayFor(0) may reach, so a boom would have been due by now.
    h.wait(0.6f);
    EXPECT_EQ(bursts().size(), 1u);
    EXPECT_EQ(mixer.voicesInUse(), 0);
}

TEST_F(FireworksTest, TenTapsLeaveTenBurstsEachGoneFiveSecondsAfterItsOwnLaunch) {
    for (int i = 0; i < 10; ++i) {
        // The taps run from (60, 300) to (420, 480), 0.2 s apart. All ten fit into about 2 s, well
        // inside one burst's five seconds, so they are all alive together.
        h.tap(60.0f + 40.0f * i, 300.0f + 20.0f * i);
        h.wait(0.2f);
    }
    EXPECT_EQ(bursts().size(), 10u);
    EXPECT_EQ(controller->launched, 10);
    // The first went up about 2 s ago; three seconds on it is gone, the last is not.
    h.wait(3.05f);
    // The first burst is now about 5.05 s old and the last about 3.25 s. Two seconds later the
    // last has passed five as well.
    const size_t left = bursts().size();
    EXPECT_LT(left, 10u);
    EXPECT_GT(left, 0u);
    h.wait(2.0f);
    EXPECT_TRUE(bursts().empty());
}

// Each burst lasts five seconds from its own launch: there until then, gone just after.
TEST_F(FireworksTest, EachBurstIsGoneAtItsOwnLaunchPlusFiveSecondsAndNotBefore) {
    // Holds a Ref rather than a pointer, since the test must be able to ask whether the object
    // still exists after it has been destroyed.
    struct Launched {
        engine::Ref<engine::GameObject> burst;
        double at;
    };
    std::vector<Launched> launched;
    // Uneven gaps put the launches at about 0, 0.7 and 2 s, so a timer shared between bursts would
    // remove some of them at the wrong time.
    for (float gap : {0.0f, 0.7f, 1.3f}) {
        h.wait(gap);
        h.tap(150.0f + 100.0f * static_cast<float>(launched.size()), 400);
        std::vector<FireworkBurst*> all = bursts();
        ASSERT_EQ(all.size(), launched.size() + 1);
        // The new burst is the one not yet in the list; nothing here relies on the order in which
        // the world returns them.
        for (FireworkBurst* b : all)
            if (std::none_of(launched.begin(), launched.end(), [&](const Launched& l) { return l.burst.get() == b->gameObject(); }))
                launched.push_back({b->gameObject()->ref(), h.world().time.time});
    }
    const double frame = h.world().time.deltaTime;
    // Runs three frames past the last burst's end, so that the check for a late one, which starts
    // at 1.5 frames, is reached for every burst.
    const double end = launched.back().at + 5.0 + 3 * frame;
    while (h.world().time.time < end) {
        h.step();
        const double now = h.world().time.time;
        for (const Launched& l : launched) {
            // The launch time was noted just after the tap, so it can be about a frame out. Within
            // 1.5 frames of the five seconds, 25 ms at 60 fps, neither check applies.
            if (now < l.at + 5.0 - 1.5 * frame) {
                EXPECT_TRUE(l.burst) << "gone early, " << now - l.at << " s after its launch";
            }
            if (now > l.at + 5.0 + 1.5 * frame) {
                EXPECT_FALSE(l.burst) << "still there " << now - l.at << " s after its launch";
            }
        }
    }
}

TEST_F(FireworksTest, TheHandHidesOnTheFirstHoldAndStaysHidden) {
    ASSERT_TRUE(controller->_hand->activeSelf());
    h.tap(100, 300);
    h.step();
    EXPECT_FALSE(controller->_hand->activeSelf());
    // Outlasts the five seconds of the burst, so its removal does not bring the hand back either.
    h.wait(6.0f);
    EXPECT_FALSE(controller->_hand->activeSelf());
}

TEST_F(FireworksTest, EveryKindBurstsFallsAndBurnsOut) {
    const std::vector<Game_13::FireworkStyle> styles = Game_13::art::styles();
    std::set<Game_13::BurstShape> shapes;
    for (const auto& s : styles) shapes.insert(s.shape);
    EXPECT_GE(shapes.size(), 6u);
    for (const auto& style : styles) {
        // With a single style in the list, Launch has no other to pick.
        controller->_tran_Firework = {style};
        engine::GameObject* o = controller->Launch({270, 480});
        ASSERT_NE(o, nullptr) << style.name;
        h.step(2);
        auto* b = o->getComponent<FireworkBurst>();
        EXPECT_EQ(b->liveStars(), style.stars) << style.name;
        EXPECT_GT(b->bounds().extents.x, 1.0f) << style.name;
        // The stars get 15 percent more than their lifetime. b is read after this wait, so 1.15
        // lifetimes must stay below the burst's own five seconds, which allows a lifetime of
        // roughly 4.3 s.
        h.wait(style.lifetime * 1.15f);
        EXPECT_EQ(b->liveStars(), 0) << style.name;
    }
}

TEST_F(FireworksTest, AnEmptyListIsAnErrorNotABurst) {
    controller->_tran_Firework.clear();
    const int errors = engine::logCounts().errors;
    EXPECT_EQ(controller->Launch({270, 480}), nullptr);
    h.tap(270, 480);
    h.step(2);
    EXPECT_TRUE(bursts().empty());
    // One error from the direct call and one from the tap.
    EXPECT_EQ(engine::logCounts().errors, errors + 2);
}

// In a wide window the toy plays in the portrait column: a finger that slides off its side
// bursts its firework on the column's edge, where it is seen.
TEST(FireworksColumn, AReleaseBesideTheColumnBurstsOnItsEdge) {
    harness::Options o;
    o.width = 1280;
    o.height = 720;
    harness::Harness h(o);
    ASSERT_TRUE(h.load(Game_13::entry().buildIndex));
    h.step();
    const engine::Rect column = h.world().playArea();
    // Without this the window would have no area beside the column and the rest would prove
    // nothing.
    ASSERT_LT(column.width, 1280.0f);
    h.down(0, 640, 360);
    h.step();
    // x = 1250 lies beyond the column's right side. The burst is then expected at xMax() with its
    // y unchanged at 300, so only the sideways position is held back.
    h.move(0, 1250, 300);
    h.step(2);
    h.up(0, 1250, 300);
    h.step(2);
    const std::vector<FireworkBurst*> all = h.world().findObjectsOfType<FireworkBurst>();
    ASSERT_EQ(all.size(), 1u);
    const auto seen = h.screenPoint(all[0]->gameObject());
    ASSERT_TRUE(seen.has_value());
    EXPECT_NEAR(seen->x, column.xMax(), 1.0f);
    EXPECT_NEAR(seen->y, 300, 1.0f);
}

// The boom is a stereo one-shot like the engine's shared sounds: audible, under full scale,
// without DC, silent at its end, and the same samples each time it is built.
TEST(FireworksSound, TheBoomIsAudibleInRangeAndTheSameEachBuild) {
    const engine::ClipPtr boom = Game_13::sounds::fireworkBurst(1);
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(boom->channels, 2);
    EXPECT_EQ(boom->sampleRate, engine::kAudioSampleRate);
    float peak = 0;
    double sum = 0, squares = 0;
    for (float v : boom->samples) {
        // Stops at the first bad sample: a NaN would spoil both sums, while std::max would keep
        // the old peak and hide it.
        ASSERT_TRUE(std::isfinite(v));
        peak = std::max(peak, std::fabs(v));
        sum += v;
        squares += static_cast<double>(v) * v;
    }
    const double n = static_cast<double>(boom->samples.size());
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.3f);
    // The root mean square guards against a clip that is one loud click and otherwise near
    // silence; the line below takes the plain mean as the DC offset.
    EXPECT_GT(std::sqrt(squares / n), 0.005);
    EXPECT_LT(std::fabs(sum / n), 0.002);
    // The two channels are interleaved, so index c is the first sample of channel c and size - 2 +
    // c its last: 998 and 999 in a clip of 1000.
    for (size_t c = 0; c < 2; ++c) {
        EXPECT_LT(std::fabs(boom->samples[c]), 0.15f);
        EXPECT_LT(std::fabs(boom->samples[boom->samples.size() - 2 + c]), 0.001f);
    }
    EXPECT_EQ(Game_13::sounds::fireworkBurst(1)->samples, boom->samples);
    // A different argument has to give a different boom, not the same samples again.
    EXPECT_NE(Game_13::sounds::fireworkBurst(2)->samples, boom->samples);
}

}  // namespace
