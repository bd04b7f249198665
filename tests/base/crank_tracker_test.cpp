#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/gameplay/crank_tracker.h"

using VelkKit::Base::GamePlay::CrankTracker;

namespace {

const engine::Vec2 kCentre{300, 500};

// The point `radius` from the centre at `degrees` clockwise from straight up (y up).
engine::Vec2 at(float degrees, float radius = 100) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {kCentre.x + radius * std::sin(r), kCentre.y + radius * std::cos(r)};
}

// Grabs at `from` degrees and follows the finger round to `to` in `steps` equal steps.
CrankTracker circle(float from, float to, int steps, float radius = 100) {
    CrankTracker crank;
    crank.grab(kCentre, at(from, radius));
    for (int i = 1; i <= steps; ++i) crank.follow(at(from + (to - from) * i / steps, radius));
    return crank;
}

}  // namespace

TEST(CrankTracker, DirectionsAreClockwiseFromUp) {
    struct Case {
        engine::Vec2 offset;
        float degrees;
    } cases[] = {{{0, 10}, 0}, {{10, 10}, 45}, {{10, 0}, 90}, {{0, -10}, 180}, {{-10, 0}, 270}, {{-10, 10}, 315}, {{0, 0}, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(CrankTracker::clockwiseFromUp(c.offset), c.degrees, 1e-4) << c.offset.x << "," << c.offset.y;
}

// However many frames sample the same circle, the turn is the same: whole turns unwrap
// and nothing is lost where the angle wraps from 359 to 0.
TEST(CrankTracker, TheTurnDependsOnThePathNotOnTheFrames) {
    struct Case {
        float from, to;
        int steps;
        float turned;
    } cases[] = {
        {0, 360, 4, 360},       {0, 360, 36, 360},    {0, 360, 720, 360},  // one turn, coarse to fine
        {90, -270, 12, -360},   {10, 730, 30, 720},                         // anticlockwise; two turns
        {350, 370, 1, 20},      {10, -10, 1, -20},                          // across straight up
        {170, 190, 1, 20},      {80, 280, 2, 200},                          // across straight down
    };
    for (const Case& c : cases)
        EXPECT_NEAR(circle(c.from, c.to, c.steps).angle(), c.turned, 1e-2)
            << c.from << " to " << c.to << " in " << c.steps;
}

TEST(CrankTracker, EachStepReportsItsOwnTurn) {
    CrankTracker crank;
    crank.grab(kCentre, at(0));
    EXPECT_NEAR(crank.follow(at(30)), 30, 1e-3);
    EXPECT_NEAR(crank.follow(at(10)), -20, 1e-3);
    EXPECT_NEAR(crank.follow(at(10)), 0, 1e-3);  // a still finger turns nothing
    EXPECT_NEAR(crank.angle(), 10, 1e-3);
}

// Near the middle nothing turns, but the direction there is taken: stepping out again
// counts only from there.
TEST(CrankTracker, TheDeadZoneTurnsNothingButFollowsTheDirection) {
    CrankTracker crank;
    crank.grab(kCentre, at(0));
    EXPECT_EQ(crank.follow(at(90, 15)), 0);
    EXPECT_TRUE(crank.inDeadZone());
    EXPECT_EQ(crank.follow(at(180, 19.9f)), 0);
    EXPECT_NEAR(crank.follow(at(190)), 10, 1e-3);
    EXPECT_FALSE(crank.inDeadZone());
    EXPECT_NEAR(crank.angle(), 10, 1e-3);
    // Just outside the radius counts.
    CrankTracker edge = circle(0, 90, 9, crank.deadRadius + 0.01f);
    EXPECT_NEAR(edge.angle(), 90, 1e-2);
}

TEST(CrankTracker, TheTotalIsKeptAcrossGrabsAndNothingTurnsWhileLetGo) {
    CrankTracker crank = circle(0, 90, 9);
    crank.release();
    EXPECT_EQ(crank.follow(at(180)), 0);
    EXPECT_NEAR(crank.angle(), 90, 1e-2);
    // A new grab somewhere else starts from the finger's new place, not the old one.
    crank.grab({0, 0}, {0, -100});
    EXPECT_NEAR(crank.follow({100, 0}), -90, 1e-3);
    EXPECT_NEAR(crank.angle(), 0, 1e-2);
}

TEST(CrankTracker, TrackingFollowsWithoutTurning) {
    CrankTracker crank;
    crank.grab(kCentre, at(0));
    crank.track(at(170));
    EXPECT_NEAR(crank.follow(at(180)), 10, 1e-3);
    EXPECT_NEAR(crank.angle(), 10, 1e-3);
}
