// The snow globe: its turn in frame time, the snow inside, a tap that stirs it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/services/preferences.h"
#include "tests/support/harness.h"
#include "toys/snowball/SnowBallController.h"
#include "toys/snowball/SnowFall.h"
#include "toys/snowball/scene.h"

namespace {

using Game_47::SnowBallController;
using Game_47::SnowFall;

// The angle turned about y, in degrees, from the object's forward axis.
float turned(const engine::GameObject* o) {
    // Turning the forward axis and taking atan2(x, z) gives 0 for an unturned object and 90 when
    // forward points along +x. The result lies between -180 and 180, so two readings can be
    // subtracted only while the turn between them does not cross that seam.
    const engine::Vec3 f = o->transform().rotation() * engine::Vec3{0, 0, 1};
    return std::atan2(f.x, f.z) * engine::kRad2Deg;
}

// The same two seconds at three frame rates turn the globe by the same angle.
TEST(Snowball, TheTurnIsDegreesPerSecondAtAnyFrameRate) {
    for (float dt : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 120.0f}) {
        SCOPED_TRACE(dt);
        harness::Options options;
        options.dt = dt;
        harness::Harness h(options);
        ASSERT_TRUE(h.load(Game_47::entry().buildIndex));
        h.step();
        auto* turner = h.component<SnowBallController>();
        ASSERT_NE(turner, nullptr);
        const engine::GameObject* ball = turner->tranSnow.get();
        const float before = turned(ball);
        h.wait(2.0f);
        // A turn counted per frame would fail here: two seconds are 60 frames at 30 a second but
        // 240 at 120, four times the angle.
        EXPECT_NEAR(turned(ball) - before, 2.0f * turner->speedRotate, 0.05f);
        // Only about its vertical axis: it stays upright.
        const engine::Vec3 up = ball->transform().rotation() * engine::Vec3{0, 1, 0};
        EXPECT_NEAR(up.y, 1.0f, 1e-4f);
    }
}

// Each test gets its own harness with the globe loaded. The snow pointer is borrowed from that
// scene, so it must not be used once a test has left it.
class SnowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use snow
        // without a null check.
        ASSERT_TRUE(h.booted());
        ASSERT_TRUE(h.load(Game_47::entry().buildIndex));
        h.step();
        snow = h.component<SnowFall>();
        ASSERT_NE(snow, nullptr);
    }
    float meanHeight() {
        float sum = 0;
        for (const auto& f : snow->flakes()) sum += f.position.y;
        return sum / static_cast<float>(snow->flakes().size());
    }
    void expectAllInside() {
        for (const auto& f : snow->flakes()) {
            // The space is a sphere cut off by a flat floor, so both limits are needed; the small
            // slack absorbs rounding.
            EXPECT_LE((f.position - snow->centre).length(), snow->radius + 1e-3f);
            EXPECT_GE(f.position.y, snow->floorY - 1e-3f);
        }
    }

    harness::Harness h;
    SnowFall* snow = nullptr;
};

TEST_F(SnowTest, SnowFallsInsideTheGlassAndKeepsFalling) {
    ASSERT_EQ(static_cast<int>(snow->flakes().size()), snow->count);
    EXPECT_EQ(snow->mesh->vertexCount(), snow->count * 4);
    const engine::Vec3 first = snow->flakes()[0].position;
    // Checking after every second catches a flake that strays and returns, which one check at the
    // end would miss.
    for (int second = 0; second < 30; ++second) {
        h.wait(1.0f);
        expectAllInside();
    }
    EXPECT_NE(snow->flakes()[0].position.y, first.y);
    // Flakes that settled came back in: the globe never empties at the bottom.
    EXPECT_GT(meanHeight(), snow->floorY + 0.3f);
}

TEST_F(SnowTest, ATapWhirlsTheSnowUpWithAShimmer) {
    h.wait(1.0f);
    const float before = meanHeight();
    // Vibrations and voices are compared with counts taken before the tap, because the music can
    // already hold a voice.
    const int buzzes = h.input().vibrationCount();
    const int playing = h.world().system<engine::AudioSystem>().mixer().voicesInUse();
    h.tap(270, 500);
    EXPECT_EQ(snow->stirs(), 1);
    EXPECT_EQ(h.world().system<engine::AudioSystem>().mixer().voicesInUse(), playing + 1);
    EXPECT_EQ(h.input().vibrationCount(), buzzes + 1);
    // Ordinary falling lowers the mean, so a rise of 0.1 within 0.4 seconds has to come from the
    // stir.
    h.wait(0.4f);
    EXPECT_GT(meanHeight(), before + 0.1f);
    h.wait(3.0f);
    expectAllInside();
}

TEST_F(SnowTest, TheMusicBoxPlaysOnlyWhileTheSoundIsOn) {
    h.step();
    ASSERT_TRUE(snow->music->isPlaying());
    ASSERT_TRUE(h.tapOn("MainCanvas/Bar/SoundBtn"));
    h.wait(0.5f);
    EXPECT_FALSE(snow->music->isPlaying());
    EXPECT_EQ(snow->stirs(), 0);  // the press was the overlay's
    ASSERT_TRUE(h.tapOn("MainCanvas/Bar/SoundBtn"));
    h.step();
    EXPECT_TRUE(snow->music->isPlaying());
}

TEST_F(SnowTest, TheOverlaysHomeButtonLeaves) {
    ASSERT_TRUE(h.tapOn("MainCanvas/Bar/HomeBtn"));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
}

}  // namespace
