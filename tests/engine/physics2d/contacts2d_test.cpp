// Collision and trigger callbacks: order, data, and scene changes made inside them.
#include <cmath>

#include "tests/engine/physics2d/fixture2d.h"

namespace calmbox_test {
namespace {

class Contacts2D : public World2DTest {};

// The kinds in a log, with runs of "stay" collapsed: {"tenter", "tstay", "texit"}.
std::vector<std::string> shape(const std::vector<std::string>& log) {
    // Only neighbouring stays are merged. Two enters in a row stay two entries, so a doubled
    // report still fails a comparison with the expected list.
    std::vector<std::string> out;
    for (const auto& l : log) {
        // A log line is the kind, a space and the other object's name, as in "tenter Ball"; the
        // text before the first space is the kind.
        std::string kind = l.substr(0, l.find(' '));
        if (out.empty() || out.back() != kind || kind.find("stay") == std::string::npos) out.push_back(kind);
    }
    return out;
}

TEST_F(Contacts2D, TriggerReportsEnterThenStayThenExitOnBothSides) {
    physics().setGravity({0, 0});
    GameObject* zone = wall("Zone", {0, 0}, {1, 1});
    zone->getComponent<Collider2D>()->setTrigger(true);
    auto* zoneLog = zone->addComponent<Recorder2D>();
    GameObject* b = ball("Ball", {-3, 0}, 0.25f);
    auto* ballLog = b->addComponent<Recorder2D>();
    b->getComponent<Rigidbody2D>()->setVelocity({5, 0});  // 0.1 per step

    std::vector<size_t> sizeAfterStep;
    for (int i = 0; i < 60; ++i) {
        step();
        // The sizes are kept so the test can see how far the log grew in each step, not just its
        // final length.
        sizeAfterStep.push_back(zoneLog->log.size());
    }
    const std::vector<std::string> expected{"tenter", "tstay", "texit"};
    EXPECT_EQ(shape(zoneLog->log), expected);
    EXPECT_EQ(shape(ballLog->log), expected);
    EXPECT_EQ(zoneLog->log.front(), "tenter Ball");
    EXPECT_EQ(ballLog->log.front(), "tenter Zone");
    // One report per step while inside: the ball overlaps for (1 + 0.5) / 0.1 steps.
    EXPECT_NEAR(zoneLog->count("tstay"), 14, 1);
    // At most one new line per step, so an enter and the first stay never arrive together.
    for (size_t i = 1; i < sizeAfterStep.size(); ++i) EXPECT_LE(sizeAfterStep[i] - sizeAfterStep[i - 1], 1u);
    // Triggers do not push.
    EXPECT_NEAR(b->getComponent<Rigidbody2D>()->velocity().x, 5, 1e-4f);
    // A trigger uses its own callbacks; the collision ones stay silent.
    EXPECT_EQ(zoneLog->count("enter"), 0);
}

TEST_F(Contacts2D, BallBouncesOffABouncyFloor) {
    // Rebound height goes with the square of the bounce: 0.8 gives 0.64 of the drop, hence the
    // range 0.55 to 0.7 in that row.
    struct Case {
        const char* name;
        float ballBounce, floorBounce;
        float minRatio, maxRatio;  // rebound height over drop height
    };
    const Case cases[] = {
        {"both bouncy", 1, 1, 0.9f, 1.05f},
        {"bouncy floor only (the larger wins)", 0, 0.8f, 0.55f, 0.7f},
        {"neither", 0, 0, 0, 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        GameObject* floor = w.createObject("Floor");
        floor->transform().setPosition({0, -0.5f, 0});
        auto* fc = floor->addComponent<BoxCollider2D>();
        fc->setSize({10, 1});
        fc->setMaterial(PhysicsMaterial2D{0.4f, c.floorBounce});
        GameObject* b = w.createObject("Ball");
        b->transform().setPosition({0, 5.5f, 0});
        auto* rb = b->addComponent<Rigidbody2D>();
        rb->setAngularDrag(0);
        b->addComponent<CircleCollider2D>()->setMaterial(PhysicsMaterial2D{0.4f, c.ballBounce});
        bool bounced = false;
        // Height of the ball's lowest point over the floor, whose top is at 0.
        float apex = 0;
        for (int i = 0; i < 250; ++i) {
            w.frame(kStep);
            // Waits for a clear upward speed, so small jitter at landing is not taken for a
            // bounce.
            if (!bounced && rb->velocity().y > 0.1f) bounced = true;
            if (bounced && rb->velocity().y >= 0) apex = std::max(apex, rb->position().y - 0.5f);
            // The first fall after the bounce means the top has been passed; later bounces would
            // not tell more. A ball that never bounces runs through the loop and leaves apex at 0.
            if (bounced && rb->velocity().y < 0) break;
        }
        // The drop height: the centre starts at 5.5 and touches at 0.5.
        float ratio = apex / 5.0f;
        EXPECT_GE(ratio, c.minRatio);
        EXPECT_LE(ratio, c.maxRatio);
    }
}

TEST_F(Contacts2D, CollisionCarriesNormalImpactSpeedAndBodiesFromEachSide) {
    GameObject* floor = wall("Floor", {0, -0.5f}, {10, 1});
    auto* floorLog = floor->addComponent<Recorder2D>();
    GameObject* b = ball("Ball", {0, 5.5f});
    auto* ballLog = b->addComponent<Recorder2D>();
    auto* rb = b->getComponent<Rigidbody2D>();
    // Stops at the first report, so the front entries are the landing itself. The fall takes about
    // 50 steps; 100 is the limit should nothing be reported.
    for (int i = 0; i < 100 && ballLog->collisions.empty(); ++i) step();
    ASSERT_FALSE(ballLog->collisions.empty());
    ASSERT_FALSE(floorLog->collisions.empty());

    const Collision2D& seenByBall = ballLog->collisions.front();
    // Speed after falling 5 units, about 9.9. The tolerance of 0.4 covers the stepping, since
    // gravity adds about 0.2 per step.
    float impact = std::sqrt(2 * 9.81f * 5.0f);
    EXPECT_EQ(ballLog->log.front(), "enter Floor");
    // collider is the other party and otherCollider the listener's own, and the two rigidbody
    // fields follow the same rule.
    EXPECT_EQ(seenByBall.collider.get(), floor->getComponent<Collider2D>());
    EXPECT_EQ(seenByBall.otherCollider.get(), b->getComponent<Collider2D>());
    EXPECT_FALSE(seenByBall.rigidbody);  // the floor is static
    EXPECT_EQ(seenByBall.otherRigidbody.get(), rb);
    // The other's velocity minus the listener's own: 0 - (-9.9) is positive for the ball, and the
    // floor gets the opposite sign.
    EXPECT_NEAR(seenByBall.relativeVelocity.y, impact, 0.4f);  // the floor rushing up at the ball
    ASSERT_GE(seenByBall.contactCount(), 1);
    EXPECT_NEAR(seenByBall.contacts[0].normal.x, 0, 1e-4f);
    EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1, 1e-4f);  // from the floor toward the ball
    EXPECT_NEAR(seenByBall.contacts[0].point.y, 0, 0.1f);

    // The same contact told from the floor's side: the bodies trade places, and velocity and
    // normal change sign.
    const Collision2D& seenByFloor = floorLog->collisions.front();
    EXPECT_EQ(floorLog->log.front(), "enter Ball");
    EXPECT_EQ(seenByFloor.rigidbody.get(), rb);
    EXPECT_NEAR(seenByFloor.relativeVelocity.y, -impact, 0.4f);
    EXPECT_NEAR(seenByFloor.contacts[0].normal.y, -1, 1e-4f);
}

TEST_F(Contacts2D, RestingContactStaysQuietWhenAsleepAndExitsWhenLifted) {
    wall("Floor", {0, -0.5f}, {10, 1});
    GameObject* b = ball("Ball", {0, 0.5f});
    auto* log = b->addComponent<Recorder2D>();
    // Four seconds, enough for the ball to fall asleep on the floor.
    step(200);
    EXPECT_TRUE(b->getComponent<Rigidbody2D>()->isSleeping());
    size_t quiet = log->log.size();
    step(10);
    EXPECT_EQ(log->log.size(), quiet);  // asleep: no stays
    // Moves a sleeping body away; the contact has to be ended even though the body was at rest.
    b->getComponent<Rigidbody2D>()->setPosition({0, 5});
    step();
    // The number of stays depends on when the ball fell asleep, so the log is compared with runs
    // of stays collapsed.
    EXPECT_EQ(shape(log->log), (std::vector<std::string>{"enter", "stay", "exit"}));
}

TEST_F(Contacts2D, ListenersOnTheRigidbodyObjectHearChildColliders) {
    wall("Floor", {0, -0.5f}, {10, 1});
    GameObject* body = object("Body", {0, 3});
    // The rigidbody sits on the parent and the collider on the child, so one contact has to reach
    // the recorders on both objects.
    body->addComponent<Rigidbody2D>();
    auto* parentLog = body->addComponent<Recorder2D>();
    GameObject* part = object("Part", {0, 3}, body);
    part->addComponent<BoxCollider2D>();
    auto* partLog = part->addComponent<Recorder2D>();
    // 1.2 s; the fall of 2.5 units takes about 0.7 s.
    step(60);
    EXPECT_EQ(parentLog->count("enter"), 1);
    EXPECT_EQ(partLog->count("enter"), 1);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.05f);  // the child's box holds the body up
}

TEST_F(Contacts2D, CallbacksMayChangeTheSceneSafely) {
    struct Case {
        const char* name;
        // The action runs inside the enter callback while the step's contacts are being reported.
        // The check runs after the 100 frames.
        std::function<void(World&, GameObject& self, GameObject& other, GameObject& holder)> action;
        // The ball comes as a pointer taken from a Ref, which is null once the ball has been
        // destroyed.
        std::function<void(World2DTest&, GameObject* ball, Recorder2D& floorLog, GameObject& holder)> check;
    };
    const Case cases[] = {
        {"destroy itself", [](World& w, GameObject& self, GameObject&, GameObject&) { w.destroy(&self); },
         [](World2DTest&, GameObject* b, Recorder2D& floorLog, GameObject&) {
             EXPECT_EQ(b, nullptr);
             EXPECT_EQ(floorLog.count("enter"), 1);
             EXPECT_EQ(floorLog.count("exit"), 0);  // its partner is gone
         }},
        {"destroy the other",
         [](World& w, GameObject&, GameObject& other, GameObject&) { w.destroy(&other); },
         [](World2DTest&, GameObject* b, Recorder2D&, GameObject&) {
             ASSERT_NE(b, nullptr);
             EXPECT_LT(b->transform().position().y, -2);  // nothing holds it up any more
         }},
        {"deactivate itself",
         [](World&, GameObject& self, GameObject&, GameObject&) { self.setActive(false); },
         [](World2DTest&, GameObject* b, Recorder2D& floorLog, GameObject&) {
             ASSERT_NE(b, nullptr);
             EXPECT_FALSE(b->activeInHierarchy());
             // A deactivated ball still exists, so the floor hears the exit, unlike when the ball
             // is destroyed.
             EXPECT_EQ(floorLog.count("exit"), 1);
         }},
        {"disable its collider",
         [](World&, GameObject& self, GameObject&, GameObject&) {
             self.getComponent<Collider2D>()->setEnabled(false);
         },
         [](World2DTest&, GameObject* b, Recorder2D& floorLog, GameObject&) {
             ASSERT_NE(b, nullptr);
             // The collider is gone but the body still simulates, so it falls through the floor.
             EXPECT_LT(b->transform().position().y, -2);
             EXPECT_EQ(floorLog.count("exit"), 1);
         }},
        {"stick to a moving holder",
         [](World&, GameObject& self, GameObject&, GameObject& holder) {
             auto* rb = self.getComponent<Rigidbody2D>();
             // Made kinematic and stopped before it gets a parent, so neither gravity nor leftover
             // speed works against the holder that carries it.
             rb->setKinematic(true);
             rb->setVelocity({});
             self.setParent(&holder);
         },
         [](World2DTest&, GameObject* b, Recorder2D&, GameObject& holder) {
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->parent(), &holder);
             Vec3 p = b->transform().position();
             EXPECT_NEAR(b->getComponent<Rigidbody2D>()->position().x, p.x, 1e-4f);
             // The ball lands after about 27 steps, when the holder is near 1.35. The holder ends
             // at 99 * 0.05 = 4.95, so the ball has been carried by about 3.6.
             EXPECT_GT(p.x, 2.5f);  // carried along by the holder
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        GameObject* floor = w.createObject("Floor");
        floor->transform().setPosition({0, -0.5f, 0});
        floor->addComponent<BoxCollider2D>()->setSize({10, 1});
        auto* floorLog = floor->addComponent<Recorder2D>();
        GameObject* holder = w.createObject("Holder");
        GameObject* b = w.createObject("Ball");
        b->transform().setPosition({0, 2, 0});
        b->addComponent<Rigidbody2D>();
        b->addComponent<CircleCollider2D>();
        auto* ballLog = b->addComponent<Recorder2D>();
        // Taken before the frames run; b itself may dangle after an action that destroys the ball.
        Ref<GameObject> ballRef = b->ref();
        bool done = false;
        ballLog->hook = [&](const std::string& kind, GameObject& other) {
            if (kind != "enter" || done) return;
            // Set before the action, so that an enter brought about by the action itself cannot
            // start it again.
            done = true;
            c.action(w, *b, other, *holder);
        };
        for (int i = 0; i < 100; ++i) {
            // Moves in each case, though it matters only to the ball that sticks to it.
            holder->transform().setPosition({i * 0.05f, 0, 0});
            w.frame(kStep);
        }
        EXPECT_TRUE(done);
        c.check(*this, ballRef.get(), *floorLog, *holder);
    }
}

// Hears enters and exits only, as most game components do.
class KnockCounter2D : public Component, public CollisionListener2D {
public:
    int enters = 0, exits = 0;
    void onCollisionEnter2D(const Collision2D&) override { ++enters; }
    void onCollisionExit2D(const Collision2D&) override { ++exits; }
};

TEST_F(Contacts2D, ListenersHearWhatTheyOverrideAndJoinOrLeaveMidContact) {
    // Wide enough that the rolling ball does not reach an edge during the test.
    wall("Floor", {0, -0.5f}, {50, 1});
    GameObject* b = ball("Ball", {0, 0.5f});
    auto* rb = b->getComponent<Rigidbody2D>();
    // Angular drag would slow the rolling and could let the ball fall asleep, which ends the stays
    // counted below.
    rb->setAngularDrag(0);
    auto* counter = b->addComponent<KnockCounter2D>();
    rb->setVelocity({1, 0});  // rolling keeps it awake
    step(20);
    EXPECT_EQ(counter->enters, 1);
    EXPECT_FALSE(counter->hearsStays());  // the default stay ran once and opted out

    auto* late = b->addComponent<Recorder2D>();  // joins while touching: hears stays from now on
    step(5);
    // A listener that joins a contact under way gets one stay per step but no enter, because the
    // touch began before it was there.
    EXPECT_EQ(late->count("stay"), 5);
    EXPECT_EQ(late->count("enter"), 0);
    // Leaves in the middle of the contact; the counter beside it must still get its exit.
    world.destroy(late);
    step(5);
    rb->setPosition({0, 5});
    step(2);
    // Still one enter: neither the second listener's coming nor its going started the contact anew
    // for this one.
    EXPECT_EQ(counter->enters, 1);
    EXPECT_EQ(counter->exits, 1);
}

TEST_F(Contacts2D, LayerMatrixStopsCollisionsAndTriggers) {
    physics().ignoreLayerCollision(8, 9);
    // Asked with the layers swapped: the matrix holds for a pair, in either order.
    EXPECT_TRUE(physics().getIgnoreLayerCollision(9, 8));
    GameObject* floor = wall("Floor", {0, -0.5f}, {10, 1});
    floor->layer = 9;
    GameObject* zone = wall("Zone", {0, 3}, {2, 2});
    zone->layer = 9;
    zone->getComponent<Collider2D>()->setTrigger(true);
    auto* zoneLog = zone->addComponent<Recorder2D>();
    // Starts above the zone and passes through both zone and floor, so it tests the trigger and
    // the solid collider at once.
    GameObject* ghost = ball("Ghost", {0, 5});
    ghost->layer = 8;
    // Stays on its default layer and lands normally, which shows the floor is still solid for
    // others. At x = 3 it also keeps clear of the zone, whose log must stay empty.
    GameObject* solid = ball("Solid", {3, 1});
    step(100);
    EXPECT_LT(ghost->transform().position().y, -5);
    EXPECT_TRUE(zoneLog->log.empty());
    EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.05f);

    // Changing a layer at run time lets it drop; so does changing the matrix.
    solid->layer = 8;
    step(30);
    EXPECT_LT(solid->transform().position().y, -0.5f);
    GameObject* late = ball("Late", {-3, 1});
    late->layer = 7;
    step(30);
    EXPECT_NEAR(late->transform().position().y, 0.5f, 0.05f);
    // Here no object changes, only the matrix, and the contact under way has to notice that as
    // well.
    physics().ignoreLayerCollision(7, 9);
    step(30);
    EXPECT_LT(late->transform().position().y, -0.5f);
}

TEST_F(Contacts2D, TogglingTriggerTurnsACollisionIntoATrigger) {
    physics().setGravity({0, 0});
    GameObject* box = wall("Box", {0, 0}, {1, 1});
    // The ball's left edge is at 0.4 and the box's right edge at 0.5, so they touch from the first
    // step.
    GameObject* b = ball("Ball", {0.9f, 0}, 0.5f);  // overlapping
    auto* log = b->addComponent<Recorder2D>();
    step(2);
    EXPECT_EQ(log->count("enter"), 1);
    box->getComponent<Collider2D>()->setTrigger(true);
    // Clears the speed the ball gained while being pushed out, so it does not drift away before
    // the trigger can report it.
    b->getComponent<Rigidbody2D>()->setVelocity({});
    step(2);
    // The change reads as the end of one contact and the start of another: an exit for the
    // collision, then an enter for the trigger.
    EXPECT_EQ(log->count("exit"), 1);
    EXPECT_EQ(log->count("tenter"), 1);
}

TEST_F(Contacts2D, ATouchThatBeginsAndEndsWithinOneStepHearsEnterBeforeExit) {
    // A fast continuous body that starts just touching one wall and is stopped by another
    // within the same step: the first touch begins when the step starts and ends when the
    // step's continuous pass moves the body on.
    physics().setGravity({0, 0});
    GameObject* side = wall("Side", {-0.3f, 0}, {0.2f, 2});  // overlaps the knife by 0.05
    // Its near face is at 0.7 and the knife's front at 0.25, so the knife can travel 0.45 before
    // it is stopped.
    wall("Far", {0.8f, 0}, {0.2f, 2});
    GameObject* knife = ball("Knife", {0, 0}, 0.25f);
    auto* rb = knife->getComponent<Rigidbody2D>();
    // Stops the knife at Far inside the step. A plain move of 1 unit would put its centre at 1.0,
    // beyond the wall, which ends at 0.9.
    rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    rb->setVelocity({50, 0});  // 1 unit a step: it reaches Far within the first step
    auto* knifeLog = knife->addComponent<Recorder2D>();
    auto* sideLog = side->addComponent<Recorder2D>();
    step();
    // The whole log is compared: both events, in this order, with no stay between them.
    EXPECT_EQ(sideLog->log, (std::vector<std::string>{"enter Knife", "exit Knife"}));
    // The knife's log also holds its touch with Far, whose place among these lines is not tested,
    // so only the lines about Side are compared.
    std::vector<std::string> withSide;
    for (const auto& l : knifeLog->log)
        if (l.find("Side") != std::string::npos) withSide.push_back(l);
    EXPECT_EQ(withSide, (std::vector<std::string>{"enter Side", "exit Side"}));
    EXPECT_EQ(knifeLog->count("enter"), 2) << "Far is touched as well";
    // The recorder keeps the data of the enter and of the exit, so index 0 below is the enter.
    ASSERT_EQ(sideLog->collisions.size(), 2u);
    EXPECT_FALSE(sideLog->collisions[0].contacts.empty()) << "the enter carries the points of the first touch";
    // Further steps must not report the short touch a second time.
    step(3);
    EXPECT_EQ(sideLog->log.size(), 2u) << "nothing more once it has left";
}

}  // namespace
}  // namespace calmbox_test
