/*
 * Checks dragging a physics body with a finger, from the screen point to the body's motion, and
 * two smaller helpers: the speed of a flick and a pull-back shot with its aim line. In a drag, a
 * camera ray meets the drag plane, that point becomes the target, and the physics steps then move
 * the grabbed body towards it until release. The pure calculations are checked with tables of
 * cases, while the drag itself runs in a small world with one ball. Time there is measured by the
 * physics clock, so that runs at different frame rates can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/gameplay/drag_body.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/hinge_joint.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

using namespace VelkKit::Base::GamePlay;
using engine::Vec3;

namespace {

// A camera at z = -10 looking along +z, and a ball hanging 1 unit under a hinge at the
// origin that turns about z, so the ball swings in the camera's view plane z = 0.
struct Pendulum {
    // The constructor fills the pointers below with objects made in this world, so they are of use
    // no longer than the Pendulum itself.
    engine::World world;
    engine::Camera* camera = nullptr;
    engine::Rigidbody* ball = nullptr;
    BodyDrag* drag = nullptr;

    explicit Pendulum(bool kinematic = false) {
        world.screen = {540, 960};
        engine::GameObject* cam = world.createObject("Main Camera");
        camera = cam->addComponent<engine::Camera>();
        cam->transform().setPosition({0, 0, -10});
        engine::GameObject* b = world.createObject("Ball");
        b->transform().setPosition({0, -1, 0});
        b->addComponent<engine::SphereCollider>()->setRadius(0.1f);
        ball = b->addComponent<engine::Rigidbody>();
        ball->setKinematic(kinematic);
        if (!kinematic) {
            auto* hinge = b->addComponent<engine::HingeJoint>();
            // The anchor is relative to the ball, whose centre is at (0, -1, 0), so this puts the
            // hinge at the world origin. A kinematic ball gets no hinge and can be moved off the
            // arc.
            hinge->setAnchor({0, 1, 0});
            hinge->setAxis({0, 0, 1});
        }
        drag = world.createObject("Drag")->addComponent<BodyDrag>();
        world.frame(1.0f / 60.0f);
    }
    void runFor(float seconds, float dt) {
        // Counts from the current physics time, as the constructor has already run a frame. The
        // small margin stops rounding from adding one more frame.
        const double end = world.time.fixedTime + seconds - 1e-6;
        while (world.time.fixedTime < end) world.frame(dt);
    }
};

}  // namespace

TEST(DragBody, APointOnThePlaneIsWhereTheCameraRayMeetsIt) {
    Pendulum p;
    struct Case {
        const char* what;
        DragPlane plane;
        bool meets;
        Vec3 at;
    };
    // The screen point used below is the middle of the 540 by 960 window, so its ray runs from (0,
    // 0, -10) straight along +z. It meets z = 2 whichever way the normal points, lies inside the
    // plane x = 0 and so has no single meeting point, and would have to run backwards to reach z =
    // -20.
    const Case cases[] = {
        {"facing the camera", {{0, 0, 2}, {0, 0, -1}}, true, {0, 0, 2}},
        {"the normal the other way", {{0, 0, 2}, {0, 0, 1}}, true, {0, 0, 2}},
        {"along the ray", {{0, 0, 0}, {1, 0, 0}}, false, {}},
        {"behind the camera", {{0, 0, -20}, {0, 0, -1}}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto point = pointOnPlane(*p.camera, {270, 480}, c.plane);
        ASSERT_EQ(point.has_value(), c.meets);
        if (!c.meets) continue;
        EXPECT_NEAR(point->x, c.at.x, 1e-3f);
        EXPECT_NEAR(point->y, c.at.y, 1e-3f);
        EXPECT_NEAR(point->z, c.at.z, 1e-3f);
    }
}

TEST(DragBody, TheDriveClosesTheGapInOneCatchUpTimeAndNoFaster) {
    struct Case {
        const char* what;
        Vec3 target;
        float step, catchUp, maxSpeed;
        Vec3 velocity;
    };
    // Speed is the gap over the catch-up time: 1 / 0.1 = 10. A catch-up time of 0 is raised to the
    // step, 1 / 0.02 = 50, so the body does not overshoot within a step. The gap (0, 3, 4) is 5
    // long and asks for 50; the cap of 10 keeps its direction, giving (0, 6, 8). With no gap the
    // result must be zero, not a division by zero.
    const Case cases[] = {
        {"catch-up time", {1, 0, 0}, 0.02f, 0.1f, 100, {10, 0, 0}},
        {"never quicker than a step", {1, 0, 0}, 0.02f, 0.0f, 100, {50, 0, 0}},
        {"speed capped", {0, 3, 4}, 0.02f, 0.1f, 10, {0, 6, 8}},
        {"already there", {0, 0, 0}, 0.02f, 0.1f, 10, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragSettings s;
        s.catchUpSeconds = c.catchUp;
        s.maxSpeed = c.maxSpeed;
        const Vec3 v = dragVelocity({}, c.target, c.step, s);
        EXPECT_NEAR(v.x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(v.y, c.velocity.y, 1e-3f);
        EXPECT_NEAR(v.z, c.velocity.z, 1e-3f);
    }
}

TEST(DragBody, AHingedBallFollowsTheFingerOnItsArcAtEveryFrameRate) {
    Vec3 reached[3];
    const float rates[] = {30, 60, 144};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rates[i]);
        Pendulum p;
        const float dt = 1.0f / rates[i];
        p.drag->grab(*p.ball, p.ball->position(), {{0, 0, 0}, {0, 0, -1}});
        p.drag->tetherTo({0, 0, 0}, 1.0f);
        // Sideways and up: further than the string reaches, so the ball stops on its arc.
        p.drag->setTarget({1.5f, 0.5f, 0});
        // The target itself is taken onto the string's reach, towards the finger.
        const Vec3 aim = p.drag->target();
        // The finger at (1.5, 0.5) is about 1.58 from the hinge, so the target is scaled back to
        // length 1, near (0.95, 0.32). The ratio of x to y stays 3, which shows the direction was
        // kept.
        EXPECT_NEAR(aim.length(), 1.0f, 1e-4f);
        EXPECT_NEAR(aim.x / aim.y, 3.0f, 1e-3f);
        // Stops on physics time rather than a frame count, so each rate gets about one second of
        // simulation.
        for (int f = 0; p.world.time.fixedTime < 1.0 - 1e-6; ++f) {
            p.world.frame(dt);
            // Never off its string, at any moment of the drag.
            ASSERT_NEAR(p.ball->position().length(), 1.0f, 0.025f) << "frame " << f;
        }
        reached[i] = p.ball->position();
        EXPECT_GT(reached[i].x, 0.8f) << "swung out towards the finger";
        EXPECT_GT(reached[i].y, -0.5f);
        EXPECT_NEAR(reached[i].z, 0.0f, 0.02f);
    }
    // The 30 frames a second run is the reference for the other two.
    for (int i = 1; i < 3; ++i) {
        EXPECT_NEAR(reached[i].x, reached[0].x, 0.02f);
        EXPECT_NEAR(reached[i].y, reached[0].y, 0.02f);
    }
}

TEST(DragBody, ABodyLetGoKeepsItsSpeedAndThenFallsFree) {
    Pendulum p;
    p.drag->grab(*p.ball, p.ball->position(), {{0, 0, 0}, {0, 0, -1}});
    // About 0.99 from the hinge, so the ball can nearly reach it without a tether.
    p.drag->setTarget({0.7f, -0.7f, 0});
    p.runFor(0.5f, 1.0f / 60.0f);
    EXPECT_TRUE(p.drag->holding());
    p.drag->release();
    EXPECT_FALSE(p.drag->holding());
    p.runFor(1.0f, 1.0f / 60.0f);
    // Swinging back through the bottom, not held where it was let go.
    EXPECT_LT(p.ball->position().x, 0.6f);
}

TEST(DragBody, TheGrabPointStaysUnderTheFingerAndAKinematicBodyIsMovedThroughTheStep) {
    Pendulum p(true);
    // Grabbed off-centre: the centre keeps its offset from the finger.
    p.drag->grab(*p.ball, {0.05f, -0.95f, 0}, {{0, 0, 0}, {0, 0, -1}});
    // The finger held a point 0.05 right of and above the centre, so taking it to (2.05, 0.05)
    // must bring the centre to (2, 0). Going through the screen point and back also checks that
    // the camera's two conversions agree.
    ASSERT_TRUE(p.drag->moveTo(*p.camera, p.camera->worldToScreenPoint({2.05f, 0.05f, 0}).xy()));
    p.runFor(0.1f, 1.0f / 60.0f);
    EXPECT_NEAR(p.ball->position().x, 2.0f, 0.02f);
    EXPECT_NEAR(p.ball->position().y, 0.0f, 0.02f);
    // A ray that misses the plane leaves the target where it was.
    p.drag->grab(*p.ball, p.ball->position(), {{0, 0, 0}, {1, 0, 0}});
    // The ray through the middle of the screen lies in the plane x = 0, so there is no point to
    // move to.
    EXPECT_FALSE(p.drag->moveTo(*p.camera, {270, 480}));
    EXPECT_NEAR(p.drag->target().x, 2.0f, 0.02f);
}

TEST(DragBody, AFlickIsTheFingersSpeedOverTheLastMoments) {
    FlickTracker f;
    // Shorter than the 0.1 s quick stretch below, so the slow samples before it must not lower the
    // result.
    f.windowSeconds = 0.09f;
    f.reset({0, 0, 0}, 0.0);
    EXPECT_EQ(f.velocity().length(), 0.0f) << "one sample has no speed";
    // Slowly, then quickly for the last tenth of a second.
    for (int i = 1; i <= 30; ++i) f.add({0.01f * static_cast<float>(i), 0, 0}, i / 60.0);
    // Moves 0.1 every 1/60 s, which is 6 units a second, against 0.6 in the slow part.
    for (int i = 1; i <= 6; ++i) f.add({0.3f + 0.1f * static_cast<float>(i), 0, 0}, 0.5 + i / 60.0);
    EXPECT_NEAR(f.velocity().x, 6.0f, 0.01f);
    // A finger held still for a while reads as still.
    for (int i = 1; i <= 12; ++i) f.add({0.9f, 0, 0}, 0.6 + i / 60.0);
    EXPECT_NEAR(f.velocity().x, 0.0f, 1e-4f);
}

TEST(PullBack, AimsFromTheFingerThroughTheBallAndGrowsWithThePull) {
    PullBackSettings s;
    s.deadZone = 20;
    s.maxPull = 200;
    struct Case {
        float pullBy;  // finger to the left of the ball by this much
        bool armed;
        float strength;
    };
    // Strength is the pull over maxPull, held at 1: 100 / 200 = 0.5, and 500 also gives 1 although
    // the reported pull stays 500. The shot arms only beyond the dead zone, so exactly 20 is not
    // enough, yet strength is already reported inside it.
    const Case cases[] = {
        {0, false, 0.0f},  {19, false, 0.095f}, {20, false, 0.1f}, {21, true, 0.105f},
        {100, true, 0.5f}, {200, true, 1.0f},   {500, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pullBy);
        const PullBack shot = pullBack({300, 400, 0}, {300 - c.pullBy, 400, 0}, s);
        EXPECT_EQ(shot.armed, c.armed);
        EXPECT_NEAR(shot.strength, c.strength, 1e-4f);
        EXPECT_NEAR(shot.pull, c.pullBy, 1e-3f);
        // With the finger on the ball there is no direction to check.
        if (c.pullBy > 0) {
            EXPECT_NEAR(shot.direction.x, 1.0f, 1e-5f) << "away from the finger";
        }
    }
}

TEST(PullBack, TheAimLineRunsFromTheBallToTheFingerUntilHidden) {
    engine::World world;
    auto* line = world.createObject("Aim")->addComponent<engine::LineRenderer>();
    // Starts disabled, so that the check below proves showAimLine switched it on.
    line->setEnabled(false);
    const PullBack shot = pullBack({0, 0, 0}, {-1, 0, 0}, {0.1f, 2});
    showAimLine(*line, {0, 0, 0}, {-1, 0, 0}, shot);
    EXPECT_TRUE(line->enabled());
    ASSERT_EQ(line->points.size(), 2u);
    EXPECT_EQ(line->points[1].x, -1.0f);
    hideAimLine(*line);
    EXPECT_FALSE(line->enabled());
}
