// Hinge and fixed joints: pinned rotation, motor, limits, and bodies coming and going.
#include <cmath>

#include "tests/engine/physics3d/fixture3d.h"

namespace calmbox_test {
namespace {

class Joints3D : public World3DTest {
protected:
    // A door 2 wide hinged to the world along its left edge (the y axis through the origin).
    GameObject* door(HingeJoint** joint) {
        GameObject* o = object("Door", {1, 0, 0});
        o->addComponent<Rigidbody>()->setAngularDrag(0);
        o->addComponent<BoxCollider>()->setSize({2, 2, 0.1f});
        *joint = o->addComponent<HingeJoint>();
        (*joint)->setAnchor({-1, 0, 0});
        (*joint)->setAxis({0, 1, 0});
        return o;
    }
};

TEST_F(Joints3D, HingeKeepsTheAnchorOnItsAxis) {
    physics().setGravity({0, 0, 0});
    HingeJoint* joint;
    GameObject* o = door(&joint);
    step();
    EXPECT_TRUE(joint->isConnected());
    o->getComponent<Rigidbody>()->addForceAtPosition({0, 0, 1}, {2, 0, 0}, ForceMode::Impulse);
    step(30);
    Vec3 anchor = o->transform().transformPoint({-1, 0, 0});
    EXPECT_NEAR(anchor.x, 0, 0.02f);
    EXPECT_NEAR(anchor.z, 0, 0.02f);
    EXPECT_GT(std::fabs(joint->angle()), 20);
    EXPECT_NEAR(o->transform().position().y, 0, 0.01f);  // turns only about the axis
}

TEST_F(Joints3D, MotorTurnsAtItsTargetVelocity) {
    physics().setGravity({0, 0, 0});
    HingeJoint* joint;
    GameObject* o = door(&joint);
    joint->setUseMotor(true);
    joint->setMotor({90, 100});
    step(50);
    EXPECT_NEAR(joint->velocity(), 90, 1);
    EXPECT_NEAR(joint->angle(), 90, 5);
    // Positive about +y turns +z toward +x: the door's free edge swings toward -z.
    EXPECT_LT(o->transform().transformPoint({1, 0, 0}).z, -1.5f);
}

TEST_F(Joints3D, LimitsHoldTheSwing) {
    physics().setGravity({0, 0, 0});
    HingeJoint* joint;
    door(&joint);
    joint->setUseLimits(true);
    joint->setLimits({-10, 30});
    joint->setUseMotor(true);
    joint->setMotor({120, 100});
    step(60);
    EXPECT_NEAR(joint->angle(), 30, 2);
}

TEST_F(Joints3D, RebuildingABodyKeepsItsHingeAngle) {
    physics().setGravity({0, 0, 0});
    HingeJoint* joint;
    GameObject* o = door(&joint);
    joint->setUseLimits(true);
    joint->setLimits({-10, 40});
    joint->setUseMotor(true);
    joint->setMotor({120, 100});
    step(40);
    ASSERT_NEAR(joint->angle(), 40, 2);
    // New mass and a new part move the centre of mass; the hinge stays where it was made.
    o->getComponent<Rigidbody>()->setMass(3);
    GameObject* handle = object("Handle", o->transform().transformPoint({0.8f, 0, 0.2f}), o);
    handle->addComponent<SphereCollider>()->setRadius(0.1f);
    step(20);
    EXPECT_NEAR(joint->angle(), 40, 2);
    // Still 40 degrees from where it started, not 40 past where it was rebuilt.
    Vec3 edge = o->transform().transformPoint({1, 0, 0});
    EXPECT_NEAR(edge.x, 2 * std::cos(40 * kDeg2Rad), 0.08f);
    EXPECT_NEAR(edge.z, -2 * std::sin(40 * kDeg2Rad), 0.08f);
    Vec3 anchor = o->transform().transformPoint({-1, 0, 0});
    EXPECT_NEAR(anchor.x, 0, 0.02f);
    EXPECT_NEAR(anchor.z, 0, 0.02f);
}

TEST_F(Joints3D, FixedJointHoldsTwoBodiesTogether) {
    GameObject* a = ball("A", {0, 5, 0});
    GameObject* b = ball("B", {1.5f, 5, 0});
    auto* fixed = b->addComponent<FixedJoint>();
    fixed->setConnectedBody(a->getComponent<Rigidbody>());
    a->getComponent<Rigidbody>()->setKinematic(true);
    step(50);
    EXPECT_TRUE(fixed->isConnected());
    EXPECT_NEAR(b->transform().position().y, 5, 0.05f);  // held up against gravity
    a->setActive(false);
    EXPECT_FALSE(fixed->isConnected());
    step(10);
    EXPECT_LT(b->transform().position().y, 4.8f);  // free now, falling
    world.destroy(a);
    step(3);
    EXPECT_FALSE(fixed->isConnected());
}

}  // namespace
}  // namespace calmbox_test
