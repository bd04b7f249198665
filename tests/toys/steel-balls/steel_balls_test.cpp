// The steel-ball tray: tilts through the input, drags in window pixels (top-left origin).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "kit/kit.h"
#include "tests/support/harness.h"
#include "toys/steel-balls/BallController.h"
#include "toys/steel-balls/scene.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Tilts the tray and drags its balls, then checks their positions, speeds and knock counts. Each
// test builds its own Tray, which loads the scene, steps one frame and finds the controller. Input
// goes in as window pixels or a tilt vector, frames are stepped, and results are read back in
// world units, with Tray converting between the two spaces. Window size and frame rate are options
// set before loading, so a test that varies them needs a new Tray for each case.
harness::Options shape(int width, int height, float fps = 60) {
    harness::Options o = harness::atFrameRate(fps);
    o.width = width;
    o.height = height;
    return o;
}

struct Tray {
    explicit Tray(harness::Options options = {}) : h(options) {
        // Googletest's ASSERT macros return from the function and cannot be used in a constructor,
        // so a failed load is recorded here but does not stop the test.
        EXPECT_TRUE(h.load(steel_balls::entry().buildIndex));
        h.step();
        controller = h.component<steel_balls::BallController>();
    }
    engine::Rigidbody2D* ball(int i) { return h.find("Ball " + std::to_string(i))->getComponent<engine::Rigidbody2D>(); }
    Vec2 window(Vec2 p) { return h.windowPoint({p.x, p.y, 0}); }
    // Goes the other way from window(). The camera measures y from the bottom while fingers
    // measure it from the top, so y is flipped first: 200 in a 960-pixel window becomes 760.
    Vec2 world(Vec2 windowPoint) {
        const Vec3 p = engine::Camera::main(h.world())->screenToWorldPoint(
            {windowPoint.x, static_cast<float>(h.world().screen.height) - windowPoint.y, 0});
        return {p.x, p.y};
    }
    void tilt(Vec3 g) { h.input().setTilt(g); }
    harness::Harness h;
    steel_balls::BallController* controller = nullptr;
};

TEST(SteelBalls, ATiltRollsEveryBallDownhillTheSameAtEveryFrameRate) {
    float moved[3] = {};
    const float rates[] = {30, 60, 144};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rates[i]);
        Tray t(harness::atFrameRate(rates[i]));
        // Balls are numbered from 1 to 7, so slot 0 stays unused.
        Vec2 before[8];
        for (int b = 1; b <= 7; ++b) before[b] = t.ball(b)->position();
        t.tilt({0.5f, 0, -0.87f});  // the right edge held lower
        t.h.wait(0.5f);
        for (int b = 1; b <= 7; ++b) {
            EXPECT_GT(t.ball(b)->position().x, before[b].x + 0.1f) << "ball " << b;
            EXPECT_NEAR(t.ball(b)->position().y, before[b].y, 0.05f) << "ball " << b;
        }
        moved[i] = t.ball(1)->position().x - before[1].x;
    }
    // The 60 frames a second run is the yardstick, and the other two may differ from it by 5
    // percent of its distance.
    EXPECT_NEAR(moved[0], moved[1], 0.05f * moved[1]);
    EXPECT_NEAR(moved[2], moved[1], 0.05f * moved[1]);
}

TEST(SteelBalls, OnlyABallCanBeTakenAndAHeldBallStaysUnderTheFingerWhileTilted) {
    Tray t;
    // Empty tray, and a wall brought under the finger: neither is taken.
    const Vec2 empty = t.window({0, -4.5f});
    t.h.down(0, empty.x, empty.y);
    t.h.step();
    EXPECT_FALSE(t.controller->nowObjectMove);
    t.h.up(0, empty.x, empty.y);
    t.h.step();
    engine::GameObject* wall = t.h.find("Border Left");
    // This is the world point that `empty` was made from, so the same press now lands on the wall.
    wall->transform().setPosition({0, -4.5f, 0});
    t.h.down(0, empty.x, empty.y);
    t.h.step();
    EXPECT_FALSE(t.controller->nowObjectMove) << "a wall stays where it is";
    t.h.up(0, empty.x, empty.y);
    t.h.step();
    // The wall was moved by hand, so the walls are fitted again before the ball is tried.
    t.controller->FitWalls();

    const Vec2 at = t.window(t.ball(2)->position());
    t.h.down(0, at.x, at.y);
    t.h.step();
    ASSERT_TRUE(t.controller->nowObjectMove);
    // The tilt starts only once the ball is held, and pulls it right and down while the finger
    // asks for a place of its own. The second of waiting gives it time to get there.
    t.tilt({0.6f, -0.5f, -0.6f});
    t.h.move(0, at.x + 60, at.y + 200);
    t.h.wait(1.0f);
    const Vec2 finger = t.world({at.x + 60, at.y + 200});
    EXPECT_NEAR(t.ball(2)->position().x, finger.x, 0.05f);
    EXPECT_NEAR(t.ball(2)->position().y, finger.y, 0.05f);
}

TEST(SteelBalls, AFlickThrowsTheBallAtTheFingersSpeedOnTheTray) {
    struct Case {
        int width, height;
        float fps, pixelsPerFrame, unitsPerSecond;  // the tray is 16 units tall
    };
    // Pixels per frame times world units per pixel times frames per second: 20 * 16 / 1920 * 60 is
    // 10 units a second, and 10 * 16 / 960 * 30 is 5. Different expected speeds show that window
    // size and frame rate are both taken into account.
    const Case cases[] = {
        {1080, 1920, 60, 20, 20 * 16.0f / 1920 * 60},
        {540, 960, 30, 10, 10 * 16.0f / 960 * 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Tray t(shape(c.width, c.height, c.fps));
        // A tray lying flat has no pull along its surface, so the speed comes from the finger
        // alone.
        t.tilt({0, 0, -1});
        const Vec2 at = t.window(t.ball(4)->position());
        t.h.down(0, at.x, at.y);
        t.h.step();
        for (int f = 1; f <= 8; ++f) {
            t.h.move(0, at.x, at.y + c.pixelsPerFrame * static_cast<float>(f));
            t.h.step();
        }
        // The lift is one more step along the same path, the ninth, so the finger does not appear
        // to stop in its last frame.
        t.h.up(0, at.x, at.y + c.pixelsPerFrame * 9);
        t.h.step();
        // Window y grows downwards and world y upwards, hence the minus sign.
        EXPECT_NEAR(t.controller->lastFlick.y, -c.unitsPerSecond, 0.1f * c.unitsPerSecond) << "down the screen";
        EXPECT_NEAR(t.controller->lastFlick.x, 0.0f, 0.05f);
    }
}

TEST(SteelBalls, AReleaseAfterTheFingerStoppedLeavesTheBallAtRest) {
    Tray t;
    t.tilt({0, 0, -1});
    const Vec2 at = t.window(t.ball(4)->position());
    t.h.down(0, at.x, at.y);
    for (int f = 1; f <= 6; ++f) {
        t.h.move(0, at.x + 15 * static_cast<float>(f), at.y);
        t.h.step();
    }
    t.h.step(8);  // held still
    // Lifted where the sixth move left it, 6 * 15 = 90 pixels along, so the release itself adds no
    // movement.
    t.h.up(0, at.x + 90, at.y);
    t.h.step(2);
    EXPECT_LT(t.ball(4)->velocity().length(), 0.1f);
}

TEST(SteelBalls, AKnockClacksOnlyWhenItIsHarderThanFive) {
    struct Case {
        float speed;
        int clicks;
    };
    const Case cases[] = {{4.9f, 0}, {5.0f, 0}, {5.1f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Tray t;
        // Called directly, without a real collision, so the speed is exact and the limit itself
        // can be tried: 5.0 stays silent and 5.1 counts one.
        t.controller->OnCollisionEffect(c.speed);
        EXPECT_EQ(t.controller->clicks, c.clicks);
    }
}

TEST(SteelBalls, TheWallsHoldTheBallsOnTheVisibleTrayOnEveryWindowShape) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{540, 960}, Case{1080, 2340}, Case{1280, 720}, Case{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Tray t(shape(c.width, c.height));
        const engine::Rect column = t.h.world().playArea();
        const engine::Rect below = kit::areaBelowBar(t.h.world());
        // The sides come from the play column and the top and bottom from the area below the bar.
        // In world units the top left has the larger y, so it is the upper limit in the checks.
        const Vec2 topLeft = t.world({column.x, below.y}), bottomRight = t.world({column.xMax(), below.yMax()});
        // A hard tilt to each corner in turn: every ball stays inside what the window shows.
        for (Vec3 g : {Vec3{1, 1, 0}, Vec3{-1, -1, 0}, Vec3{1, -1, 0}, Vec3{-1, 1, 0}}) {
            t.tilt(g);
            t.h.wait(1.5f);
            for (int b = 1; b <= 7; ++b) {
                const Vec2 p = t.ball(b)->position();
                // 0.6 is taken from or added to the ball's centre to test its edge, with 0.02
                // units of slack.
                EXPECT_GE(p.x - 0.6f, topLeft.x - 0.02f);
                EXPECT_LE(p.x + 0.6f, bottomRight.x + 0.02f);
                EXPECT_LE(p.y + 0.6f, topLeft.y + 0.02f) << "not under the bar";
                EXPECT_GE(p.y - 0.6f, bottomRight.y - 0.02f);
            }
        }
        // And they reach the corner: the walls are at the edges, not further in.
        t.tilt({1, -1, 0});
        t.h.wait(1.5f);
        // Starts far to the left of the tray so that the first ball replaces it. Only the ball
        // furthest right has to touch the edge, as the others may be stacked behind it.
        float right = -100;
        for (int b = 1; b <= 7; ++b) right = std::max(right, t.ball(b)->position().x + 0.6f);
        EXPECT_NEAR(right, bottomRight.x, 0.05f);
    }
}

}  // namespace
