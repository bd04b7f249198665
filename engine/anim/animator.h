#pragma once
// A small state player for a scene object: named states that animate it, parameters
// (triggers, bools, ints) that move it between states, and an event when a state ends.
//
//   auto* anim = clock->addComponent<engine::Animator>();
//   anim->addState({"Idle"});
//   anim->addState({"Start", {engine::track::scalePunch(clock, {1, 1, 1}, 1.25f, 0.3f)}});
//   anim->addTransition({"", "Start", {engine::AnimationCondition::trigger("start")}});
//   anim->addTransition({"Start", "Idle", {}, /*afterEnd=*/true});
//   anim->setTrigger("start");                     // the pop plays, then back to Idle
//
// A state is a set of tracks (each a tween over part of the state: a setter fed eased
// progress from 0 to 1) and, optionally, sprite frames shown on a sprite renderer. The
// state's own clock drives all of them, so they stay in step with each other and with
// the end event. The first state added is the default one, entered on the first frame.
//
// Every frame, after the game's updates and routines, before any lateUpdate (so a late
// update sees this frame's pose and sprite) and before tweens:
//   1. the first transition whose conditions all hold fires (transitions from the current
//      state and from any state, in the order they were added); the triggers it tested
//      are used up. A transition from any state does not re-enter the state already
//      playing unless it tests a trigger, so "Dir == 2 -> WalkRight" does not restart
//      WalkRight every frame while a "start" trigger does restart its pop;
//   2. the state's clock advances by the frame time (scaled, unless `unscaledTime`) and
//      its tracks and frame are applied;
//   3. a state that is not a loop and reaches its length stays on its last pose, calls
//      `onStateEnd` with its name once, and then may leave by an `afterEnd` transition.
// play() enters a state at once, from its start, even the one already playing (a bumper
// hit twice flashes twice), and applies its first pose in the same call.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/math/color.h"
#include "engine/math/easing.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace engine {

class SpriteRenderer;

// One tween inside a state: from `start` seconds for `duration` seconds, `apply` receives
// the eased progress (0 before the start, 1 after the end; beyond for overshooting eases).
struct AnimationTrack {
    float start = 0;
    float duration = 0;
    Ease ease = Ease::Linear;
    std::function<void(float)> apply;
};

struct AnimationState {
    std::string name;
    std::vector<AnimationTrack> tracks = {};
    // Sprite frames shown one after another at `framesPerSecond` (on a loop they cycle).
    std::vector<SpritePtr> frames = {};
    float framesPerSecond = 12;
    bool loop = false;
    // Seconds; below 0 it is the end of the last track or frame. A state with nothing in it
    // and no length (an idle state) rests until something moves it on: it never ends.
    float length = -1;
};

struct AnimationCondition {
    enum class Kind { Trigger, IsTrue, IsFalse, Equals, NotEquals, Greater, Less };
    std::string parameter;
    Kind kind = Kind::Trigger;
    int value = 0;

    static AnimationCondition trigger(std::string p) { return {std::move(p), Kind::Trigger, 0}; }
    static AnimationCondition isTrue(std::string p) { return {std::move(p), Kind::IsTrue, 0}; }
    static AnimationCondition isFalse(std::string p) { return {std::move(p), Kind::IsFalse, 0}; }
    static AnimationCondition equals(std::string p, int v) { return {std::move(p), Kind::Equals, v}; }
    static AnimationCondition notEquals(std::string p, int v) { return {std::move(p), Kind::NotEquals, v}; }
    static AnimationCondition greater(std::string p, int v) { return {std::move(p), Kind::Greater, v}; }
    static AnimationCondition less(std::string p, int v) { return {std::move(p), Kind::Less, v}; }
};

struct AnimationTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimationCondition> conditions;  // all must hold; none: always (with afterEnd)
    bool afterEnd = false;                        // only once `from` has played to its end
};

class Animator : public Component {
public:
    // Shown the states' frames; the object's own sprite renderer (or its first child's) when
    // not set.
    Ref<SpriteRenderer> spriteTarget;
    bool unscaledTime = false;
    // Called with the state's name when a state that is not a loop reaches its end.
    std::function<void(const std::string&)> onStateEnd;

    // Set-up. A state added again under the same name replaces the old one.
    AnimationState& addState(AnimationState state);
    void addTransition(AnimationTransition transition);
    bool hasState(const std::string& name) const;

    // Parameters. A trigger stays set until a transition uses it or it is reset; an unknown
    // parameter reads as false or 0.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;

    // Enters the state now, from its start. An unknown name logs one warning and changes
    // nothing.
    void play(const std::string& name);
    // The state playing ("" before the first frame when there are no states).
    const std::string& currentState() const { return current_; }
    bool isPlaying(const std::string& name) const { return current_ == name; }
    // Seconds into the current state (stops at its length unless it loops).
    float stateTime() const { return time_; }
    // The current state (not a loop) has reached its end.
    bool stateEnded() const { return ended_; }
    // Back to the default state with every parameter cleared (a pooled copy being reused).
    void rebind();

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    friend class AnimatorSystem;
    void advance();
    const AnimationState* find(const std::string& name) const;
    float lengthOf(const AnimationState& s) const;
    void enter(const std::string& name);
    void apply();
    bool holds(const AnimationCondition& c) const;
    bool tryTransition();
    SpriteRenderer* frameRenderer();

    std::vector<AnimationState> states_;
    std::vector<AnimationTransition> transitions_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::string current_;
    float time_ = 0;
    bool resting_ = false;  // the last advance changed nothing and the next will not either
    bool ended_ = false;
    bool entered_ = false;
    bool registered_ = false;
};

// Runs every enabled state player once a frame, in the order they were enabled.
class AnimatorSystem : public System {
public:
    void add(Animator* a);
    void remove(Animator* a);
    int count() const;
    void animate() override;
    // A player moves on until its state has ended or rests, with no transition to take.
    bool inMotion() const override;

private:
    std::vector<Animator*> animators_;  // null where one left during a pass
    bool running_ = false;
};

// Track builders for the usual cases; each reads nothing when it starts, so a state plays
// the same way every time.
namespace track {

AnimationTrack localScale(GameObject* target, Vec3 from, Vec3 to, float duration, float start = 0,
                          Ease ease = Ease::OutQuad);
AnimationTrack localPosition(GameObject* target, Vec3 from, Vec3 to, float duration, float start = 0,
                             Ease ease = Ease::OutQuad);
AnimationTrack localEulerAngles(GameObject* target, Vec3 from, Vec3 to, float duration, float start = 0,
                                Ease ease = Ease::OutQuad);
// Up to `rest` × `peak` and back to `rest` (a pop).
AnimationTrack scalePunch(GameObject* target, Vec3 rest, float peak, float duration, float start = 0);
// The sprite renderer's colour.
AnimationTrack spriteColor(SpriteRenderer* target, Color from, Color to, float duration, float start = 0,
                           Ease ease = Ease::Linear);

}  // namespace track
}  // namespace engine
