// The cradle: drags in window pixels (top-left origin) pull a ball aside along its arc.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "tests/support/log_capture.h"
#include "tests/support/harness.h"
#include "toys/newtons-cradle/SphereController.h"
#include "toys/newtons-cradle/scene.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Loads the cradle scene and drives it with a simulated finger, so the tests below can check what
// a knock does to the row, when it clicks, and that the strings keep up. A test calls pull, which
// leaves the finger down, then letGo, then swing, which steps the frames and measures. The
// positions recorded at construction are the shared reference: pull builds its arc from them, and
// swing and the tests measure displacement against them, so they must be taken before anything is
// dragged.
struct Cradle {
    Cradle() {
        EXPECT_TRUE(h.load(newtons_cradle::entry().buildIndex));
        h.step();
        controller = h.component<newtons_cradle::SphereController>();
        for (int i = 0; i < 5; ++i) rest[i] = ball(i)->position();
    }
    engine::Rigidbody* ball(int i) {
        return h.find("Ball " + std::to_string(i + 1))->getComponent<engine::Rigidbody>();
    }
    // Grabs ball `i` and pulls it `degrees` out along its arc (negative: to the left), then holds.
    void pull(int i, float degrees) {
        const float l = controller->stringLength;
        const Vec3 pivot = rest[i] + Vec3{0, l, 0};
        // Degrees to radians. At -30 the sine is -0.5, so the drag ends half a string length to
        // the left of rest.
        const float a = degrees / 57.29578f;
        const Vec2 from = h.windowPoint(rest[i]);
        h.down(0, from.x, from.y);
        h.step();
        // The finger follows the arc in 20 frames rather than jumping: 1.5 degrees a frame for a
        // 30 degree pull.
        for (int s = 1; s <= 20; ++s) {
            const float t = a * static_cast<float>(s) / 20.0f;
            const Vec2 p = h.windowPoint(pivot + Vec3{std::sin(t), -std::cos(t), 0} * l);
            h.move(0, p.x, p.y);
            h.step();
        }
        h.wait(0.5f);
    }
    void letGo() {
        // The finger lifts at the window's corner, not where the drag ended.
        h.up(0, 0, 0);
        h.step();
    }
    // The farthest each ball gets from where it hung over `seconds`.
    std::array<float, 5> swing(float seconds) {
        std::array<float, 5> far{};
        // Assumes 60 frames a second: 3 seconds are 180 steps.
        const int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames; ++f) {
            h.step();
            // Only sideways distance counts, to either side. A ball just let go starts far out, so
            // its own figure says nothing about a knock.
            for (int i = 0; i < 5; ++i) far[i] = std::max(far[i], std::fabs(ball(i)->position().x - rest[i].x));
        }
        return far;
    }
    harness::Harness h;
    newtons_cradle::SphereController* controller = nullptr;
    Vec3 rest[5];
};

TEST(NewtonsCradle, OneBallPulledAsideKnocksExactlyOneOutOnTheFarSide) {
    struct Case {
        int pulled;
        float degrees;
        int out;
    };
    // Mirror images: the first ball pulled left sends out the last, and the last pulled right
    // sends out the first.
    const Case cases[] = {{0, -30, 4}, {4, 30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pulled);
        Cradle k;
        k.pull(c.pulled, c.degrees);
        ASSERT_TRUE(k.controller->rigid);
        const float pulledOut = std::fabs(k.ball(c.pulled)->position().x - k.rest[c.pulled].x);
        EXPECT_GT(pulledOut, 1.2f) << "held out on its arc";
        const float l = k.controller->stringLength;
        // The distance from the pivot must still be one string length, so the ball was swung out,
        // not dragged straight.
        EXPECT_NEAR((k.ball(c.pulled)->position() - (k.rest[c.pulled] + Vec3{0, l, 0})).length(), l, 0.05f);
        k.letGo();
        EXPECT_FALSE(k.controller->rigid);
        // Time for the knock and the far ball's swing out and back.
        const std::array<float, 5> far = k.swing(3.0f);
        EXPECT_GT(far[c.out], 0.85f * pulledOut) << "the far ball swings out nearly as high";
        for (int i = 1; i < 4; ++i) EXPECT_LT(far[i], 0.07f) << "ball " << i + 1 << " stays in the row";
        EXPECT_GE(k.controller->clicks, 2) << "the knock and the one coming back";
    }
}

TEST(NewtonsCradle, AKnockClicksOnlyWhenItIsHarderThanATouch) {
    struct Case {
        float degrees;  // the bottom speed is about 1.8 at 20 degrees, 2.7 at 30
        bool clicks;
    };
    const Case cases[] = {{-20, false}, {-30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        Cradle k;
        k.pull(0, c.degrees);
        // Read while the ball is still held, so clicks counted during the pull are not taken for
        // the knock.
        const int grabbed = k.controller->clicks;
        k.letGo();
        k.swing(1.0f);
        EXPECT_EQ(k.controller->clicks > grabbed, c.clicks);
        if (c.clicks) {
            EXPECT_GT(k.controller->lastClickSpeed, 2.0f);
        }
    }
}

TEST(NewtonsCradle, APressBesideTheBallsHoldsNothingAndTheDragMovesNoBall) {
    Cradle k;
    const Vec2 beside = k.h.windowPoint({0, 2.0f, 0});
    k.h.drag(beside.x, beside.y, beside.x - 150, beside.y - 100);
    EXPECT_FALSE(k.controller->rigid);
    k.h.wait(0.5f);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(k.ball(i)->position().x, k.rest[i].x, 1e-3f);
}

TEST(NewtonsCradle, TheStringsFollowTheBallsAndADragWritesNoLog) {
    Cradle k;
    // Created after the scene has loaded, so only lines logged from the drag onwards count.
    LogCapture log;
    k.pull(0, -30);
    // The message is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    const Vec3 at = k.ball(0)->position();
    const auto* front = k.h.find("String Front 1")->getComponent<engine::LineRenderer>();
    const auto* back = k.h.find("String Back 1")->getComponent<engine::LineRenderer>();
    for (const auto* line : {front, back}) {
        // Stops the test before the indexing below if a line lacks its two ends: 0 at the pivot's
        // height, 1 at the ball.
        ASSERT_EQ(line->points.size(), 2u);
        EXPECT_NEAR((line->points[1] - at).length(), 0.0f, 0.05f);
        EXPECT_NEAR(line->points[0].y, k.rest[0].y + k.controller->stringLength, 1e-4f);
    }
}

}  // namespace
