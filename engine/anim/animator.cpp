/*
 * Plays named animation states on game objects and moves between them by triggers, booleans and
 * integers. Enabled animators register with AnimatorSystem, whose animate() advances each one per
 * call: a transition is tried first, then the state's clock moves, then apply() writes the pose
 * for that time through track callbacks and sprite frames. When a state ends, its handler runs and
 * transitions are tried again. The resting flag links the two classes: advance() sets it,
 * parameter setters and state entry clear it, and inMotion() reads it. The builders in the track
 * namespace make the callbacks that states carry.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
// The slack tweens use too: 30 frames of 1/60 s must finish a 0.5 s state.
constexpr float kEndSlack = 1e-5f;
}  // namespace

// A state with a known name replaces the old one in its slot, so the order holds. That matters
// because the first state is the one entered by default.
AnimationState& Animator::addState(AnimationState state) {
    for (auto& s : states_)
        if (s.name == state.name) return s = std::move(state);
    states_.push_back(std::move(state));
    return states_.back();
}

void Animator::addTransition(AnimationTransition transition) { transitions_.push_back(std::move(transition)); }

bool Animator::hasState(const std::string& name) const { return find(name) != nullptr; }

// The trigger stays set until a transition that uses it is taken, or until resetTrigger() or
// rebind() clears it. Clearing the resting flag makes inMotion() report the animator before the
// next advance.
void Animator::setTrigger(const std::string& name) {
    triggers_[name] = true;
    resting_ = false;
}
void Animator::resetTrigger(const std::string& name) { triggers_.erase(name); }
bool Animator::isTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
void Animator::setBool(const std::string& name, bool value) {
    bools_[name] = value;
    resting_ = false;
}
bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}
void Animator::setInteger(const std::string& name, int value) {
    ints_[name] = value;
    resting_ = false;
}
int Animator::getInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

const AnimationState* Animator::find(const std::string& name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

float Animator::lengthOf(const AnimationState& s) const {
    if (s.length >= 0) return s.length;
    float end = 0;
    for (const auto& t : s.tracks) end = std::max(end, t.start + std::max(0.0f, t.duration));
    if (!s.frames.empty() && s.framesPerSecond > 0)
        end = std::max(end, static_cast<float>(s.frames.size()) / s.framesPerSecond);
    return end;
}

// An unknown name leaves the current state running. Naming the state already playing restarts it
// from zero.
void Animator::play(const std::string& name) {
    if (!find(name)) {
        logWarning("Animator on '" + gameObject()->name + "': no state named '" + name + "'");
        return;
    }
    enter(name);
}

// Applying at time zero shows the first pose at once instead of on the next advance.
void Animator::enter(const std::string& name) {
    current_ = name;
    time_ = 0;
    ended_ = false;
    resting_ = false;
    entered_ = true;
    apply();
}

// Parameters are dropped before the first state is entered, so no old trigger or value can drive a
// transition out of it.
void Animator::rebind() {
    resting_ = false;
    triggers_.clear();
    bools_.clear();
    ints_.clear();
    current_.clear();
    time_ = 0;
    ended_ = false;
    entered_ = false;
    if (!states_.empty()) enter(states_.front().name);
}

SpriteRenderer* Animator::frameRenderer() {
    if (!spriteTarget) {
        SpriteRenderer* r = gameObject()->getComponent<SpriteRenderer>();
        if (!r) r = gameObject()->getComponentInChildren<SpriteRenderer>(true);
        if (r) spriteTarget = r->ref<SpriteRenderer>();
    }
    return spriteTarget.get();
}

void Animator::apply() {
    const AnimationState* s = find(current_);
    if (!s) return;
    for (const auto& t : s->tracks) {
        if (!t.apply) continue;
        // A track without duration is a step: 0 before its start, 1 from then on.
        float p = t.duration > 0 ? (time_ - t.start) / t.duration : (time_ >= t.start ? 1.0f : 0.0f);
        if (t.duration > 0 && time_ + kEndSlack >= t.start + t.duration) p = 1;
        p = std::clamp(p, 0.0f, 1.0f);
        // The two ends bypass the easing curve, so a track starts and finishes on exact values.
        t.apply(p <= 0 ? 0.0f : p >= 1 ? 1.0f : ease(t.ease, p));
    }
    if (!s->frames.empty() && s->framesPerSecond > 0) {
        const int n = static_cast<int>(s->frames.size());
        // The slack keeps a rounded-down clock from showing the previous frame: at 10 frames per
        // second, 0.299995 s gives index 3 rather than 2. With 4 frames, index 5 then wraps to 1
        // in a loop and stays at 3 otherwise.
        int i = static_cast<int>(std::floor((time_ + kEndSlack) * s->framesPerSecond));
        i = s->loop ? i % n : std::min(i, n - 1);
        if (SpriteRenderer* r = frameRenderer()) r->sprite = s->frames[static_cast<size_t>(std::max(0, i))];
    }
}

// Parameters that were not set read as false or 0, so IsFalse, or Equals with 0, holds for them
// from the start.
bool Animator::holds(const AnimationCondition& c) const {
    using K = AnimationCondition::Kind;
    switch (c.kind) {
        case K::Trigger: return isTriggerSet(c.parameter);
        case K::IsTrue: return getBool(c.parameter);
        case K::IsFalse: return !getBool(c.parameter);
        case K::Equals: return getInteger(c.parameter) == c.value;
        case K::NotEquals: return getInteger(c.parameter) != c.value;
        case K::Greater: return getInteger(c.parameter) > c.value;
        case K::Less: return getInteger(c.parameter) < c.value;
    }
    return false;
}

// Transitions are tried in the order they were added and the first that fits wins. An empty source
// matches any current state, and an empty condition list holds at once.
bool Animator::tryTransition() {
    for (const auto& tr : transitions_) {
        if (!tr.from.empty() && tr.from != current_) continue;
        if (tr.afterEnd && !ended_) continue;
        bool usesTrigger = false;
        bool ok = true;
        for (const auto& c : tr.conditions) {
            usesTrigger = usesTrigger || c.kind == AnimationCondition::Kind::Trigger;
            ok = ok && holds(c);
        }
        if (!ok || !find(tr.to)) continue;
        // Without this, a boolean left true would re-enter the same state on every advance and
        // keep its clock from progressing. A trigger is used up when taken, so it may restart the
        // state.
        if (tr.from.empty() && tr.to == current_ && !usesTrigger) continue;
        // Triggers are consumed here, once the transition is certain; a rejected one leaves them
        // set for later.
        for (const auto& c : tr.conditions)
            if (c.kind == AnimationCondition::Kind::Trigger) triggers_.erase(c.parameter);
        enter(tr.to);
        return true;
    }
    return false;
}

// A play() made before start() has already entered a state, which must not be overwritten by the
// default.
void Animator::start() {
    if (!entered_ && !states_.empty()) enter(states_.front().name);
}

void Animator::onEnable() {
    world().system<AnimatorSystem>().add(this);
    registered_ = true;
}

// Also reached through onDestroy(), so the flag turns a second call into a no-op.
void Animator::onDisable() {
    if (registered_)
        if (auto* s = world().findSystem<AnimatorSystem>()) s->remove(this);
    registered_ = false;
}

void Animator::onDestroy() { onDisable(); }

void AnimatorSystem::add(Animator* a) {
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.push_back(a);
}

// During animate() the slot is nulled instead of erased, because erasing would shift later
// animators under the running index and skip one. The empty slots are swept after the loop.
void AnimatorSystem::remove(Animator* a) {
    auto it = std::find(animators_.begin(), animators_.end(), a);
    if (it == animators_.end()) return;
    if (running_)
        *it = nullptr;
    else
        animators_.erase(it);
}

int AnimatorSystem::count() const {
    return static_cast<int>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

bool AnimatorSystem::inMotion() const {
    for (const Animator* a : animators_)
        if (a && !a->resting_) return true;
    return false;
}

void AnimatorSystem::animate() {
    running_ = true;
    // End handlers may enable or disable players: ones enabled now start next frame.
    const size_t n = animators_.size();
    // Each slot is read when its turn comes, since an earlier animator's handler may have nulled
    // it.
    for (size_t i = 0; i < n; ++i)
        if (Animator* a = animators_[i]) a->advance();
    running_ = false;
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
}

void Animator::advance() {
    if (!entered_) {
        if (states_.empty()) return;
        enter(states_.front().name);
    }
    resting_ = false;
    const bool moved = tryTransition();
    const AnimationState* s = find(current_);
    if (!s) return;
    const float length = lengthOf(*s);
    const Time& t = time();
    const float dt = unscaledTime ? t.unscaledDeltaTime : t.deltaTime;
    // A state with no set length, tracks or frames has nothing to play: its clock stands still and
    // it does not end, so transitions waiting for the end do not leave it. An explicit length
    // makes an empty state a timed wait.
    const bool rests = s->length < 0 && s->tracks.empty() && s->frames.empty();
    resting_ = !moved && (ended_ || rests);
    if (!ended_ && !rests) {
        time_ += dt;
        if (s->loop) {
            // The overshoot carries into the next round so loops keep their pace: with length 0.5,
            // a clock at 0.51 continues from about 0.01.
            if (length > 0 && time_ + kEndSlack >= length) time_ = std::fmod(time_ + kEndSlack, length);
        } else if (time_ + kEndSlack >= length) {
            // Clamping to the exact length lets apply() write the final pose before the end
            // handler runs.
            time_ = length;
            ended_ = true;
        }
        apply();
        if (ended_) {
            // The name is copied because the handler may call play() and change the current state.
            // If it replays the same state, the cleared end flag still prevents a second
            // transition.
            const std::string name = current_;
            if (onStateEnd) onStateEnd(name);
            // The handler may have moved on already.
            if (current_ == name && ended_) tryTransition();
        }
    }
}

void Animator::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["state"] = current_;
    fields["stateTime"] = time_;
    fields["stateEnded"] = ended_;
    auto& params = fields["parameters"];
    params = nlohmann::json::object();
    // The three kinds share one object, so a name used twice shows the later write: integers over
    // booleans, triggers over both.
    for (const auto& [k, v] : bools_) params[k] = v;
    for (const auto& [k, v] : ints_) params[k] = v;
    for (const auto& [k, v] : triggers_) params[k] = "trigger";
}

namespace track {
namespace {

// The callback holds a Ref, not a raw pointer, and does nothing when that yields no object, as
// with a null target.
template <class F>
AnimationTrack make(GameObject* target, float duration, float start, Ease e, F set) {
    Ref<GameObject> r = target ? target->ref() : Ref<GameObject>();
    return {start, duration, e, [r, set](float p) {
                if (GameObject* o = r.get()) set(*o, p);
            }};
}

// The end value is returned as is because a + (b - a) can round: in floats, going from 1e8 to 1
// would give 0.
Vec3 lerp3(Vec3 a, Vec3 b, float p) { return p == 1.0f ? b : a + (b - a) * p; }

}  // namespace

AnimationTrack localScale(GameObject* target, Vec3 from, Vec3 to, float duration, float start, Ease e) {
    return make(target, duration, start, e, [from, to](GameObject& o, float p) {
        o.transform().setLocalScale(lerp3(from, to, p));
    });
}

AnimationTrack localPosition(GameObject* target, Vec3 from, Vec3 to, float duration, float start, Ease e) {
    return make(target, duration, start, e, [from, to](GameObject& o, float p) {
        o.transform().setLocalPosition(lerp3(from, to, p));
    });
}

AnimationTrack localEulerAngles(GameObject* target, Vec3 from, Vec3 to, float duration, float start, Ease e) {
    return make(target, duration, start, e, [from, to](GameObject& o, float p) {
        o.transform().setLocalEulerAngles(lerp3(from, to, p));
    });
}

AnimationTrack scalePunch(GameObject* target, Vec3 rest, float peak, float duration, float start) {
    return make(target, duration, start, Ease::Linear, [rest, peak](GameObject& o, float p) {
        const float k = p >= 1.0f ? 1.0f : 1.0f + (peak - 1.0f) * std::sin(std::numbers::pi_v<float> * p);
        o.transform().setLocalScale(rest * k);
    });
}

// Holds the renderer itself rather than going through make(), which binds a game object.
AnimationTrack spriteColor(SpriteRenderer* target, Color from, Color to, float duration, float start, Ease e) {
    Ref<SpriteRenderer> r = target ? target->ref<SpriteRenderer>() : Ref<SpriteRenderer>();
    return {start, duration, e, [r, from, to](float p) {
                if (SpriteRenderer* s = r.get())
                    s->color = p == 1.0f ? to
                                         : Color{from.r + (to.r - from.r) * p, from.g + (to.g - from.g) * p,
                                                 from.b + (to.b - from.b) * p, from.a + (to.a - from.a) * p};
            }};
}

}  // namespace track
}  // namespace engine
