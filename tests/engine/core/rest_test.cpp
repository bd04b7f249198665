// What keeps a world from sleeping between frames, and how long it may sleep otherwise.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace {

constexpr float kFrame = 1 / 60.0f;
constexpr double kForever = std::numeric_limits<double>::infinity();

// An empty component, there to own the routines and delayed calls the cases start.
struct Host : Component {};

Routine waitScaled(float s) { co_await Wait{s}; }
Routine waitReal(float s) { co_await WaitRealtime{s}; }
Routine everyFrame() {
    for (;;) co_await NextFrame{};
}
// The condition has to be asked again on each frame, so the world cannot rest although the answer
// stays false.
Routine untilNever() { co_await WaitUntil{[] { return false; }}; }
// The parent has no timer of its own; the rest time must come from the child it awaits.
Routine parentOf(float s) { co_await waitScaled(s); }

TEST(Rest, HowLongAWorldMaySleep) {
    // One situation and the rest it should allow, in real seconds, counted from when it is set up.
    // 0 means the next frame is needed at once, and infinity that nothing is due.
    struct Case {
        const char* what;
        std::function<void(World&, Host&)> setUp;
        double expected;
    };
    const Case cases[] = {
        {"nothing at all", [](World&, Host&) {}, kForever},
        {"a routine waiting 2 s", [](World&, Host& h) { h.startRoutine(waitScaled(2)); }, 2},
        {"a routine waiting 2 s of half-speed time", [](World& w, Host& h) {
             // Scaled time runs at half speed, so 2 scaled seconds take 2 / 0.5 = 4 real ones.
             w.time.timeScale = 0.5f;
             h.startRoutine(waitScaled(2));
         }, 4},
        {"a routine waiting 1 s of real time", [](World&, Host& h) { h.startRoutine(waitReal(1)); }, 1},
        {"a routine waiting for a child that waits 3 s", [](World&, Host& h) { h.startRoutine(parentOf(3)); }, 3},
        {"a routine waiting a frame", [](World&, Host& h) { h.startRoutine(everyFrame()); }, 0},
        {"a routine waiting for a condition", [](World&, Host& h) { h.startRoutine(untilNever()); }, 0},
        {"a delayed call in 1.5 s", [](World&, Host& h) { h.after(1.5f, [] {}); }, 1.5},
        {"the nearer of a call and a routine", [](World&, Host& h) {
             // The earlier deadline decides: the smaller of 1.5 and 0.5.
             h.after(1.5f, [] {});
             h.startRoutine(waitScaled(0.5f));
         }, 0.5},
        {"an object to destroy in 3 s", [](World& w, Host&) { w.destroy(w.createObject("Doomed"), 3); }, 3},
        {"a running tween", [](World&, Host& h) { tween::scaleTo(h.gameObject(), Vec3::zero(), 1); }, 0},
        {"an endless tween on a hidden object", [](World& w, Host&) {
             GameObject* glow = w.createObject("Glow");
             // Endless and unseen, this tween has no end to reach and may be left alone. The next
             // case differs in having an end, and that keeps the world awake even while the object
             // is hidden.
             tween::rotateLocalBy(glow, {0, 0, 360}, 2).setLoops(-1);
             glow->setActive(false);
         }, kForever},
        {"a tween that ends, on a hidden object", [](World& w, Host&) {
             GameObject* glow = w.createObject("Glow");
             tween::rotateLocalBy(glow, {0, 0, 360}, 2);
             glow->setActive(false);
         }, 0},
        {"a finger held", [](World& w, Host&) { w.system<Input>().pointerDown(0, 10, 10); }, 0},
        {"a key held", [](World& w, Host&) { w.system<Input>().keyDown("a"); }, 0},
        {"a falling body", [](World& w, Host&) {
             GameObject* o = w.createObject("Falling");
             o->addComponent<SphereCollider>()->setRadius(0.5f);
             o->addComponent<Rigidbody>();
         }, 0},
        {"a body put to sleep", [](World& w, Host&) {
             GameObject* o = w.createObject("Asleep");
             o->addComponent<SphereCollider>()->setRadius(0.5f);
             o->addComponent<Rigidbody>()->setUseGravity(false);
             // A second frame inside a set-up would upset a timed case, which allows for one; an
             // infinite expectation is not affected.
             w.frame(kFrame);
             o->getComponent<Rigidbody>()->sleep();
         }, kForever},
        {"a sound that ends by itself", [](World& w, Host&) {
             w.system<AudioSystem>().mixer().play(makeClip("beep", 1, std::vector<float>(48000, 0.1f)));
         }, 0},
        {"a loop", [](World& w, Host&) {
             // The last argument makes it loop. Unlike the beep above, it has no end for the world
             // to notice.
             w.system<AudioSystem>().mixer().play(makeClip("hum", 1, std::vector<float>(4800, 0.1f)), 1, 1, true);
         }, kForever},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world per case, so no routine, body or held key carries over to the next.
        World world;
        Host* host = world.createObject("Host")->addComponent<Host>();
        // Runs before the set-up, so this frame does not count against the waits.
        world.frame(kFrame);
        c.setUp(world, *host);
        world.frame(kFrame);
        const double rest = world.secondsAtRest();
        // Infinity and 0 are compared exactly, since taking a frame off would make no sense for
        // them. A timed case has used one frame: a wait of 2 s should leave about 1.9833 s.
        if (c.expected == kForever || c.expected == 0)
            EXPECT_EQ(rest, c.expected);
        else
            EXPECT_NEAR(rest, c.expected - kFrame, 1e-4);  // one frame has passed since
    }
}

TEST(Rest, AFingerLiftedAndAnEndedAnimationLetTheWorldRestUntilATriggerMovesIt) {
    World world;
    GameObject* o = world.createObject("Animated");
    auto* animator = o->addComponent<Animator>();
    animator->addState({.name = "Pop", .length = 0.5f});
    animator->addState({.name = "Idle"});
    // The trigger is the sole condition, so the animator stays in "Pop" after that state has
    // ended, until "calm" is set.
    animator->addTransition({.from = "Pop", .to = "Idle", .conditions = {AnimationCondition::trigger("calm")}});
    Input& input = world.system<Input>();
    input.pointerDown(0, 10, 10);
    world.frame(kFrame);
    EXPECT_EQ(world.secondsAtRest(), 0) << "a finger held and a state playing";
    // With the finger gone, the playing state alone must keep the world awake.
    input.pointerUp(0, 10, 10);
    world.frame(kFrame);
    world.frame(kFrame);
    EXPECT_EQ(world.secondsAtRest(), 0) << "the state still plays";
    // 40 frames are about 0.67 s, enough to carry the 0.5 s state past its end.
    for (int i = 0; i < 40; ++i) world.frame(kFrame);
    ASSERT_TRUE(animator->stateEnded());
    EXPECT_EQ(world.secondsAtRest(), kForever);
    animator->setTrigger("calm");
    // Read without a frame in between: setting the trigger must cancel the rest at once, or a
    // sleeping world would not wake to take it.
    EXPECT_EQ(world.secondsAtRest(), 0) << "a trigger waiting to be taken";
    world.frame(kFrame);
    EXPECT_EQ(animator->currentState(), "Idle");
    // The frame above made the transition; rest is checked after one more frame spent in "Idle".
    world.frame(kFrame);
    EXPECT_EQ(world.secondsAtRest(), kForever) << "an idle state rests";
}

}  // namespace
