// Rigid bodies: gravity, forces, drag, constraints, sleep, and bodies and transforms in step.
#include <cmath>

#include "tests/engine/physics3d/fixture3d.h"

namespace calmbox_test {
namespace {

class Bodies3D : public World3DTest {};

// Velocity first, then position: after n steps of h the fall is g h^2 n (n + 1) / 2.
float discreteFall(float g, float h, int n) {
    // With g = 9.81, h = 0.02 and n = 50 this gives 9.81 * 0.0004 * 1275 = 5.003, while the
    // continuous formula gives 4.905. That gap is far beyond the test's tolerance, so the exact
    // sum is needed.
    return g * h * h * n * (n + 1) * 0.5f;
}

TEST_F(Bodies3D, FallsUnderGravityByTheExpectedDistance) {
    struct Case {
        const char* name;
        Vec3 gravity;
        bool useGravity;
        int frames;
    };
    const Case cases[] = {
        {"default gravity, one second", {0, -9.81f, 0}, true, 50},
        {"gravity off", {0, -9.81f, 0}, false, 50},
        {"sideways gravity", {2, 0, 0}, true, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gravity differs per case and belongs to the world's physics system, so a new world keeps
        // the cases apart.
        World w;
        w.system<Physics3D>().setGravity(c.gravity);
        GameObject* o = w.createObject("Body");
        o->transform().setPosition({0, 100, 0});
        auto* rb = o->addComponent<Rigidbody>();
        rb->setUseGravity(c.useGravity);
        rb->setAngularDrag(0);
        o->addComponent<SphereCollider>();
        for (int i = 0; i < c.frames; ++i) w.frame(kStep);
        Vec3 g = c.useGravity ? c.gravity : Vec3{};
        // The fall is computed for a gravity of 1 and then scales the vector, so one formula
        // serves any direction. Sideways gravity of 2 over 25 frames moves the body 2 * 0.13 =
        // 0.26 along x.
        Vec3 expected = Vec3(0, 100, 0) + g * (discreteFall(1, kStep, c.frames));
        EXPECT_NEAR(o->transform().position().x, expected.x, 1e-3f);
        EXPECT_NEAR(o->transform().position().y, expected.y, 1e-3f);
        // The body and the transform are both checked, since the result of a step has to reach the
        // two of them.
        EXPECT_NEAR(rb->position().y, expected.y, 1e-3f);
        float t = c.frames * kStep;
        EXPECT_NEAR(rb->velocity().y, g.y * t, 1e-3f);
    }
}

TEST_F(Bodies3D, ForceModesChangeVelocityAsNamed) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step of a push of 10 on mass 2
    };
    // Force and Impulse are divided by the mass of 2, and Force and Acceleration are multiplied by
    // the step. A push of 10 therefore gives 0.1, 0.2, 5 and 10 in the order listed.
    const Case cases[] = {
        {ForceMode::Force, 10 / 2.0f * kStep},
        {ForceMode::Acceleration, 10 * kStep},
        {ForceMode::Impulse, 10 / 2.0f},
        {ForceMode::VelocityChange, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        World w;
        w.system<Physics3D>().setGravity({0, 0, 0});
        GameObject* o = w.createObject("Body");
        auto* rb = o->addComponent<Rigidbody>();
        rb->setMass(2);
        o->addComponent<SphereCollider>();
        w.frame(kStep);
        rb->addForce({10, 0, 0}, c.mode);
        w.frame(kStep);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f);
    }
}

TEST_F(Bodies3D, DragDividesVelocityEachStep) {
    physics().setGravity({0, 0, 0});
    auto* rb = ball("Body", {0, 0, 0})->getComponent<Rigidbody>();
    rb->setDrag(2);
    rb->setVelocity({10, 0, 0});
    step();
    // Dividing by 1.04 gives 9.615. Multiplying by 1 - 0.04 would give 9.6, and the tolerance of
    // 0.001 is tight enough to tell the two rules apart.
    EXPECT_NEAR(rb->velocity().x, 10 / (1 + 2 * kStep), 1e-3f);
}

TEST_F(Bodies3D, FrozenAxesHold) {
    physics().setGravity({0, 0, 0});
    auto* rb = ball("Body", {1, 2, 3})->getComponent<Rigidbody>();
    rb->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    step();
    // Ten steps are 0.2 s: x moves by about 0.2 to 1.2, while the push of 5 along y would lift the
    // body by 1 if that axis were not frozen. The torque tests the frozen rotation the same way.
    rb->addForce({1, 5, 0}, ForceMode::VelocityChange);
    rb->addTorque({0, 3, 0}, ForceMode::Impulse);
    step(10);
    EXPECT_NEAR(rb->position().y, 2, 1e-5f);
    EXPECT_GT(rb->position().x, 1.1f);
    EXPECT_TRUE(rb->rotation() == Quat::identity());
}

TEST_F(Bodies3D, KinematicChildFollowsItsMovingParent) {
    GameObject* parent = object("Carrier", {0, 0, 0});
    GameObject* child = object("Rider", {0, 0, 0}, parent);
    child->transform().setLocalPosition({2, 0, 0});
    child->addComponent<Rigidbody>()->setKinematic(true);
    child->addComponent<BoxCollider>();
    step();
    // The parent is moved and turned through its transform, up to 90 degrees at frame 10. The
    // child's body must match after every single step, so lagging one frame behind would fail.
    for (int frame = 1; frame <= 10; ++frame) {
        parent->transform().setPosition({0, frame * 0.3f, frame * 0.1f});
        parent->transform().setEulerAngles({0, frame * 9.0f, 0});
        step();
        auto* rb = child->getComponent<Rigidbody>();
        Vec3 expected = child->transform().position();
        EXPECT_TRUE(rb->position() == expected) << "frame " << frame;
        EXPECT_TRUE(rb->rotation() == child->transform().rotation());
    }
    // The collider went along: a ray finds it where the transform says.
    Vec3 at = child->transform().position();
    // The ray starts 5 above the child and looks for the collider itself, which could have stayed
    // behind even if the body reported the right position.
    RaycastHit hit = physics().raycast(Ray(at + Vec3(0, 5, 0), Vec3::down()));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject(), child);
    // The parent turns about y alone, so the box's top stays level, half a unit above its centre.
    EXPECT_NEAR(hit.point.y, at.y + 0.5f, 1e-3f);
}

TEST_F(Bodies3D, MovePositionPushesWhatIsInTheWay) {
    physics().setGravity({0, 0, 0});
    GameObject* pusher = object("Pusher", {0, 0, 0});
    auto* rb = pusher->addComponent<Rigidbody>();
    rb->setKinematic(true);
    pusher->addComponent<BoxCollider>();
    auto* target = ball("Target", {1.6f, 0, 0})->getComponent<Rigidbody>();
    // Each target is 0.05 further on and gets its own step, so the pusher travels at 0.05 / 0.02 =
    // 2.5 units per second and hands motion to what it meets. It ends at x = 1.0.
    for (int i = 1; i <= 20; ++i) {
        rb->movePosition({i * 0.05f, 0, 0});
        step();
    }
    EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-4f);
    EXPECT_GT(target->position().x, 1.9f);
    EXPECT_GT(target->velocity().x, 0.5f);
}

TEST_F(Bodies3D, ReparentingKeepsTheWorldPose) {
    physics().setGravity({0, 0, 0});
    GameObject* o = ball("Ball", {3, 4, 5});
    auto* rb = o->getComponent<Rigidbody>();
    rb->setVelocity({1, 0, 0});
    step();
    Vec3 before = rb->position();
    GameObject* holder = object("Holder", {-2, 7, 1});
    holder->transform().setEulerAngles({10, 45, 0});
    holder->transform().setLocalScale({2, 2, 2});
    // The holder is moved, turned and doubled in scale, so the ball's local pose has to change for
    // its world pose to stay put.
    o->setParent(holder);
    step();
    // The one step after the change adds velocity 1 times 0.02 s, so that is the only shift
    // allowed. It also shows that the body was not stopped by the new parent.
    EXPECT_NEAR(rb->position().x, before.x + kStep, 1e-3f);
    EXPECT_NEAR(rb->position().y, before.y, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-3f);
}

TEST_F(Bodies3D, CentreOfMassComesFromTheColliders) {
    physics().setGravity({0, 0, 0});
    GameObject* o = object("Dumbbell", {0, 0, 0});
    auto* rb = o->addComponent<Rigidbody>();
    GameObject* big = object("Big", {2, 0, 0}, o);
    // Both spheres hang on child objects without bodies, so they attach to the parent's body and
    // share its mass by volume: radius 1 against 0.5 gives 8 to 1.
    big->addComponent<SphereCollider>()->setRadius(1);
    GameObject* small = object("Small", {-2, 0, 0}, o);
    small->addComponent<SphereCollider>()->setRadius(0.5f);
    step();
    // Volumes 8:1, so the centre sits 8/9 of the way toward the big end.
    float expected = (8 * 2.0f + 1 * -2.0f) / 9;
    // The weighted centre is (16 - 2) / 9, about 1.556, away from the pivot at 0.
    EXPECT_NEAR(rb->worldCenterOfMass().x, expected, 1e-3f);
    EXPECT_NEAR(o->transform().position().x, 0, 1e-5f);  // the object's pivot does not move
    EXPECT_EQ(rb->attachedColliderCount(), 2);
    // Spinning about its centre keeps that centre still.
    rb->setAngularVelocity({0, 2, 0});
    // 20 steps at 2 radians per second turn the body by about 0.8 radians. The pivot lies 1.556
    // from the centre of mass, so it swings well out along z while the centre stays.
    step(20);
    EXPECT_NEAR(rb->worldCenterOfMass().x, expected, 1e-3f);
    EXPECT_GT(std::fabs(o->transform().position().z), 0.1f);
}

TEST_F(Bodies3D, BodiesSleepOnTheGroundAndWakeWhenPushed) {
    ground();
    auto* rb = ball("Ball", {0, 0.5f, 0})->getComponent<Rigidbody>();
    // 200 steps are 4 seconds, which leaves the ball time to settle and fall asleep.
    step(200);
    EXPECT_TRUE(rb->isSleeping());
    EXPECT_NEAR(rb->position().y, 0.5f, 0.02f);
    rb->addForce({2, 0, 0}, ForceMode::VelocityChange);
    // The push itself must wake the body, since no step has run yet; a sleeping body would
    // otherwise ignore its new velocity.
    EXPECT_FALSE(rb->isSleeping());
    step(5);
    EXPECT_GT(rb->position().x, 0.1f);
}

TEST_F(Bodies3D, ABodyThatComesBackStartsAtRestWhereItsTransformIs) {
    GameObject* o = ball("Ball", {0, 0, 0});
    auto* rb = o->getComponent<Rigidbody>();
    rb->setVelocity({3, 3, 3});
    step();
    o->setActive(false);
    // The transform moves while the object is inactive, so the body has to read its place anew on
    // return instead of resuming from where it was.
    o->transform().setPosition({10, 10, 10});
    step(3);
    o->setActive(true);
    // Position and velocity are checked before any step, so the reset belongs to the activation
    // itself. After the step x alone is compared, because gravity is on and y starts to fall.
    EXPECT_TRUE(rb->position() == Vec3(10, 10, 10));
    EXPECT_TRUE(rb->velocity() == Vec3());
    step();
    EXPECT_NEAR(rb->position().x, 10, 1e-4f);
}

TEST_F(Bodies3D, TeleportingThroughTheTransformKeepsTheVelocity) {
    physics().setGravity({0, 0, 0});
    GameObject* o = ball("Ball", {0, 0, 0});
    auto* rb = o->getComponent<Rigidbody>();
    rb->setVelocity({1, 0, 0});
    step();
    // Unlike deactivation, a transform change on a live body keeps its motion: the next step
    // starts from 5 and adds 1 * 0.02.
    o->transform().setPosition({5, 5, 5});
    step();
    EXPECT_NEAR(rb->position().x, 5 + kStep, 1e-4f);
    // In the other direction, setting the body's position reaches the transform immediately, with
    // no step between.
    rb->setPosition({-1, 0, 0});
    EXPECT_TRUE(o->transform().position() == Vec3(-1, 0, 0));
    EXPECT_NEAR(rb->position().x, -1, 1e-5f);
}

}  // namespace
}  // namespace calmbox_test
