// The breathing guide, followed over time through its dump fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/services/preferences.h"
#include "engine/tween/tween.h"
#include "tests/support/harness.h"
#include "toys/breathing/BreathController.h"
#include "toys/breathing/sounds.h"
#include "toys/breathing/TouchRipple.h"
#include "toys/breathing/scene.h"

namespace {

using Game_37::BreathController;

struct Sample {
    double t;
    float scale;
    std::string caption;
};

class BreathTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        ASSERT_TRUE(h.load(Game_37::entry().buildIndex));
        breath = h.component<BreathController>();
        ASSERT_NE(breath, nullptr);
        beginCycle();
    }
    // Steps to the frame in which the first breath begins (its scale tween starts) and
    // takes that frame's time as the cycle's zero.
    void beginCycle() {
        buzzesBefore = h.input().vibrationCount();
        auto& tweens = h.world().system<engine::TweenSystem>();
        for (int i = 0; i < 5 && tweens.count() == 0; ++i) h.step();
        ASSERT_EQ(tweens.count(), 1);
        start = h.world().time.time;
    }
    // One sample a frame from the dump's fields, for `seconds`.
    std::vector<Sample> follow(double seconds) {
        std::vector<Sample> out;
        while (h.world().time.time - start < seconds) {
            h.step();
            nlohmann::json fields;
            breath->dumpFields(fields);
            out.push_back({h.world().time.time - start, fields["scale"].get<float>(), fields["caption"].get<std::string>()});
        }
        return out;
    }

    harness::Harness h;
    BreathController* breath = nullptr;
    double start = 0;
    int buzzesBefore = 0;
};

// The dump over two cycles: up to 1.3 over the first 3.5 s, down to 1 by 10 s, again.
TEST_F(BreathTest, TheScaleFollowsThreeAndAHalfSecondsInAndSixAndAHalfOut) {
    const std::vector<Sample> samples = follow(20.0 + 1e-3);
    const double frame = 1.0 / 60.0 + 1e-6;
    for (size_t i = 1; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        const double inCycle = std::fmod(s.t, 10.0);
        SCOPED_TRACE("t = " + std::to_string(s.t));
        if (s.t < 20.0 - frame && inCycle > frame && inCycle < 3.5 - frame) {
            EXPECT_GT(s.scale, samples[i - 1].scale);
            EXPECT_EQ(s.caption, "Breath In");
        } else if (inCycle > 3.5 + frame && inCycle < 10.0 - frame) {
            EXPECT_LT(s.scale, samples[i - 1].scale);
            EXPECT_EQ(s.caption, "Breath Out");
        }
        EXPECT_GE(s.scale, 1.0f - 1e-4f);
        EXPECT_LE(s.scale, BreathController::kFullScale + 1e-4f);
    }
    // The turning points: full at 3.5 s and 13.5 s, rest at 10 s and 20 s.
    auto at = [&](double t) {
        for (const Sample& s : samples)
            if (s.t >= t - 1e-6) return s.scale;
        return -1.0f;
    };
    EXPECT_NEAR(at(3.5), 1.3f, 0.002f);
    EXPECT_NEAR(at(10.0), 1.0f, 0.002f);
    EXPECT_NEAR(at(13.5), 1.3f, 0.002f);
    EXPECT_NEAR(at(20.0), 1.0f, 0.002f);
    // Half way: the in breath is half done at 1.75 s, the out breath at 6.75 s.
    EXPECT_NEAR(at(1.75), 1.15f, 0.01f);
    EXPECT_NEAR(at(6.75), 1.15f, 0.01f);
}

TEST_F(BreathTest, TheCaptionChangesAtThreeAndAHalfAndTenSeconds) {
    const std::vector<Sample> samples = follow(10.1);
    std::vector<std::pair<double, std::string>> changes = {{0.0, breath->textBreath->text}};
    std::string last = changes[0].second;
    for (const Sample& s : samples)
        if (s.caption != last) {
            changes.push_back({s.t, s.caption});
            last = s.caption;
        }
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].second, "Breath In");
    EXPECT_EQ(changes[1].second, "Breath Out");
    EXPECT_NEAR(changes[1].first, 3.5, 0.02);
    EXPECT_EQ(changes[2].second, "Breath In");
    EXPECT_NEAR(changes[2].first, 10.0, 0.02);
}

// A scale tween still running when a phase begins is cancelled, not left to fight the new
// one: from then on the picture has one tween, and it shrinks steadily.
TEST_F(BreathTest, ANewPhaseCancelsWhateverStillScalesThePicture) {
    auto& tweens = h.world().system<engine::TweenSystem>();
    for (const Sample& s : follow(3.0)) {
        (void)s;
    }
    engine::GameObject* picture = breath->rectImage.get();
    engine::tween::scaleTo(picture, {2, 2, 2}, 5.0f);
    EXPECT_EQ(tweens.count(), 2);
    follow(3.6);
    EXPECT_EQ(tweens.count(), 1);
    const std::vector<Sample> out = follow(9.9);
    for (size_t i = 1; i < out.size(); ++i) EXPECT_LT(out[i].scale, out[i - 1].scale) << "t = " << out[i].t;
    follow(10.0);
    EXPECT_NEAR(picture->transform().localScale().x, 1.0f, 0.002f);
}

// Every phase starts its tween on a picture with none left running.
TEST_F(BreathTest, ThePictureNeverHasMoreThanOneTween) {
    auto& tweens = h.world().system<engine::TweenSystem>();
    while (h.world().time.time - start < 21.0) {
        h.step();
        ASSERT_LE(tweens.count(), 1) << "t = " << h.world().time.time - start;
    }
}

TEST_F(BreathTest, EachPhaseBeginsWithABreathAndAVibration) {
    const int buzzes = buzzesBefore;
    EXPECT_EQ(h.input().vibrationCount(), buzzes + 1);
    EXPECT_GE(h.world().system<engine::AudioSystem>().mixer().voicesInUse(), 2);
    follow(3.55);
    EXPECT_EQ(h.input().vibrationCount(), buzzes + 2);
    follow(10.05);
    EXPECT_EQ(h.input().vibrationCount(), buzzes + 3);
}

TEST_F(BreathTest, WithSoundAndVibrationOffItStillBreathesSilently) {
    engine::preferences().setInt("Key_Sound", 0);
    engine::preferences().setInt("Key_Vibration", 0);
    ASSERT_TRUE(h.load(Game_37::entry().buildIndex));
    breath = h.component<BreathController>();
    beginCycle();
    const std::vector<Sample> samples = follow(4.0);
    EXPECT_EQ(h.input().vibrationCount(), buzzesBefore);
    EXPECT_EQ(h.world().system<engine::AudioSystem>().mixer().voicesInUse(), 0);
    EXPECT_EQ(samples.back().caption, "Breath Out");
}

// A touch is answered with a ring and a bell, and leaves the rhythm as it was.
TEST_F(BreathTest, ATouchRipplesWithoutChangingTheRhythm) {
    auto* ripple = h.component<Game_37::TouchRipple>();
    ASSERT_NE(ripple, nullptr);
    follow(1.0);
    const int playing = h.world().system<engine::AudioSystem>().mixer().voicesInUse();
    h.tap(400, 300);
    EXPECT_EQ(ripple->ripples, 1);
    EXPECT_TRUE(ripple->rings[0]->gameObject()->activeSelf());
    EXPECT_EQ(h.world().system<engine::AudioSystem>().mixer().voicesInUse(), playing + 1);
    follow(3.5 + 1e-3);
    EXPECT_NEAR(breath->rectImage->transform().localScale().x, BreathController::kFullScale, 0.002f);
    follow(3.5 + Game_37::TouchRipple::kSeconds);
    EXPECT_FALSE(ripple->rings[0]->gameObject()->activeSelf());
    EXPECT_EQ(breath->textBreath->text, "Breath Out");
}

TEST_F(BreathTest, TheOverlaysHomeButtonLeaves) {
    h.step();
    ASSERT_TRUE(h.tapOn("MainCanvas/Bar/HomeBtn"));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
}

}  // namespace

// The breath itself: as long as asked, heard, finite, under full scale, and from and to
// silence, so it never clicks on or off; each way of breathing a take of its own.
TEST(BreathSound, EachBreathIsHeardForItsLengthAndStartsAndEndsQuietly) {
    struct Case {
        bool in;
        double seconds;
    };
    for (const Case c : {Case{true, 4.0}, Case{false, 1.0}, Case{false, 6.5}}) {
        SCOPED_TRACE(std::string(c.in ? "in " : "out ") + std::to_string(c.seconds));
        const engine::ClipPtr clip = Game_37::sounds::breath(c.in, c.seconds);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_DOUBLE_EQ(clip->length(), c.seconds);
        float peak = 0;
        for (float v : clip->samples) {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 0.05f);
        EXPECT_LT(peak, 1.0f);
        EXPECT_LT(std::fabs(clip->samples.front()), 0.15f);
        EXPECT_LT(std::fabs(clip->samples.back()), 0.001f);
    }
    EXPECT_NE(Game_37::sounds::breath(true, 4.0)->samples, Game_37::sounds::breath(true, 4.0, 1)->samples);
}
