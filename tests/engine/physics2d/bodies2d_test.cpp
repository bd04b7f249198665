// Rigid bodies: gravity, forces, constraints, and keeping bodies and transforms in step.
#include <cmath>

#include "tests/engine/physics2d/fixture2d.h"

namespace calmbox_test {
namespace {

class Bodies2D : public World2DTest {};

// Box2D integrates velocity before position, so after n steps of h the fall is
// g h^2 n (n + 1) / 2: within g h t / 2 of the textbook g t^2 / 2.
float discreteFall(float g, float h, int n) {
    // With g = -9.81, h = 0.02 and n = 50 this gives about -5.003, where the textbook formula
    // gives -4.905.
    return g * h * h * n * (n + 1) * 0.5f;
}

TEST_F(Bodies2D, FallsUnderGravityByTheExpectedDistance) {
    struct Case {
        const char* name;
        Vec2 gravity;
        float gravityScale;
        int frames;
    };
    const Case cases[] = {
        {"default gravity, one second", {0, -9.81f}, 1, 50},
        {"double gravity scale", {0, -9.81f}, 2, 50},
        {"no gravity scale", {0, -9.81f}, 0, 50},
        {"custom gravity", {0, -2}, 1, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps one case's gravity and body out of the next.
        World w;
        w.system<Physics2D>().setGravity(c.gravity);
        GameObject* o = w.createObject("Body");
        o->transform().setPosition({0, 100, 3});
        auto* rb = o->addComponent<Rigidbody2D>();
        rb->setGravityScale(c.gravityScale);
        o->addComponent<CircleCollider2D>();
        for (int i = 0; i < c.frames; ++i) w.frame(kStep);

        float g = c.gravity.y * c.gravityScale;
        float expected = 100 + discreteFall(g, kStep, c.frames);
        EXPECT_NEAR(rb->position().y, expected, 1e-3f);
        EXPECT_NEAR(o->transform().position().y, expected, 1e-3f);
        EXPECT_FLOAT_EQ(o->transform().position().z, 3);  // the plane's depth is kept
        float t = c.frames * kStep;
        // The allowed gap is the one between stepped and continuous motion: at 9.81 and one
        // second, 9.81 * 0.02 * 1 / 2 = 0.098.
        EXPECT_NEAR(rb->position().y, 100 + 0.5f * g * t * t, std::fabs(g) * kStep * t * 0.5f + 1e-3f);
        // Speed needs no such allowance: n steps add g h each, which is exactly g t.
        EXPECT_NEAR(rb->velocity().y, g * t, 1e-3f);
    }
}

TEST_F(Bodies2D, StepLengthIsSettableAndALongFrameIsCapped) {
    GameObject* o = object("Body", {0, 0});
    auto* rb = o->addComponent<Rigidbody2D>();
    world.time.fixedDeltaTime = 0.01f;
    world.frame(0.02f);  // two steps of 0.01
    // Two steps fall by 9.81 * 0.0001 * 3 = 0.0029, where a single step of 0.02 would give 0.0039.
    EXPECT_NEAR(rb->position().y, discreteFall(-9.81f, 0.01f, 2), 1e-5f);

    // A ten-second stall runs only maximumDeltaTime worth of steps.
    World w2;
    GameObject* p = w2.createObject("Body");
    auto* rb2 = p->addComponent<Rigidbody2D>();
    w2.frame(10.0f);
    int steps = static_cast<int>(w2.time.maximumDeltaTime / w2.time.fixedDeltaTime);
    // The 0.02 here has to match the default fixedDeltaTime of w2, which this world leaves
    // unchanged.
    EXPECT_NEAR(rb2->position().y, discreteFall(-9.81f, 0.02f, steps), 1e-4f);
}

TEST_F(Bodies2D, ForcesAndImpulsesScaleWithMass) {
    physics().setGravity({0, 0});
    GameObject* a = ball("Light", {0, 0});
    GameObject* b = ball("Heavy", {10, 0});
    auto* light = a->getComponent<Rigidbody2D>();
    auto* heavy = b->getComponent<Rigidbody2D>();
    heavy->setMass(4);
    light->addForce({8, 0}, ForceMode2D::Impulse);
    heavy->addForce({8, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(light->velocity().x, 8, 1e-5f);  // an impulse acts at once
    // 8 / 4 = 2, while the light ball keeps its mass of 1 and gains the full 8.
    EXPECT_NEAR(heavy->velocity().x, 2, 1e-5f);

    // A force acts over the next step only.
    light->setVelocity({});
    light->addForce({50, 0});
    step();
    // A force is spread over the step: 50 * 0.02 = 1 for a mass of 1. The same value after the
    // next step shows the force was used up.
    EXPECT_NEAR(light->velocity().x, 50 * kStep, 1e-5f);
    step();
    EXPECT_NEAR(light->velocity().x, 50 * kStep, 1e-5f);
}

TEST_F(Bodies2D, DragSlowsAsBox2DDamping) {
    physics().setGravity({0, 0});
    auto* rb = ball("Body", {0, 0})->getComponent<Rigidbody2D>();
    rb->setDrag(2);
    rb->setVelocity({10, 0});
    step();
    // Damping divides the speed by 1 + h * drag: 10 / 1.04, about 9.615.
    EXPECT_NEAR(rb->velocity().x, 10 / (1 + kStep * 2), 1e-4f);
}

TEST_F(Bodies2D, FrozenAxesHold) {
    auto* rb = ball("Body", {1, 5})->getComponent<Rigidbody2D>();
    rb->setConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    rb->addForce({30, 0}, ForceMode2D::Impulse);
    rb->addTorque(20, ForceMode2D::Impulse);
    step(10);
    EXPECT_NEAR(rb->position().x, 1, 1e-5f);
    EXPECT_LT(rb->position().y, 5);  // still falls
    EXPECT_NEAR(rb->rotation(), 0, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 0, 1e-5f);

    // Replaces the earlier set and does not add to it, so x is free again. The ball is falling at
    // about 1.96 by now, and freezing y has to stop that motion as well, or y would drift in the
    // steps below.
    rb->setConstraints(RigidbodyConstraints2D::FreezePositionY);
    float y = rb->position().y;
    rb->addForce({30, 0}, ForceMode2D::Impulse);
    step(5);
    EXPECT_GT(rb->position().x, 1.5f);
    EXPECT_NEAR(rb->position().y, y, 1e-5f);
}

TEST_F(Bodies2D, SpinDrivesTheTransformRotation) {
    physics().setGravity({0, 0});
    GameObject* o = ball("Spinner", {0, 0});
    auto* rb = o->getComponent<Rigidbody2D>();
    // Without drag the spin stays constant, so 50 steps of 0.02 s turn the body by 90 degrees.
    rb->setAngularDrag(0);
    rb->setAngularVelocity(90);  // degrees per second
    step(50);
    EXPECT_NEAR(rb->rotation(), 90, 0.01f);
    EXPECT_NEAR(o->transform().eulerAngles().z, 90, 0.01f);
}

TEST_F(Bodies2D, MovingATransformTeleportsItsBody) {
    physics().setGravity({0, 0});
    GameObject* o = ball("Body", {0, 0});
    auto* rb = o->getComponent<Rigidbody2D>();
    rb->setVelocity({1, 0});
    o->transform().setPosition({5, 5, 0});
    o->transform().setEulerAngles({0, 0, 30});
    step();
    // The new pose reaches the body before the step runs, and the step then moves it on by 1 *
    // 0.02.
    EXPECT_NEAR(rb->position().x, 5 + kStep, 1e-4f);  // teleported, velocity kept
    EXPECT_NEAR(rb->position().y, 5, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 30, 1e-3f);
}

TEST_F(Bodies2D, KinematicChildFollowsItsMovingParent) {
    physics().setGravity({0, 0});
    GameObject* parent = object("Circle", {0, 0});
    GameObject* child = object("Knife", {0, 0}, parent);
    child->transform().setLocalPosition({2, 0, 0});
    auto* rb = child->addComponent<Rigidbody2D>();
    rb->setKinematic(true);
    child->addComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});
    step();

    for (int frame = 1; frame <= 10; ++frame) {
        // Only the parent's transform is set; it has no body of its own. The child's body has to
        // pick up its new pose through the hierarchy, including the swing caused by the parent's
        // turn.
        parent->transform().setPosition({frame * 0.5f, 1, 0});
        parent->transform().setEulerAngles({0, 0, frame * 9.0f});  // the parent turns
        step();
        Vec3 expected = child->transform().position();
        EXPECT_NEAR(rb->position().x, expected.x, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(rb->position().y, expected.y, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(rb->rotation(), frame * 9.0f, 1e-3f);
    }
    // The collider went along: queries find it where the transform says.
    Vec2 at = child->transform().position().xy();
    EXPECT_EQ(physics().overlapPoint(at), child->getComponent<Collider2D>());
    // Where the child began; a collider left behind would be found here.
    EXPECT_EQ(physics().overlapPoint({2, 0}), nullptr);
}

TEST_F(Bodies2D, MovePositionPushesWhatIsInTheWay) {
    physics().setGravity({0, 0});
    GameObject* pusher = object("Pusher", {0, 0});
    auto* rb = pusher->addComponent<Rigidbody2D>();
    rb->setKinematic(true);
    pusher->addComponent<BoxCollider2D>();
    auto* target = ball("Target", {1.6f, 0}, 0.5f)->getComponent<Rigidbody2D>();
    for (int i = 1; i <= 20; ++i) {
        // Moves on by 0.05 a step, so the body travels to its place with a speed and pushes, where
        // a plain jump would not.
        rb->movePosition({i * 0.05f, 0});
        step();
    }
    EXPECT_NEAR(rb->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 0, 1e-6f);  // the move's velocity lasts one step
    // The pusher's front ends near 1.5, so a ball of radius 0.5 has to give way to about 2.0; 1.9
    // allows for a little overlap.
    EXPECT_GT(target->position().x, 1.9f);
}

TEST_F(Bodies2D, ReparentingKeepsTheWorldPose) {
    physics().setGravity({0, 0});
    GameObject* o = ball("Ball", {3, 4});
    auto* rb = o->getComponent<Rigidbody2D>();
    rb->setVelocity({1, 0});
    step();
    Vec2 before = rb->position();
    GameObject* holder = object("Holder", {-2, 7});
    holder->transform().setEulerAngles({0, 0, 45});
    // Turn and scale make the ball's local pose differ from its world pose, so keeping the local
    // one by mistake would show.
    holder->transform().setLocalScale({2, 2, 1});
    o->setParent(holder);
    step();
    // The step after the reparenting still moves the ball by 1 * 0.02 in world space: the holder's
    // turn and scale do not touch its velocity.
    EXPECT_NEAR(rb->position().x, before.x + kStep, 1e-4f);
    EXPECT_NEAR(rb->position().y, before.y, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
    EXPECT_NEAR(o->transform().position().x, rb->position().x, 1e-4f);
}

TEST_F(Bodies2D, ABodyThatComesBackStartsAtRestWhereItsTransformIs) {
    GameObject* o = ball("Ball", {0, 0});
    auto* rb = o->getComponent<Rigidbody2D>();
    rb->setVelocity({3, 3});
    step();
    o->setActive(false);
    o->transform().setPosition({10, 10, 0});
    step(3);
    EXPECT_NEAR(o->transform().position().x, 10, 1e-6f);  // not simulated while inactive
    o->setActive(true);
    // Read before another step runs: activation itself puts the body where the transform was moved
    // in the meantime.
    EXPECT_NEAR(rb->position().x, 10, 1e-6f);
    EXPECT_NEAR(rb->velocity().x, 0, 1e-6f);
}

TEST_F(Bodies2D, KinematicIgnoresGravityAndBodiesFallAsleepOnTheFloor) {
    auto* k = ball("Kinematic", {-5, 5})->getComponent<Rigidbody2D>();
    k->setKinematic(true);
    // One unit high around -0.5, so its top is at 0 and a resting ball of radius 0.5 has its
    // centre at 0.5.
    wall("Floor", {0, -0.5f}, {20, 1});
    auto* rb = ball("Ball", {0, 1})->getComponent<Rigidbody2D>();
    // Four seconds, enough for the ball to land, settle and go to sleep.
    step(200);
    EXPECT_NEAR(k->position().y, 5, 1e-6f);
    EXPECT_TRUE(rb->isSleeping());
    EXPECT_NEAR(rb->position().y, 0.5f, 0.02f);
    rb->wakeUp();
    EXPECT_TRUE(rb->isAwake());
}

}  // namespace
}  // namespace calmbox_test
