/*
 * Drives an animator frame by frame and checks which state it is in, which pose or sprite it has
 * written and which end events it has sent. States hold tracks or sprite frames, and transitions
 * between them fire on triggers, parameters or the end of a state. The tests set parameters or
 * call play(), advance the World by a known number of frames and compare the result with the time
 * that should have passed. Most of them use the fixture's single animated object; those that need
 * a clean start for each case build their own World.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

// Members are initialised in the order they are declared, so world must stay above obj, and obj
// above anim. The constructor body runs last, when ended already exists for the callback to fill.
class AnimatorTest : public ::testing::Test {
protected:
    World world;
    GameObject* obj = world.createObject("Clock");
    Animator* anim = obj->addComponent<Animator>();
    std::vector<std::string> ended;

    AnimatorTest() {
        anim->onStateEnd = [this](const std::string& s) { ended.push_back(s); };
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.frame(dt);
    }
    // The clock's pop: up to 1.3 and back in 0.25 s, then idle.
    void addPop() {
        // Idle is added first, which makes it the state the animator starts in and the one
        // rebind() returns to.
        anim->addState({"Idle"});
        anim->addState({"Start", {track::scalePunch(obj, {1, 1, 1}, 1.3f, 0.25f)}});
        // The empty source name lets the transition fire from whichever state is current, Start
        // included. That is why a trigger during the pop restarts it.
        anim->addTransition({"", "Start", {AnimationCondition::trigger("start")}});
        // No conditions, and the last argument makes the transition wait for the end of Start.
        anim->addTransition({"Start", "Idle", {}, true});
    }
};

SpritePtr frame(float ppu) {
    auto s = std::make_shared<Sprite>();
    s->pixelsPerUnit = ppu;  // tells the frames apart
    return s;
}

TEST_F(AnimatorTest, TriggerPlaysItsStateOnceThenLeavesAtTheEnd) {
    addPop();
    frames(1);
    EXPECT_EQ(anim->currentState(), "Idle");

    anim->setTrigger("start");
    frames(1);
    EXPECT_EQ(anim->currentState(), "Start");
    EXPECT_FALSE(anim->isTriggerSet("start"));  // used up: one pop per trigger
    // The frame that enters the state already counts, so this makes 8 frames, about 0.133 s, next
    // to the peak at 0.125 s. The 7 frames after it bring the total to 15, which is the full 0.25
    // s.
    frames(7);                                  // half way: at the top of the pop
    EXPECT_NEAR(obj->transform().localScale().x, 1.3f, 0.01f);
    frames(7);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(obj->transform().localScale().x, 1.0f);
    EXPECT_EQ(ended, std::vector<std::string>{"Start"});

    // A trigger during the pop restarts it (a second landing on the clock shows).
    anim->setTrigger("start");
    frames(5);
    anim->setTrigger("start");
    frames(1);
    // Without a restart the time would be 6 frames, 0.1 s. One frame means the state was entered
    // anew.
    EXPECT_NEAR(anim->stateTime(), 1.0f / 60.0f, 1e-4f);
}

// The tile shrink: its end hides the tile, exactly once and on the exact end pose, at any
// frame rate.
TEST_F(AnimatorTest, EndEventFiresOnceOnTheFinalPoseAtAnyFrameRate) {
    for (float fps : {30.0f, 60.0f, 144.0f, 7.0f}) {
        World w;
        GameObject* tile = w.createObject("Tile");
        auto* a = tile->addComponent<Animator>();
        a->addState({"Idle"});
        a->addState({"ScaleSmaller", {track::localScale(tile, {1, 1, 1}, {0, 0, 0}, 0.5f, 0, Ease::InBack)}});
        int ends = 0;
        // Starts at a value the track never produces, so a callback that did not run can't pass
        // for the final pose of 0.
        Vec3 scaleAtEnd{9, 9, 9};
        a->onStateEnd = [&](const std::string& s) {
            // Other states may report their end too; only the shrink is counted.
            if (s != "ScaleSmaller") return;
            ++ends;
            scaleAtEnd = tile->transform().localScale();
        };
        w.frame(1 / fps);
        a->play("ScaleSmaller");
        // The number of frames in 0.5 s, rounded to nearest. At 7 fps that is 3.5, rounded to 4,
        // and the 3 frames run first cover 0.43 s, so the end must not have come yet.
        const int n = static_cast<int>(fps * 0.5f + 0.5f);
        for (int i = 0; i < n - 1; ++i) w.frame(1 / fps);
        EXPECT_EQ(ends, 0) << fps;
        // One or two of these frames finish the shrink, and the rest show that the event does not
        // repeat while the state stays at its end.
        for (int i = 0; i < 5; ++i) w.frame(1 / fps);
        EXPECT_EQ(ends, 1) << fps;
        // Compared exactly: a frame that oversteps 0.5 s must still write the end value, not a
        // sample taken near it.
        EXPECT_EQ(scaleAtEnd.x, 0.0f) << fps;
        EXPECT_TRUE(a->stateEnded());
        EXPECT_EQ(a->currentState(), "ScaleSmaller");  // no way out: it stays shrunk
    }
}

// The walking figure: "Dir" 2 walks right, 1 left; setting the same value every frame does
// not restart the walk, and the frames cycle.
TEST_F(AnimatorTest, IntegerParameterSwitchesLoopingFrameStates) {
    auto* sr = obj->addComponent<SpriteRenderer>();
    std::vector<SpritePtr> right = {frame(1), frame(2), frame(3)}, left = {frame(4), frame(5)};
    anim->addState({"Stand"});
    anim->addState({"WalkRight", {}, right, 10, true});
    anim->addState({"WalkLeft", {}, left, 10, true});
    anim->addTransition({"", "WalkRight", {AnimationCondition::equals("Dir", 2)}});
    anim->addTransition({"", "WalkLeft", {AnimationCondition::equals("Dir", 1)}});

    anim->setInteger("Dir", 2);
    std::vector<float> shown;
    for (int i = 0; i < 36; ++i) {
        // The condition on Dir holds on every frame, yet the transition must not enter WalkRight
        // again. If it did, the state time would keep going back and the first picture would never
        // give way to the second.
        anim->setInteger("Dir", 2);
        world.frame(1.0f / 60.0f);
        // At 10 pictures a second and 60 frames a second each picture lasts 6 frames. The first
        // sample is taken when 0.1 s has passed, so it shows picture 2, then 3, then 1 again after
        // the 0.3 s loop.
        if (i % 6 == 5) shown.push_back(sr->sprite->pixelsPerUnit);
    }
    EXPECT_EQ(anim->currentState(), "WalkRight");
    EXPECT_EQ(shown, (std::vector<float>{2, 3, 1, 2, 3, 1}));
    EXPECT_TRUE(ended.empty());  // loops never end

    anim->setInteger("Dir", 1);
    frames(1);
    EXPECT_EQ(anim->currentState(), "WalkLeft");
    EXPECT_EQ(sr->sprite->pixelsPerUnit, 4.0f);
}

// A reflection copies the sprite in its late update: it must see this frame's sprite, even
// when its component runs before the animator's.
TEST_F(AnimatorTest, LateUpdatesSeeThisFramesSprite) {
    struct Mirror : Component {
        SpriteRenderer* source = nullptr;
        SpritePtr seen;
        void lateUpdate() override { seen = source->sprite; }
    };
    World w;
    GameObject* girl = w.createObject("Girl2D");
    // Added before the animator on purpose, so that component order alone would let it run first
    // and copy the previous picture.
    auto* mirror = girl->addComponent<Mirror>();
    auto* sr = girl->addComponent<SpriteRenderer>();
    mirror->source = sr;
    auto* a = girl->addComponent<Animator>();
    // 60 pictures a second at 60 frames a second changes the sprite on every frame, so a copy that
    // is one frame late differs each time.
    a->addState({"Walk", {}, {frame(1), frame(2), frame(3), frame(4)}, 60, true});
    for (int i = 0; i < 6; ++i) {
        w.frame(1.0f / 60.0f);
        EXPECT_EQ(mirror->seen, sr->sprite) << "frame " << i;
    }
}

TEST_F(AnimatorTest, ConditionsOfEveryKind) {
    struct Case {
        AnimationCondition c;
        bool flag;
        int value;
        bool fires;
    };
    // The value 3 is tried against both greater and less than 3 and fires neither, so both
    // comparisons are strict.
    const std::vector<Case> cases = {
        {AnimationCondition::isTrue("b"), true, 0, true},     {AnimationCondition::isTrue("b"), false, 0, false},
        {AnimationCondition::isFalse("b"), false, 0, true},   {AnimationCondition::isFalse("b"), true, 0, false},
        {AnimationCondition::equals("i", 3), false, 3, true}, {AnimationCondition::equals("i", 3), false, 4, false},
        {AnimationCondition::notEquals("i", 3), false, 4, true}, {AnimationCondition::greater("i", 3), false, 4, true},
        {AnimationCondition::greater("i", 3), false, 3, false},  {AnimationCondition::less("i", 3), false, 2, true},
        {AnimationCondition::less("i", 3), false, 3, false},
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        World w;
        auto* a = w.createObject("A")->addComponent<Animator>();
        a->addState({"From"});
        a->addState({"To"});
        a->addTransition({"From", "To", {cases[k].c}});
        // Both parameters are set for each case, though its condition reads only one of them.
        a->setBool("b", cases[k].flag);
        a->setInteger("i", cases[k].value);
        // A single frame is enough to start in From, test the condition and move on to To.
        w.frame(0.02f);
        EXPECT_EQ(a->isPlaying("To"), cases[k].fires) << "case " << k;
    }
}

TEST_F(AnimatorTest, PlayEntersAtOnceAndRestartsTheSameState) {
    anim->addState({"Idle"});
    anim->addState({"BumperHit", {track::localScale(obj, {1.4f, 1.4f, 1}, {1, 1, 1}, 0.3f)}});
    frames(1);
    anim->play("BumperHit");
    // The first pose shows in the same frame as the hit.
    EXPECT_EQ(obj->transform().localScale().x, 1.4f);
    // Moves 10 frames into the 0.3 s state, so that time 0 and scale 1.4 below can only come from
    // a restart.
    frames(10);
    anim->play("BumperHit");
    EXPECT_EQ(anim->stateTime(), 0.0f);
    EXPECT_EQ(obj->transform().localScale().x, 1.4f);

    // The counters are shared, so they are cleared first. Quiet mode does not stop the warning
    // from being counted, and the unknown name leaves the current state alone.
    resetLogCounts();
    setLogQuiet(true);
    anim->play("NoSuchState");
    setLogQuiet(false);
    EXPECT_EQ(logCounts().warnings, 1);
    EXPECT_EQ(anim->currentState(), "BumperHit");
}

TEST_F(AnimatorTest, TracksWaitForTheirStartAndUnscaledTimeRunsWhilePaused) {
    anim->unscaledTime = true;
    float a = -1, b = -1;
    // Each track gives its start, length, easing and a function that receives the progress from 0
    // to 1. The second starts when the first ends, so the state lasts 1 s.
    anim->addState({"Slide",
                    {{0, 0.5f, Ease::Linear, [&](float p) { a = p; }}, {0.5f, 0.5f, Ease::Linear, [&](float p) { b = p; }}}});
    world.time.timeScale = 0;  // a paused game's panel still slides in
    frames(15);
    EXPECT_NEAR(a, 0.5f, 0.01f);
    // Zero rather than the initial -1: a track that has not started yet is still applied, at its
    // first pose.
    EXPECT_EQ(b, 0.0f);
    frames(30);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 0.01f);
    // 15 + 30 + 16 = 61 frames, one more than the 1 s needs, so rounding can't leave the state
    // just short of its end.
    frames(16);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(ended, std::vector<std::string>{"Slide"});
}

TEST_F(AnimatorTest, RebindGoesBackToTheDefaultStateWithNoParameters) {
    addPop();
    frames(1);
    anim->setTrigger("start");
    anim->setBool("b", true);
    anim->setInteger("i", 5);
    frames(3);
    // Set with no frame after it, so the trigger is still pending when rebind() is called and has
    // to be dropped there.
    anim->setTrigger("start");
    anim->rebind();
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_FALSE(anim->isTriggerSet("start"));
    EXPECT_FALSE(anim->getBool("b"));
    EXPECT_EQ(anim->getInteger("i"), 0);
    // A trigger that had survived the rebind would start the pop again within these frames.
    frames(2);
    EXPECT_EQ(anim->currentState(), "Idle");
}

}  // namespace
