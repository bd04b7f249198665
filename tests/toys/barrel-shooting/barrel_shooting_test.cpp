/*
 * Plays the barrel toy through a test harness that sends taps and steps time, then reads the
 * controller's counters, its pool of balls and the bodies' velocities. Each test builds its own
 * harness, or one per case, loads the scene through a shared helper and stops at once if no
 * controller came back. Most then tap, wait a chosen time and compare what they read. Setting the
 * controller's layer mask to zero lets a test fire without hitting anything, so flight, shrinking
 * and sound can be checked with no barrel involved.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/services/preferences.h"
#include "tests/support/harness.h"
#include "toys/barrel-shooting/MetalBarrel.h"
#include "toys/barrel-shooting/MetalController.h"
#include "toys/barrel-shooting/scene.h"

namespace {

using Game_32::MetalBarrel;
using Game_32::MetalController;

// Gives null when the scene fails to load, so callers assert on the result before using it. One
// frame is stepped before the controller is looked up.
MetalController* open(harness::Harness& h) {
    if (!h.load(Game_32::entry().buildIndex)) return nullptr;
    h.step();
    return h.component<MetalController>();
}

// Null means either no ball or more than one is out, so asserting on the result also proves that
// exactly one shot was fired.
engine::GameObject* onlyBall(MetalController& c) {
    std::vector<engine::GameObject*> out = c.listOP.takenCopies();
    return out.size() == 1 ? out.front() : nullptr;
}

engine::Vec3 cameraPosition(harness::Harness& h) {
    return engine::Camera::main(h.world())->gameObject()->transform().position();
}

}  // namespace

TEST(BarrelShooting, ATapOnABarrelFiresStraightAtItAndKnocksTheStackDownWithAClang) {
    harness::Harness h;
    MetalController* c = open(h);
    ASSERT_TRUE(c);
    engine::GameObject* target = h.find("Barrels/Barrel 2");
    ASSERT_TRUE(target);
    ASSERT_TRUE(h.tapOn(target));
    EXPECT_EQ(c->shots, 1);
    // Half a unit of slack lets the aim point lie off the barrel's centre, for instance on its
    // surface.
    EXPECT_LT((c->lastAim - target->transform().position()).length(), 0.5f) << "aimed at the tapped barrel";
    engine::GameObject* ball = onlyBall(*c);
    ASSERT_TRUE(ball);
    const engine::Vec3 v = ball->getComponent<engine::Rigidbody>()->velocity();
    const engine::Vec3 toAim = (c->lastAim - cameraPosition(h)).normalized();
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.99 allows
    // about 8 degrees.
    EXPECT_GT(engine::Vec3::dot(v.normalized(), toAim), 0.99f);
    EXPECT_NEAR(v.length(), c->m_speed, 0.5f);
    h.wait(1.5f);
    EXPECT_GE(c->toppledCount(), 1);
    EXPECT_TRUE(target->getComponent<MetalBarrel>()->toppled());
    EXPECT_GE(c->clangs, 1);
}

// Mend: a ray that hits nothing used to leave the aim undefined.
TEST(BarrelShooting, ATapWhoseRayHitsNothingFiresAlongTheRay) {
    harness::Harness h;
    MetalController* c = open(h);
    ASSERT_TRUE(c);
    c->shotLayers = 0;  // as if nothing stood behind the tap
    h.tap(100, 200);
    ASSERT_EQ(c->shots, 1);
    engine::GameObject* ball = onlyBall(*c);
    ASSERT_TRUE(ball);
    const engine::Vec3 v = ball->getComponent<engine::Rigidbody>()->velocity();
    // With no hit there is no target point to compare with, so the ray's own direction is the
    // reference. The bound is tighter here: 0.999 is about 2.6 degrees.
    EXPECT_GT(engine::Vec3::dot(v.normalized(), c->lastRay.direction), 0.999f);
    EXPECT_NEAR(v.length(), c->m_speed, 0.1f);
}

TEST(BarrelShooting, OnlyKnocksHarderThanTenClang) {
    harness::Harness h;
    MetalController* c = open(h);
    ASSERT_TRUE(c);
    MetalBarrel* barrel = h.find("Barrels/Barrel 1")->getComponent<MetalBarrel>();
    struct Case {
        float impulse;
        bool clangs;
    };
    // The limit itself is a case: an impulse of exactly 10 stays silent and 10.5 clangs, so the
    // comparison must be strict.
    const Case cases[] = {{4, false}, {10, false}, {10.5f, true}, {60, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.impulse);
        // Clangs add up over the loop, so each case is judged by the difference from its own
        // starting count.
        const int before = c->clangs;
        // The collision is made by hand and passed straight to the handler, which gives an exact
        // impulse that simulated physics could not promise. Only z is set, so the vector's length
        // is the case's number.
        engine::Collision knock;
        knock.impulse = {0, 0, k.impulse};
        barrel->onCollisionEnter(knock);
        EXPECT_EQ(c->clangs - before, k.clangs ? 1 : 0);
        h.wait(0.1f);
    }
    // Two hard knocks 30 ms apart are two clangs.
    const int before = c->clangs;
    engine::Collision knock;
    knock.impulse = {0, 0, 30};
    barrel->onCollisionEnter(knock);
    h.wait(0.03f);
    barrel->onCollisionEnter(knock);
    // A pause between clangs of 30 ms or longer would swallow the second knock and leave a
    // difference of 1.
    EXPECT_EQ(c->clangs - before, 2);
}

TEST(BarrelShooting, ResetStandsEveryBarrelBackMotionlessWhileBallsStillFly) {
    harness::Harness h;
    MetalController* c = open(h);
    ASSERT_TRUE(c);
    ASSERT_TRUE(h.tapOn("Barrels/Barrel 1"));
    h.wait(1.0f);
    ASSERT_GE(c->toppledCount(), 1);
    // The second shot gets just three frames, so its ball is still under way when the reset comes.
    h.tap(270, 500);
    h.step(3);
    // No frame is stepped between the reset and the checks, so they see exactly what the reset
    // left, before physics can move a barrel again.
    c->OnReset();
    EXPECT_EQ(c->listOP.outCount(), 2) << "the balls fly on";
    for (auto& ref : c->metalBarrels) {
        MetalBarrel* b = ref.get();
        ASSERT_TRUE(b);
        EXPECT_LT((b->transform().position() - b->posStart).length(), 1e-3f);
        // Compares the direction each barrel's up axis points in now with its starting one. A
        // result of 1 means no tilt; a spin about that axis does not change it.
        EXPECT_NEAR(engine::Vec3::dot(b->transform().rotation() * engine::Vec3::up(),
                                      b->quaternionStart * engine::Vec3::up()), 1.0f, 1e-4f);
        EXPECT_LT(b->rigidbody.get()->velocity().length(), 1e-4f);
        EXPECT_LT(b->rigidbody.get()->angularVelocity().length(), 1e-4f);
    }
}

TEST(BarrelShooting, ABallShrinksAwayAfterFourSecondsAndIsFiredAgainFresh) {
    harness::Harness h;
    MetalController* c = open(h);
    ASSERT_TRUE(c);
    c->shotLayers = 0;
    h.tap(270, 300);
    engine::GameObject* ball = onlyBall(*c);
    ASSERT_TRUE(ball);
    // The three waits add up to 3.9, 4.5 and 5.1 seconds: still full size, then visibly smaller
    // but still out, then back in the pool.
    h.wait(3.9f);
    EXPECT_NEAR(ball->transform().localScale().x, 1.0f, 1e-4f);
    h.wait(0.6f);
    EXPECT_LT(ball->transform().localScale().x, 0.7f) << "shrinking";
    EXPECT_EQ(c->listOP.outCount(), 1);
    h.wait(0.6f);
    EXPECT_EQ(c->listOP.outCount(), 0);
    h.tap(270, 300);
    // The size counts the balls the pool has made, in use or not. A second ball made for this shot
    // would raise it to 2, and the old pointer would not be the one in flight.
    EXPECT_EQ(c->listOP.size(), 1) << "the same ball again";
    EXPECT_NEAR(ball->transform().localScale().x, 1.0f, 1e-4f);
}

// The shrink tween ends a frame before the ball goes back; a ball scaled to nothing in that
// frame made the physics warn about an unusable collider, once per ball.
TEST(BarrelShooting, ABallShrinkingAwayLeavesNoColliderWarning) {
    // At 4 frames a second one frame lasts a quarter of a second, which stretches the gap between
    // the end of the tween and the return of the ball.
    for (float fps : {4.0f, 60.0f}) {
        harness::Harness h(harness::atFrameRate(fps));
        MetalController* c = open(h);
        ASSERT_TRUE(c);
        c->shotLayers = 0;
        // The counts are cleared after the scene has loaded, so only warnings logged from the shot
        // onwards are judged.
        engine::resetLogCounts();
        h.tap(270, 300);
        h.wait(5.5f);
        EXPECT_EQ(c->listOP.outCount(), 0) << fps;
        EXPECT_EQ(engine::logCounts().warnings, 0) << fps << " fps";
    }
}

TEST(BarrelShooting, TheSameShotFliesTheSameWayAt30And144FramesASecond) {
    const float rates[] = {30, 60, 144};
    engine::Vec3 at[3];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rates[i]);
        harness::Harness h(harness::atFrameRate(rates[i]));
        MetalController* c = open(h);
        ASSERT_TRUE(c);
        // The press is still held here, yet the ball must already be out: the shot leaves on the
        // press, not on the release.
        h.down(0, 150, 250);
        h.step();
        engine::GameObject* ball = onlyBall(*c);
        ASSERT_TRUE(ball);
        // A quarter of a second of physics after the shot: most of the way to the wall.
        const double launched = h.world().time.fixedTime;
        // The loop below runs on physics time because frames differ in length: 0.24 s is about 7
        // frames at 30 a second and about 35 at 144. The small 1e-6 keeps rounding from costing an
        // extra frame.
        h.up(0, 150, 250);
        while (h.world().time.fixedTime < launched + 0.24 - 1e-6) h.step();
        at[i] = ball->transform().position();
    }
    for (int i = 1; i < 3; ++i) EXPECT_LT((at[i] - at[0]).length(), 0.05f) << rates[i];
}

// Every shot is heard as it leaves, softly, as the overlay's switch says.
TEST(BarrelShooting, EveryShotSoundsAsItLeavesUnlessTheSoundIsOff) {
    for (int sound : {1, 0}) {
        SCOPED_TRACE(sound);
        harness::Harness h;
        // Written before the scene is opened, so the toy starts with the switch already in this
        // position.
        engine::preferences().setInt("Key_Sound", sound);
        MetalController* c = open(h);
        ASSERT_TRUE(c);
        c->shotLayers = 0;  // nothing to hit, so no clang joins in
        engine::Mixer& mixer = h.world().system<engine::AudioSystem>().mixer();
        const int voices = mixer.voicesInUse();
        h.tap(100, 200);
        ASSERT_EQ(c->shots, 1);
        // One check serves both cases: with sound on the number of voices must rise, with sound
        // off it must not.
        EXPECT_EQ(mixer.voicesInUse() > voices, sound == 1);
    }
}
