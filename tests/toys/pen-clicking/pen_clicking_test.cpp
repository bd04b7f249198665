// The retractable pen, clicked with taps in window pixels (top-left origin).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/services/preferences.h"
#include "tests/support/harness.h"
#include "toys/pen-clicking/PenController.h"
#include "toys/pen-clicking/scene.h"

namespace {

using Game_36::PenController;

class PenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        ASSERT_TRUE(h.load(Game_36::entry().buildIndex));
        h.step();
        pen = h.component<PenController>();
        ASSERT_NE(pen, nullptr);
    }
    // A tap in the middle of the page, then long enough for the snap to end.
    void click() {
        h.tap(270, 600);
        h.wait(0.2f);
    }
    float partY() { return pen->tran->transform().position().y; }
    int voices() { return h.world().system<engine::AudioSystem>().mixer().voicesInUse(); }

    harness::Harness h;
    PenController* pen = nullptr;
};

TEST_F(PenTest, StartsClosedWithTheCounterAtZero) {
    EXPECT_FALSE(pen->isOpen);
    EXPECT_EQ(pen->number, 0);
    EXPECT_EQ(pen->_txtNumber->text, "0");
    EXPECT_FLOAT_EQ(partY(), PenController::kClosed.y);
}

// Sound and vibration come with the tap; the count comes when the snap has ended.
TEST_F(PenTest, ATapOpensThePenAndCountsWhenTheSnapEnds) {
    const int playing = voices();
    const int buzzes = h.input().vibrationCount();
    h.down(0, 270, 600);
    h.step();
    EXPECT_TRUE(pen->isChange);
    EXPECT_EQ(voices(), playing + 1);
    EXPECT_EQ(h.input().vibrationCount(), buzzes + 1);
    EXPECT_EQ(pen->number, 0);
    h.up(0, 270, 600);
    h.wait(PenController::kSnapSeconds + 0.02f);
    EXPECT_TRUE(pen->isOpen);
    EXPECT_FALSE(pen->isChange);
    EXPECT_EQ(pen->number, 1);
    EXPECT_EQ(pen->_txtNumber->text, "1");
    EXPECT_NEAR(partY(), PenController::kOpen.y, 1e-5);
}

TEST_F(PenTest, TapsDuringTheSnapAreIgnoredAndSilent) {
    h.tap(270, 600);
    ASSERT_TRUE(pen->isChange);
    const int playing = voices();
    const int buzzes = h.input().vibrationCount();
    h.tap(200, 500);
    h.tap(300, 700);
    EXPECT_LE(voices(), playing);  // the first click may have ended; nothing new started
    EXPECT_EQ(h.input().vibrationCount(), buzzes);
    h.wait(0.2f);
    EXPECT_TRUE(pen->isOpen);
    EXPECT_EQ(pen->number, 1);
}

TEST_F(PenTest, FourClicksCountTwoAndLeaveThePenClosed) {
    for (int i = 0; i < 4; ++i) click();
    EXPECT_EQ(pen->number, 2);
    EXPECT_EQ(pen->_txtNumber->text, "2");
    EXPECT_FALSE(pen->isOpen);
    EXPECT_NEAR(partY(), PenController::kClosed.y, 1e-5);
}

TEST_F(PenTest, OutAndInAreTwoDifferentSounds) {
    ASSERT_TRUE(pen->audioClip && pen->audioClipIn);
    EXPECT_NE(pen->audioClip->samples, pen->audioClipIn->samples);
    // Both click: short, and never at full scale.
    for (const engine::ClipPtr& clip : {pen->audioClip, pen->audioClipIn}) {
        EXPECT_LT(clip->length(), 0.2);
        float peak = 0;
        for (float s : clip->samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.3f);
        EXPECT_LT(peak, 0.95f);
    }
}

// Which click is heard: the "out" click as the tip comes out, the "in" click as it goes
// back, click after click. The test pulls the mix itself from the moment of the tap.
TEST_F(PenTest, EachClickPlaysTheSoundOfItsWay) {
    engine::AudioSystem& audio = h.world().system<engine::AudioSystem>();
    audio.attachDevice();
    engine::Mixer& mixer = audio.mixer();
    std::vector<float> buffer;
    auto pull = [&](int frames) {
        buffer.assign(static_cast<size_t>(frames) * 2, 0.0f);
        mixer.render(buffer.data(), frames);
    };
    // The share of the heard sound's energy that `clip`, at its best volume, leaves unexplained.
    auto unexplained = [&](const engine::AudioClip& clip) {
        double dot = 0, own = 0, heard = 0;
        for (int f = 0; f < clip.frames(); ++f) {
            const double x = buffer[static_cast<size_t>(2 * (f + engine::Mixer::kLookAheadFrames))];
            const double c = clip.samples[static_cast<size_t>(f * clip.channels)];
            dot += x * c;
            own += c * c;
            heard += x * x;
        }
        return heard > 0 ? 1.0 - dot * dot / (own * heard) : 1.0;
    };
    const int frames = std::max(pen->audioClip->frames(), pen->audioClipIn->frames()) + engine::Mixer::kLookAheadFrames;
    for (int i = 0; i < 4; ++i) {
        const bool opening = !pen->isOpen;
        SCOPED_TRACE(opening ? "out" : "in");
        mixer.stopAll();
        pull(4800);  // the last click's tail and the stop's fade
        h.down(0, 270, 600);
        h.step();
        pull(frames);
        const engine::AudioClip& heard = opening ? *pen->audioClip : *pen->audioClipIn;
        const engine::AudioClip& other = opening ? *pen->audioClipIn : *pen->audioClip;
        EXPECT_LT(unexplained(heard), 0.02);
        EXPECT_GT(unexplained(other), 0.2);
        h.up(0, 270, 600);
        h.wait(0.2f);
        EXPECT_EQ(pen->isOpen, opening);
    }
}

// The counter is part of the page: a tap on it clicks the pen too.
TEST_F(PenTest, ATapOnTheCounterClicksToo) {
    ASSERT_TRUE(h.tapOn(pen->_txtNumber->gameObject()));
    h.wait(0.2f);
    EXPECT_EQ(pen->number, 1);
}

// Two fingers landing together click once.
TEST_F(PenTest, TwoFingersInOneFrameClickOnce) {
    h.down(0, 200, 600);
    h.down(1, 340, 600);
    h.step();
    h.up(0, 200, 600);
    h.up(1, 340, 600);
    h.wait(0.2f);
    EXPECT_EQ(pen->number, 1);
}

TEST_F(PenTest, WithSoundAndVibrationOffAClickStillOpensAndCounts) {
    engine::preferences().setInt("Key_Sound", 0);
    engine::preferences().setInt("Key_Vibration", 0);
    ASSERT_TRUE(h.load(Game_36::entry().buildIndex));
    h.step();
    pen = h.component<PenController>();
    const int playing = voices();
    const int buzzes = h.input().vibrationCount();
    click();
    EXPECT_EQ(pen->number, 1);
    EXPECT_EQ(voices(), playing);
    EXPECT_EQ(h.input().vibrationCount(), buzzes);
}

// The overlay's bar is not the pen: a press on it clicks nothing, and its home button
// goes back to the hub.
TEST_F(PenTest, TheOverlayIsNotThePenAndItsHomeButtonLeaves) {
    const engine::Vec2 bar = h.screenPoint("MainCanvas/Bar").value();
    h.tap(bar.x, bar.y);
    h.wait(0.2f);
    EXPECT_EQ(pen->number, 0);
    EXPECT_FALSE(pen->isChange);
    ASSERT_TRUE(h.tapOn("MainCanvas/Bar/HomeBtn"));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
}

}  // namespace
