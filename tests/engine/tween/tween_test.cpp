/*
 * Checks the timing, end values and lifetime of tweens by stepping a World by hand, so expected
 * values follow from frame count times frame length and no real time is waited for. A tween moves
 * its target's transform or passes the current value to a callback as frames run. The tests then
 * look at the result, or at whether updates stopped after a cancel, a destroyed target or a scene
 * load.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    World world;
    GameObject* obj = world.createObject("T");
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.frame(dt);
    }
};

TEST_F(TweenTest, EndValuesAreExactAtAnyFrameRate) {
    for (float fps : {30.0f, 60.0f, 144.0f, 7.0f}) {
        obj->transform().setPosition({0, 0, 0});
        obj->transform().setLocalScale({1, 1, 1});
        bool done = false;
        tween::moveTo(obj, {3, -1, 2}, 0.1f).setEase(Ease::OutBack).onComplete([&] { done = true; });
        tween::scaleTo(obj, {2, 2, 2}, 0.1f);
        // Two spare frames carry every rate past the 0.1 s: at 60 fps 6 + 2 frames last 0.133 s,
        // at 7 fps 0 + 2 last 0.286 s.
        frames(static_cast<int>(fps * 0.1f) + 2, 1.0f / fps);
        EXPECT_TRUE(done) << fps;
        Vec3 p = obj->transform().position();
        EXPECT_EQ(p.x, 3.0f) << fps;
        EXPECT_EQ(p.y, -1.0f);
        EXPECT_EQ(obj->transform().localScale().x, 2.0f);
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    tween::moveLocalTo(obj, {10, 0, 0}, 1.0f).setDelay(0.5f).setEase(Ease::Linear);
    frames(15);
    obj->transform().setLocalPosition({5, 0, 0});  // moved during the delay
    // The delay ends after 30 frames in all; 30 more are half of the one second, so x is halfway
    // from 5 to 10, at 7.5.
    frames(15 + 30);                                // delay over, then half way
    EXPECT_NEAR(obj->transform().localPosition().x, 7.5f, 0.2f);
}

TEST_F(TweenTest, TimeLeftOverAfterTheDelayIsCarriedIntoTheTween) {
    float v = -1;
    tween::value(obj, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).setDelay(0.125f).setEase(Ease::Linear);
    frames(1, 0.25f);  // 0.125 s of delay, then 0.125 s of tween
    EXPECT_FLOAT_EQ(v, 0.125f);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.375f);
}

TEST_F(TweenTest, PingPongLoopsAndCancelByTarget) {
    float v = -1;
    int completes = 0;
    tween::value(obj, 0.0f, 1.0f, 0.5f, [&](float x) { v = x; })
        .setLoops(2, LoopType::PingPong)
        .setEase(Ease::Linear)
        .onComplete([&] { ++completes; });
    // 30 frames finish the first 0.5 s leg at 1, and 15 more are halfway back. The last 16 include
    // one spare frame against rounding.
    frames(30);
    EXPECT_NEAR(v, 1.0f, 1e-5f);
    frames(15);
    EXPECT_NEAR(v, 0.5f, 0.05f);
    frames(16);
    EXPECT_FLOAT_EQ(v, 0.0f) << "ping-pong ends back at the start";
    EXPECT_EQ(completes, 1);

    tween::value(obj, 0.0f, 1.0f, 0.5f, [&](float x) { v = x; }).setLoops(-1);
    frames(10);
    EXPECT_TRUE(tween::isTweening(obj));
    // The count is 1 because the finished ping-pong tween is no longer there to cancel.
    EXPECT_EQ(tween::cancel(obj), 1);
    float frozen = v;
    frames(10);
    EXPECT_EQ(v, frozen);
}

TEST_F(TweenTest, TweenStopsWhenItsTargetIsDestroyed) {
    int updates = 0;
    tween::value(obj, 0.0f, 1.0f, 1.0f, [&](float) { ++updates; });
    frames(5);
    world.destroy(obj);
    frames(1);
    // The baseline is taken one frame after the destroy, so only later updates would fail the
    // test.
    int seen = updates;
    frames(10);
    EXPECT_EQ(updates, seen);
    EXPECT_EQ(world.system<TweenSystem>().count(), 0);
}

TEST_F(TweenTest, RotateByTurnsAllTheWayRound) {
    tween::rotateLocalBy(obj, {0, 0, 360}, 0.5f).setEase(Ease::Linear);
    // 0 and 360 degrees are the same orientation, so the halfway 180 is what proves that it
    // turned.
    frames(15);
    EXPECT_NEAR(obj->transform().localEulerAngles().z, 180, 1.0f);
    frames(20);
    EXPECT_LT(Quat::angle(obj->transform().localRotation(), Quat::identity()), 0.01f);
}

}  // namespace

namespace {

TEST_F(TweenTest, TweensOfObjectsThatSurviveLoadsKeepRunning) {
    world.addScene({1, "Next", "Next", [](World& w) { w.createObject("Local"); }});
    world.dontDestroyOnLoad(obj);
    GameObject* local = world.createObject("Local");
    float kept = 0, dropped = 0;
    tween::value(obj, 0.0f, 1.0f, 0.5f, [&](float v) { kept = v; }).setEase(Ease::Linear);
    tween::value(local, 0.0f, 1.0f, 0.5f, [&](float v) { dropped = v; }).setEase(Ease::Linear);
    // 0.1 s before the load brings both values to about 0.2; the 30 frames after it are enough to
    // finish the kept one.
    frames(6);
    world.loadScene(1);
    frames(30);
    EXPECT_EQ(kept, 1.0f) << "the overlay's fade goes on across the load";
    EXPECT_LT(dropped, 0.5f);
}

TEST_F(TweenTest, EndlessLoopsShorterThanTheRoundingSlackDoNotHangTheFrame) {
    // A 1/60 s frame spans over 16,000 loops of 1e-6 s, so a hang would show as frames() never
    // returning.
    for (float duration : {1e-6f, 5e-6f, 9e-6f}) {
        SCOPED_TRACE(duration);
        int updates = 0;
        TweenId id = tween::value(obj, 0.0f, 1.0f, duration, [&](float) { ++updates; }).setLoops(-1).id();
        frames(2);
        EXPECT_GT(updates, 0);
        // An endless tween has to be cancelled, or it would run on into the next duration.
        world.system<TweenSystem>().cancel(id);
        frames(1);
    }
}

}  // namespace
