// Collision and trigger callbacks: order, data, materials, and scene changes made in them.
#include <cmath>

#include "tests/engine/physics3d/fixture3d.h"

namespace calmbox_test {
namespace {

// Small physics scenes are built, stepped in fixed 0.02 s frames, and then judged by what the
// bodies' listeners wrote down. A Recorder3D sits on one or both partners of a contact, so the two
// logs can be compared for order, sign and count. Scenes use the fixture's world, except in the
// tests that loop over cases, where a new World per case keeps bodies and contacts from leaking
// into the next one. Listeners are added before stepping wherever the enter matters, because one
// that joins later hears only what follows.
class Contacts3D : public World3DTest {};

// The ball overlaps the zone while its centre is within 0.5 + 0.25 = 0.75 of the origin. That is
// 1.5 units of travel, or 15 steps at 0.1 each: one enter and about 14 stays. Sixty steps carry it
// from x = -3 to about 3, well past the exit.
TEST_F(Contacts3D, TriggerReportsEnterThenStayThenExitOnBothSides) {
    // Without gravity the ball keeps a straight line through the zone, so the step count follows
    // from speed alone.
    physics().setGravity({0, 0, 0});
    GameObject* zone = block("Zone", {0, 0, 0}, {1, 1, 1});
    zone->getComponent<Collider>()->setTrigger(true);
    auto* zoneLog = zone->addComponent<Recorder3D>();
    GameObject* b = ball("Ball", {-3, 0, 0}, 0.25f);
    auto* ballLog = b->addComponent<Recorder3D>();
    b->getComponent<Rigidbody>()->setAngularDrag(0);
    b->getComponent<Rigidbody>()->setVelocity({5, 0, 0});  // 0.1 per step
    for (int i = 0; i < 60; ++i) step();
    const std::vector<std::string> expected{"tenter", "tstay", "texit"};
    EXPECT_EQ(eventShape(zoneLog->log), expected);
    EXPECT_EQ(eventShape(ballLog->log), expected);
    EXPECT_EQ(zoneLog->log.front(), "tenter Ball");
    EXPECT_EQ(ballLog->log.front(), "tenter Zone");
    EXPECT_NEAR(zoneLog->count("tstay"), 14, 2);
    EXPECT_NEAR(b->getComponent<Rigidbody>()->velocity().x, 5, 1e-3f);  // triggers do not push
}

TEST_F(Contacts3D, BallBouncesOffABouncyFloor) {
    struct Case {
        const char* name;
        float ballBounce, floorBounce;
        PhysicMaterialCombine combine;
        float minRatio, maxRatio;  // rebound height over drop height
    };
    const Case cases[] = {
        {"both bouncy", 1, 1, PhysicMaterialCombine::Average, 0.85f, 1.05f},
        {"bouncy floor, averaged", 0, 1, PhysicMaterialCombine::Average, 0.18f, 0.32f},
        {"bouncy floor, the larger wins", 0, 0.8f, PhysicMaterialCombine::Maximum, 0.55f, 0.7f},
        {"neither", 0, 0, PhysicMaterialCombine::Average, 0, 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        GameObject* floor = w.createObject("Floor");
        floor->transform().setPosition({0, -0.5f, 0});
        auto* fc = floor->addComponent<BoxCollider>();
        fc->setSize({10, 1, 10});
        PhysicMaterial fm;
        fm.bounciness = c.floorBounce;
        // Only the floor's combine mode is set. The ball keeps its default, so the Maximum case
        // also checks that the floor's choice prevails over it.
        fm.bounceCombine = c.combine;
        fc->setMaterial(fm);
        GameObject* b = w.createObject("Ball");
        b->transform().setPosition({0, 5.5f, 0});
        auto* rb = b->addComponent<Rigidbody>();
        PhysicMaterial bm;
        bm.bounciness = c.ballBounce;
        b->addComponent<SphereCollider>()->setMaterial(bm);
        bool bounced = false;
        float apex = 0;
        // A fall of 5 units takes about one second, or 51 frames, and a full rebound as long
        // again. The 250 frames leave room for that, and the loop ends early once the ball starts
        // down again.
        for (int i = 0; i < 250; ++i) {
            w.frame(kStep);
            // The threshold keeps tiny upward speeds from contact solving from counting as a
            // bounce. In the case without bounce the flag can stay false, which leaves apex at 0.
            if (!bounced && rb->velocity().y > 0.1f) bounced = true;
            // The centre of a ball lying on the floor is at 0.5, so this measures height gained
            // above the resting place.
            if (bounced && rb->velocity().y >= 0) apex = std::max(apex, rb->position().y - 0.5f);
            if (bounced && rb->velocity().y < 0) break;
        }
        // The ball falls from 5.5 to 0.5, hence the division by 5.
        EXPECT_GE(apex / 5, c.minRatio);
        EXPECT_LE(apex / 5, c.maxRatio);
    }
}

// Both sides of one impact are compared. Each sees the same speed, but the vectors are mirrored:
// relative velocity, normal and impulse point up for the ball and down for the floor.
TEST_F(Contacts3D, CollisionCarriesImpactSpeedNormalAndImpulse) {
    GameObject* floor = ground();
    auto* floorLog = floor->addComponent<Recorder3D>();
    GameObject* b = ball("Ball", {0, 5.5f, 0});
    auto* ballLog = b->addComponent<Recorder3D>();
    // Stops at the first contact, which comes after about 51 of the 100 allowed steps.
    for (int i = 0; i < 100 && ballLog->collisions.empty(); ++i) step();
    // These must be fatal checks, since front() on an empty vector is undefined.
    ASSERT_FALSE(ballLog->collisions.empty());
    ASSERT_FALSE(floorLog->collisions.empty());

    // Speed after falling 5 units from rest, the square root of 2gh, about 9.9. The tolerance of
    // 0.5 covers more than two steps of gravity at about 0.2 each.
    float impact = std::sqrt(2 * 9.81f * 5.0f);
    const Collision& seen = ballLog->collisions.front();
    EXPECT_EQ(ballLog->log.front(), "enter Ground");
    // The ground has a collider but no Rigidbody, so this reference is empty, while the floor's
    // record below names the ball's body.
    EXPECT_FALSE(seen.rigidbody);
    EXPECT_NEAR(seen.relativeVelocity.y, impact, 0.5f);  // the floor rushing up at the ball
    ASSERT_GE(seen.contactCount(), 1);
    EXPECT_NEAR(seen.contacts[0].normal.y, 1, 1e-3f);  // from the floor toward the ball
    EXPECT_NEAR(seen.contacts[0].point.y, 0, 0.05f);
    EXPECT_EQ(seen.contacts[0].thisCollider.get(), b->getComponent<Collider>());
    EXPECT_GT(seen.impulse.y, 0.1f);  // the floor pushed the ball up, about m * impact speed

    const Collision& floorSeen = floorLog->collisions.front();
    EXPECT_EQ(floorSeen.rigidbody.get(), b->getComponent<Rigidbody>());
    EXPECT_NEAR(floorSeen.relativeVelocity.y, -impact, 0.5f);
    EXPECT_NEAR(floorSeen.contacts[0].normal.y, -1, 1e-3f);
    EXPECT_LT(floorSeen.impulse.y, -0.1f);
}

// The ball starts exactly touching the ground, so it settles without a fall. Once it sleeps the
// contact still exists but sends no stays, and it must still send its exit when the ball is taken
// away.
TEST_F(Contacts3D, RestingContactStaysQuietWhenAsleepAndExitsWhenLifted) {
    ground();
    GameObject* b = ball("Ball", {0, 0.5f, 0});
    auto* log = b->addComponent<Recorder3D>();
    step(200);
    ASSERT_TRUE(b->getComponent<Rigidbody>()->isSleeping());
    // Taken only after sleep is confirmed, as an awake ball would keep adding stays.
    size_t quiet = log->log.size();
    step(10);
    EXPECT_EQ(log->log.size(), quiet);
    b->getComponent<Rigidbody>()->setPosition({0, 5, 0});
    step(2);
    // Runs of stays are collapsed, so the number of steps before sleep does not matter. A second
    // enter or a missing exit would change the shape.
    EXPECT_EQ(eventShape(log->log), (std::vector<std::string>{"enter", "stay", "exit"}));
}

// The mover starts right inside the wall, so a missing enter there cannot be blamed on distance.
// It is then placed inside the zone through its transform, and the overlap has to be noticed from
// that move alone.
TEST_F(Contacts3D, KinematicBodiesTriggerButDoNotCollideWithStatics) {
    GameObject* wall = block("Wall", {0, 0, 0}, {1, 1, 1});
    auto* wallLog = wall->addComponent<Recorder3D>();
    GameObject* zone = block("Zone", {5, 0, 0}, {1, 1, 1});
    zone->getComponent<Collider>()->setTrigger(true);
    auto* zoneLog = zone->addComponent<Recorder3D>();
    GameObject* mover = object("Mover", {0, 0, 0});
    mover->addComponent<Rigidbody>()->setKinematic(true);
    mover->addComponent<BoxCollider>();
    step(2);
    mover->transform().setPosition({5, 0, 0});
    step(2);
    EXPECT_EQ(wallLog->count("enter"), 0);
    EXPECT_EQ(zoneLog->count("tenter"), 1);
}

// Part and Sensor have no Rigidbody of their own and belong to the one on Body. The sensor reaches
// 2 below the centre and meets the ground first, when Body is at y = 2, yet does not hold it up:
// Body comes to rest at 0.5 on Part.
TEST_F(Contacts3D, ListenersOnTheRigidbodyObjectHearChildColliders) {
    ground();
    GameObject* body = object("Body", {0, 3, 0});
    body->addComponent<Rigidbody>();
    auto* parentLog = body->addComponent<Recorder3D>();
    GameObject* part = object("Part", {0, 3, 0}, body);
    part->addComponent<BoxCollider>();
    auto* partLog = part->addComponent<Recorder3D>();
    GameObject* sensor = object("Sensor", {0, 3, 0}, body);
    auto* sc = sensor->addComponent<SphereCollider>();
    sc->setRadius(2);
    sc->setTrigger(true);
    step(80);
    // Exactly one of each also shows that Sensor and Part, which overlap from the start, do not
    // report each other to the body.
    EXPECT_EQ(parentLog->count("enter"), 1);
    EXPECT_EQ(partLog->count("enter"), 1);
    EXPECT_EQ(parentLog->count("tenter"), 1);  // the riding trigger reports to the body too
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.05f);
}

// Each action runs inside the ball's first enter callback, while the physics step is still
// delivering events. The world then goes on for the remaining frames, so a stale contact or body
// would show up later.
TEST_F(Contacts3D, CallbacksMayChangeTheSceneSafely) {
    struct Case {
        const char* name;
        std::function<void(World&, GameObject& self, GameObject& other, GameObject& holder)> action;
        // The ball pointer is null when the action destroyed it, so checks that use it assert on
        // that first.
        std::function<void(GameObject* ball, Recorder3D& floorLog, GameObject& holder)> check;
    };
    const Case cases[] = {
        {"destroy itself", [](World& w, GameObject& self, GameObject&, GameObject&) { w.destroy(&self); },
         [](GameObject* b, Recorder3D& floorLog, GameObject&) {
             EXPECT_EQ(b, nullptr);
             // The floor still hears the enter although its partner was destroyed during the same
             // contact, but no exit follows for an object that is gone.
             EXPECT_EQ(floorLog.count("enter"), 1);
             EXPECT_EQ(floorLog.count("exit"), 0);
         }},
        {"destroy the other",
         [](World& w, GameObject&, GameObject& other, GameObject&) { w.destroy(&other); },
         [](GameObject* b, Recorder3D&, GameObject&) {
             ASSERT_NE(b, nullptr);
             EXPECT_LT(b->transform().position().y, -2);
         }},
        {"deactivate itself",
         [](World&, GameObject& self, GameObject&, GameObject&) { self.setActive(false); },
         [](GameObject* b, Recorder3D& floorLog, GameObject&) {
             ASSERT_NE(b, nullptr);
             // Unlike destruction, deactivation leaves an object to name, so the floor does get
             // its exit.
             EXPECT_EQ(floorLog.count("exit"), 1);
         }},
        {"disable its collider",
         [](World&, GameObject& self, GameObject&, GameObject&) {
             self.getComponent<Collider>()->setEnabled(false);
         },
         [](GameObject* b, Recorder3D& floorLog, GameObject&) {
             ASSERT_NE(b, nullptr);
             // Nothing holds the ball once its collider is off, so gravity takes it through the
             // floor for the rest of the two seconds.
             EXPECT_LT(b->transform().position().y, -2);
             EXPECT_EQ(floorLog.count("exit"), 1);
         }},
        {"stick to a moving holder",
         [](World&, GameObject& self, GameObject&, GameObject& holder) {
             auto* rb = self.getComponent<Rigidbody>();
             rb->setKinematic(true);
             // Clears the speed gained in the fall, so that only the holder moves the ball from
             // here.
             rb->setVelocity({});
             self.setParent(&holder);
         },
         [](GameObject* b, Recorder3D&, GameObject& holder) {
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->parent(), &holder);
             // Being carried by a parent moves the transform, and the body has to follow it.
             EXPECT_TRUE(b->getComponent<Rigidbody>()->position() == b->transform().position());
             // The holder is near x = 1.4 at the hit and ends at 4.95. A ball carried along covers
             // about 3.5 of that, while one left behind would stay at 0.
             EXPECT_GT(b->transform().position().x, 2.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        GameObject* floor = w.createObject("Floor");
        floor->transform().setPosition({0, -0.5f, 0});
        floor->addComponent<BoxCollider>()->setSize({10, 1, 10});
        auto* floorLog = floor->addComponent<Recorder3D>();
        GameObject* holder = w.createObject("Holder");
        GameObject* b = w.createObject("Ball");
        b->transform().setPosition({0, 2, 0});
        b->addComponent<Rigidbody>();
        b->addComponent<SphereCollider>();
        auto* ballLog = b->addComponent<Recorder3D>();
        // A Ref can be asked after the run whether the ball still exists, which the raw pointer
        // cannot tell.
        Ref<GameObject> ballRef = b->ref();
        bool done = false;
        ballLog->hook = [&](const std::string& kind, GameObject& other) {
            if (kind != "enter" || done) return;
            // Set before the action, so that an enter raised by the action or after it cannot run
            // it twice.
            done = true;
            c.action(w, *b, other, *holder);
        };
        for (int i = 0; i < 100; ++i) {
            // Moved before the frame, so each step sees the holder at its new place.
            holder->transform().setPosition({i * 0.05f, 0, 0});
            w.frame(kStep);
        }
        EXPECT_TRUE(done);
        c.check(ballRef.get(), *floorLog, *holder);
    }
}

// Hears enters and exits only, as most game components do.
class KnockCounter3D : public Component, public CollisionListener {
public:
    int enters = 0, exits = 0;
    void onCollisionEnter(const Collision&) override { ++enters; }
    void onCollisionExit(const Collision&) override { ++exits; }
};

// The ball drops 0.1 and lands within about 8 steps, which leaves stays to hear in the first 20.
// One listener opts out of stays, another joins and leaves in mid contact, and neither may disturb
// what the other hears.
TEST_F(Contacts3D, ListenersHearWhatTheyOverrideAndJoinOrLeaveMidContact) {
    ground();
    GameObject* b = ball("Ball", {0, 0.6f, 0});
    auto* rb = b->getComponent<Rigidbody>();
    rb->setAngularDrag(0);
    auto* counter = b->addComponent<KnockCounter3D>();
    rb->setVelocity({1, 0, 0});  // rolling keeps it awake
    step(20);
    EXPECT_EQ(counter->enters, 1);
    EXPECT_FALSE(counter->hearsStays());  // the default stay ran once and opted out

    auto* late = b->addComponent<Recorder3D>();  // joins while touching: hears stays from now on
    step(5);
    // One stay per step, although the counter on the same object has opted out. No enter is made
    // up for the late listener, because the contact began before it came.
    EXPECT_EQ(late->count("stay"), 5);
    EXPECT_EQ(late->count("enter"), 0);
    world.destroy(late);
    step(5);
    rb->setPosition({0, 5, 0});
    step(2);
    EXPECT_EQ(counter->enters, 1);
    // The exit still reaches the counter after the other listener was destroyed during the
    // contact.
    EXPECT_EQ(counter->exits, 1);
}

// Ghost falls through the trigger and the ground, which are both on the layer it ignores, and is
// near y = -14 after two seconds. Solid shows that the same ground still holds other layers.
TEST_F(Contacts3D, LayerMatrixStopsCollisionsAndTriggers) {
    physics().ignoreLayerCollision(8, 9);
    GameObject* floor = ground();
    floor->layer = 9;
    GameObject* zone = block("Zone", {0, 3, 0}, {2, 2, 2});
    zone->layer = 9;
    zone->getComponent<Collider>()->setTrigger(true);
    auto* zoneLog = zone->addComponent<Recorder3D>();
    GameObject* ghost = ball("Ghost", {0, 5, 0});
    ghost->layer = 8;
    // At x = 3 it is clear of the zone, which ends at x = 1, so the zone's log must stay empty.
    GameObject* solid = ball("Solid", {3, 1, 0});
    step(100);
    EXPECT_LT(ghost->transform().position().y, -5);
    EXPECT_TRUE(zoneLog->log.empty());
    EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.05f);
    solid->layer = 8;  // changed at run time
    // Solid may have fallen asleep in the 100 steps, and a sleeping body would not start to fall
    // just because its layer changed.
    solid->getComponent<Rigidbody>()->wakeUp();
    step(30);
    EXPECT_LT(solid->transform().position().y, 0);
}

}  // namespace
}  // namespace calmbox_test
