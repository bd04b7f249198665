/*
 * Plays the light bulb toy through simulated time and touches, and checks launching, smashing,
 * pooling, sound and vibration. The tests build their own harness, load the scene through a shared
 * helper and wait until a bulb is in the air before touching it. Results are read from the
 * controller's counters and its two pools, one for bulbs and one for smash effects, and from the
 * mixer and vibration counts. Timed rules are tested by waiting to just before and just after the
 * moment they fall due, so the waits within a test add up and their order matters.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/services/preferences.h"
#include "tests/support/harness.h"
#include "toys/light-bulbs/LightBulb.h"
#include "toys/light-bulbs/LightBulbController.h"
#include "toys/light-bulbs/scene.h"

namespace {

using Game_34::LightBulbController;

// Returns null when the scene fails to load, so callers assert on the result before using it. No
// frame is stepped here, which lets the waits in the tests count from the load. Preferences a test
// wants in force are set before this call.
LightBulbController* open(harness::Harness& h) {
    if (!h.load(Game_34::entry().buildIndex)) return nullptr;
    return h.component<LightBulbController>();
}

// Relies on the pool listing its taken copies in the order they were handed out, so the last is
// the latest launch; null when none is out.
engine::GameObject* newestBulb(LightBulbController& c) {
    std::vector<engine::GameObject*> out = c.poolObjs.takenCopies();
    return out.empty() ? nullptr : out.back();
}

int shardCount(harness::Harness& h) {
    int n = 0;
    // A piece is a body named "Shard" with its look drawn on a child.
    for (engine::MeshRenderer* r : h.world().findObjectsOfType<engine::MeshRenderer>()) {
        // A renderer on a root object has no parent, hence the null check before the name is read.
        const engine::GameObject* piece = r->gameObject()->parent();
        n += piece && piece->name == "Shard" ? 1 : 0;
    }
    return n;
}

}  // namespace

TEST(LightBulbs, TheFirstBulbFliesAfterOneSecondThenOneASecondAndThePoolStopsGrowing) {
    harness::Harness h;
    LightBulbController* c = open(h);
    ASSERT_TRUE(c);
    // The waits add up to 0.95, 1.05, 2.05 and 14.05 s, so the launch count should read 0, 1, 2
    // and 14, with 0.05 s to spare on either side of a launch.
    h.wait(0.95f);
    EXPECT_EQ(c->launched, 0);
    h.wait(0.1f);
    EXPECT_EQ(c->launched, 1);
    h.wait(1.0f);
    EXPECT_EQ(c->launched, 2);
    h.wait(12.0f);
    EXPECT_EQ(c->launched, 14);
    // One launch a second and a 4 s life keep about four bulbs out; the pool may hold a fifth, for
    // a launch that comes just before an old bulb returns.
    EXPECT_LE(c->poolObjs.outCount(), 4);
    EXPECT_LE(c->poolObjs.size(), 5) << "bulbs come back 4 s after launch and are tossed again";
    const int made = c->poolObjs.size();
    h.wait(5.0f);
    EXPECT_EQ(c->poolObjs.size(), made);
}

TEST(LightBulbs, ATapOnAFlyingBulbSmashesAndCountsIt) {
    harness::Harness h;
    LightBulbController* c = open(h);
    ASSERT_TRUE(c);
    // At 1.5 s the first bulb has been flying for half a second and the second is not yet due.
    h.wait(1.5f);
    engine::GameObject* bulb = newestBulb(*c);
    ASSERT_TRUE(bulb);
    ASSERT_TRUE(h.tapOn(bulb));
    EXPECT_EQ(c->number, 1);
    EXPECT_EQ(c->numberText.get()->text, "1");
    EXPECT_FALSE(bulb->activeSelf()) << "smashed bulbs go back to the pool";
    EXPECT_FALSE(c->poolObjs.isOut(bulb));
    ASSERT_EQ(c->poolPar.outCount(), 1);
    engine::GameObject* effect = c->poolPar.takenCopies().front();
    EXPECT_GT(effect->getComponent<engine::ParticleSystem>()->particleCount(), 10) << "a burst of glitter";
    EXPECT_GE(shardCount(h), 5) << "and shards of glass";
    // Together with the next wait this brackets the 3 s life of the effect, at 2.9 and 3.1 s.
    h.wait(2.9f);
    EXPECT_EQ(c->poolPar.outCount(), 1) << "the effect still plays just before 3 s";
    h.wait(0.2f);
    EXPECT_EQ(c->poolPar.outCount(), 0) << "the effect is pooled after 3 s";
    EXPECT_EQ(shardCount(h), 0);
}

// Only the first finger smashes: a second one landing on a bulb while the first is down
// beside every bulb leaves it flying.
TEST(LightBulbs, ASecondFingerOnABulbSmashesNothing) {
    harness::Harness h;
    LightBulbController* c = open(h);
    ASSERT_TRUE(c);
    h.wait(1.5f);
    engine::GameObject* bulb = newestBulb(*c);
    ASSERT_TRUE(bulb);
    h.down(0, 30, 930);
    h.step();
    // Looked up only after the first finger's frame, because the bulb keeps moving and an earlier
    // point would be out of date.
    const engine::Vec2 at = *h.screenPoint(bulb);
    h.down(1, at.x, at.y);
    h.step();
    EXPECT_EQ(c->number, 0);
    EXPECT_TRUE(c->poolObjs.isOut(bulb));
    // The pool's total size is checked, not just the copies out, so this shows that no effect was
    // ever made.
    EXPECT_EQ(c->poolPar.size(), 0);
    h.up(1, at.x, at.y);
    h.up(0, 30, 930);
    h.step();
    // The first finger on the same bulb does smash it.
    ASSERT_TRUE(h.tapOn(bulb));
    // Proves the bulb could be hit all along, so the zero above came from the finger and not from
    // a poor aim.
    EXPECT_EQ(c->number, 1);
}

TEST(LightBulbs, ATapBesideEveryBulbDoesNothing) {
    harness::Harness h;
    LightBulbController* c = open(h);
    ASSERT_TRUE(c);
    h.wait(1.5f);
    const int flying = c->poolObjs.outCount();
    h.tap(30, 930);
    EXPECT_EQ(c->number, 0);
    EXPECT_EQ(c->numberText.get()->text, "0");
    EXPECT_EQ(c->poolObjs.outCount(), flying);
    EXPECT_EQ(c->poolPar.size(), 0);
}

// Mend: a reused bulb used to keep the spin it had; the pool now hands it out at rest.
TEST(LightBulbs, ASmashedBulbIsReusedWithAFreshFourSecondsAndNoOldSpin) {
    harness::Harness h;
    LightBulbController* c = open(h);
    ASSERT_TRUE(c);
    h.wait(1.5f);
    engine::GameObject* bulb = newestBulb(*c);
    ASSERT_TRUE(bulb);
    auto* body = bulb->getComponent<engine::Rigidbody>();
    // A spin of about 70.7 in length, large enough that any remainder would stand out.
    body->setAngularVelocity({30, 40, 50});
    ASSERT_TRUE(h.tapOn(bulb));
    EXPECT_LT(body->angularVelocity().length(), 1e-4f);
    // The next launch takes the first free bulb: this one.
    while (!c->poolObjs.isOut(bulb)) h.step();
    h.step();
    EXPECT_LE(body->angularVelocity().length(), c->maxSpin + 1e-3f) << "only its own new tumble";
    EXPECT_GT(body->velocity().y, 5.0f) << "tossed up afresh";
    // The first launch came at about 1 s, so its old expiry would fall at about 5 s. The bulb goes
    // out again at about 2 s, and this wait runs to about 5.8 s, past the old expiry but short of
    // the new one at 6 s.
    h.wait(3.8f);
    EXPECT_TRUE(c->poolObjs.isOut(bulb)) << "its old expiry was cancelled";
    h.wait(0.3f);
    EXPECT_FALSE(c->poolObjs.isOut(bulb)) << "the new one ran its 4 s";
}

// Sound and vibration each follow the overlay's switch (the app's one sound rule).
TEST(LightBulbs, ASmashSoundsAndVibratesAsTheSwitchesSay) {
    struct Case {
        int sound, vibration;
    };
    const Case cases[] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
    for (const Case& k : cases) {
        // Puts both switches in one number: 10 means sound on and vibration off.
        SCOPED_TRACE(k.sound * 10 + k.vibration);
        harness::Harness h;
        engine::preferences().setInt("Key_Sound", k.sound);
        engine::preferences().setInt("Key_Vibration", k.vibration);
        LightBulbController* c = open(h);
        ASSERT_TRUE(c);
        h.wait(1.5f);
        engine::GameObject* bulb = newestBulb(*c);
        ASSERT_TRUE(bulb);
        engine::Mixer& mixer = h.world().system<engine::AudioSystem>().mixer();
        // Voices and vibrations are read just before the tap, so only what the smash adds is
        // judged.
        const int voices = mixer.voicesInUse();
        const int buzzes = h.input().vibrationCount();
        ASSERT_TRUE(h.tapOn(bulb));
        EXPECT_EQ(c->number, 1);
        EXPECT_EQ(mixer.voicesInUse() > voices, k.sound == 1);
        EXPECT_EQ(h.input().vibrationCount() - buzzes, k.vibration);
    }
}

TEST(LightBulbs, ABulbFliesTheSameArcAt30And144FramesASecond) {
    const float rates[] = {30, 60, 144};
    engine::Vec3 at[3];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rates[i]);
        harness::Harness h(harness::atFrameRate(rates[i]));
        LightBulbController* c = open(h);
        ASSERT_TRUE(c);
        while (c->launched == 0) h.step();
        engine::GameObject* bulb = newestBulb(*c);
        ASSERT_TRUE(bulb);
        // The flight is timed on the physics clock, since frames of different lengths do not end
        // at the same instants. The tiny slack in the loop below keeps rounding from adding an
        // extra step.
        const double launched = h.world().time.fixedTime;
        while (h.world().time.fixedTime < launched + 0.8 - 1e-6) h.step();
        at[i] = bulb->transform().position();
    }
    // The 60 and 144 rates are held against the 30 run. This needs the first launch to be the same
    // in every fresh harness, as a different toss would also move the end point.
    for (int i = 1; i < 3; ++i) EXPECT_LT((at[i] - at[0]).length(), 0.05f) << rates[i];
}

// A tap that smashes nothing still answers at once with a soft swish, as the switch says.
TEST(LightBulbs, AMissedTapSwishesSoftlyUnlessTheSoundIsOff) {
    for (int sound : {1, 0}) {
        SCOPED_TRACE(sound);
        harness::Harness h;
        engine::preferences().setInt("Key_Sound", sound);
        LightBulbController* c = open(h);
        ASSERT_TRUE(c);
        h.wait(1.5f);
        engine::Mixer& mixer = h.world().system<engine::AudioSystem>().mixer();
        const int voices = mixer.voicesInUse();
        h.tap(30, 930);
        EXPECT_EQ(c->number, 0);
        // The miss counter rises whether the sound is on or off; only the voice count depends on
        // the switch.
        EXPECT_EQ(c->misses, 1);
        EXPECT_EQ(mixer.voicesInUse() > voices, sound == 1);
    }
}
