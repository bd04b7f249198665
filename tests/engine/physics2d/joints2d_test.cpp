// Hinge joints: pinned rotation, motor, limits, and bodies coming and going.
#include <cmath>

#include "tests/engine/physics2d/fixture2d.h"

namespace calmbox_test {
namespace {

class Joints2D : public World2DTest {
protected:
    // A bar of 2 x 0.2 centred at (1, 0), hinged to the world at the origin.
    GameObject* bar(HingeJoint2D** joint) {
        // The anchor is in the bar's own space, so centre (1, 0) plus (-1, 0) puts the hinge at
        // the world origin, on the bar's left end.
        GameObject* o = object("Bar", {1, 0});
        o->addComponent<Rigidbody2D>()->setAngularDrag(0);
        o->addComponent<BoxCollider2D>()->setSize({2, 0.2f});
        *joint = o->addComponent<HingeJoint2D>();
        (*joint)->setAnchor({-1, 0});
        return o;
    }
};

TEST_F(Joints2D, HingeKeepsTheAnchorPinned) {
    HingeJoint2D* joint;
    GameObject* o = bar(&joint);
    step(60);
    EXPECT_TRUE(joint->isConnected());
    // The local anchor point mapped to the world shows how far the hinge has drifted; it stays at
    // the origin while the bar turns around it.
    Vec3 anchor = o->transform().transformPoint({-1, 0, 0});
    EXPECT_NEAR(anchor.x, 0, 0.01f);
    EXPECT_NEAR(anchor.y, 0, 0.01f);
    EXPECT_LT(joint->jointAngle(), -30);  // swung down under gravity
}

TEST_F(Joints2D, MotorTurnsAtItsSpeed) {
    physics().setGravity({0, 0});
    HingeJoint2D* joint;
    bar(&joint);
    joint->setUseMotor(true);
    joint->setMotor({90, 1000});
    // 50 steps of 0.02 s make one second, so 90 degrees per second should give 90 degrees. The
    // margin of 3 leaves room for the start from rest.
    step(50);
    EXPECT_NEAR(joint->jointSpeed(), 90, 0.5f);
    EXPECT_NEAR(joint->jointAngle(), 90, 3);
}

TEST_F(Joints2D, LimitsHoldTheSwing) {
    HingeJoint2D* joint;
    bar(&joint);
    joint->setUseLimits(true);
    joint->setLimits({-30, 10});
    // The minimum is taken after every frame because an overshoot past -30 could spring back
    // before the final check. Gravity swings the bar toward negative angles, so the upper limit of
    // 10 is not reached.
    float lowest = 0;
    for (int i = 0; i < 100; ++i) {
        step();
        lowest = std::min(lowest, joint->jointAngle());
    }
    EXPECT_GT(lowest, -31);
    EXPECT_NEAR(joint->jointAngle(), -30, 1);
}

TEST_F(Joints2D, JointBetweenBodiesSurvivesTheirComingAndGoing) {
    physics().setGravity({0, 0});
    GameObject* base = object("Base", {0, 0});
    base->addComponent<Rigidbody2D>()->setKinematic(true);
    base->addComponent<CircleCollider2D>();
    HingeJoint2D* joint;
    GameObject* o = bar(&joint);
    joint->setConnectedBody(base->getComponent<Rigidbody2D>());
    step();
    EXPECT_TRUE(joint->isConnected());
    base->setActive(false);
    // The connection must drop at once, with no step between. Coming back is checked after one
    // step.
    EXPECT_FALSE(joint->isConnected());
    step(3);
    base->setActive(true);
    step();
    EXPECT_TRUE(joint->isConnected());
    // Moving the base carries the bar along.
    base->getComponent<Rigidbody2D>()->setVelocity({1, 0});
    step(50);
    // The base sits at the origin, where the hinge is, so the anchor end must stay on the base's
    // centre as it travels one unit in 50 steps.
    EXPECT_NEAR(o->transform().transformPoint({-1, 0, 0}).x, base->transform().position().x, 0.02f);
    world.destroy(base);
    step(3);
    EXPECT_FALSE(joint->isConnected());
}

}  // namespace
}  // namespace calmbox_test
