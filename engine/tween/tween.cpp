/*
 * Runs value animations once a frame and builds the common ones. The functions in the tween
 * namespace wrap a setter in a begin closure and pass it to TweenSystem::add(), which owns the
 * tween and returns it for further setup. lateFrame() steps the unfinished tweens through
 * advance(), which waits out the delay, calls begin once to capture the start and get the applier,
 * then feeds the applier eased progress until the loops are used up. Cancelling and scene
 * unloading only set finished_; lateFrame() alone erases, so indices stay valid while callbacks
 * run.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

// A curve wins over the named ease, and setEase() drops the curve, so the later of the two setters
// decides.
float Tween::eased(float t) const { return curve_ ? curve_->evaluate(t) : ease(ease_, t); }

// The returned reference survives growth of tweens_, as each tween has its own allocation, but it
// dies when lateFrame() erases the finished tween; keep the id for later use. A null target gives
// a tween that neither an object's death nor a scene change ends.
Tween& TweenSystem::add(GameObject* target, float duration, Tween::Begin begin) {
    auto t = std::make_unique<Tween>();
    t->id_ = next_++;
    if (target) {
        t->target_ = target->ref();
        t->hasTarget_ = true;
    }
    // Anything within the end-of-loop rounding slack plays as instant; an endless loop that
    // short could never use up a frame's time.
    t->duration_ = duration > 1e-5f ? duration : 0.0f;
    t->begin_ = std::move(begin);
    Tween& ref = *t;
    tweens_.push_back(std::move(t));
    return ref;
}

void TweenSystem::cancel(TweenId id) {
    for (auto& t : tweens_)
        if (t->id_ == id) t->finished_ = true;
}

// With `complete`, a tween that has not begun, even one still in its delay, captures its start now
// so that it can be put at its end. Neither onUpdate nor onComplete is called.
int TweenSystem::cancelTarget(GameObject* target, bool complete) {
    int n = 0;
    for (auto& t : tweens_) {
        if (t->finished_ || !t->hasTarget_ || t->target_.get() != target) continue;
        if (complete) {
            if (!t->started_ && t->begin_) t->apply_ = t->begin_();
            if (t->apply_) {
                // An even number of ping-pong loops ends on a backwards one: with 2 loops the
                // second runs from 1 to 0, so the resting value is the start. An endless ping-pong
                // is put at 1.
                bool backwards = t->loopType_ == LoopType::PingPong && t->loops_ > 0 && t->loops_ % 2 == 0;
                t->apply_(backwards ? 0.0f : 1.0f);
            }
        }
        t->finished_ = true;
        ++n;
    }
    return n;
}

bool TweenSystem::isTweening(GameObject* target) const {
    for (const auto& t : tweens_)
        if (!t->finished_ && t->hasTarget_ && t->target_.get() == target) return true;
    return false;
}

bool TweenSystem::inMotion() const {
    for (const auto& t : tweens_) {
        if (t->finished_) continue;
        const GameObject* target = t->target_.get();
        const bool hidden = t->hasTarget_ && target && !target->activeInHierarchy();
        if (!(hidden && t->loops_ < 0)) return true;
    }
    return false;
}

int TweenSystem::count() const {
    int n = 0;
    for (const auto& t : tweens_)
        if (!t->finished_) ++n;
    return n;
}

void TweenSystem::advance(Tween& t, float dt) {
    // hasTarget_ is tested too, since a tween made without a target also holds an empty reference.
    // A destroyed target ends the tween without onComplete.
    if (t.hasTarget_ && !t.target_) {
        t.finished_ = true;
        return;
    }
    if (t.delay_ > 0) {
        t.delay_ -= dt;
        if (t.delay_ > 0) return;
        // The part of the frame past the delay is played: 0.1 s left and a 0.25 s frame give 0.15
        // s of animation.
        dt = -t.delay_;
        t.delay_ = 0;
    }
    if (!t.started_) {
        t.started_ = true;
        if (t.begin_) t.apply_ = t.begin_();
    }
    t.elapsed_ += dt;
    for (;;) {
        bool backwards = t.loopType_ == LoopType::PingPong && (t.loopsDone_ % 2 == 1);
        // Frame times add up with rounding: 30 frames of 1/60 s must finish a 0.5 s tween.
        if (t.duration_ <= 0 || t.elapsed_ + 1e-5f >= t.duration_) {
            // The loop ends exactly on its end value.
            if (t.apply_) t.apply_(backwards ? 0.0f : 1.0f);
            if (t.onUpdate_) t.onUpdate_(backwards ? 0.0f : 1.0f);
            ++t.loopsDone_;
            // Tested after a loop has played, so a count of 0 still plays one.
            if (t.loops_ >= 0 && t.loopsDone_ >= t.loops_) {
                t.finished_ = true;
                if (t.onComplete_) t.onComplete_();
                return;
            }
            // Time past the end carries into the next loop: 0.6 s into a 0.5 s loop leaves 0.1 s.
            // The rounding slack can end a loop slightly early, and max() keeps that from leaving
            // a negative time.
            t.elapsed_ = t.duration_ <= 0 ? 0 : std::max(0.0f, t.elapsed_ - t.duration_);
            if (t.loopType_ == LoopType::Restart && t.begin_ && t.apply_) t.apply_(0.0f);
            // An instant tween plays one loop per frame; without this return an endless one would
            // never leave the for loop.
            if (t.duration_ <= 0) return;
            continue;
        }
        float p = t.elapsed_ / t.duration_;
        float e = t.eased(backwards ? 1.0f - p : p);
        if (t.apply_) t.apply_(e);
        if (t.onUpdate_) t.onUpdate_(e);
        return;
    }
}

void TweenSystem::lateFrame() {
    World* w = World::current();
    if (!w) return;
    running_ = true;
    // Callbacks may add tweens; those start next frame.
    size_t n = tweens_.size();
    // Goes by index because a callback that adds a tween may reallocate tweens_, which would
    // invalidate iterators.
    for (size_t i = 0; i < n; ++i) {
        Tween& t = *tweens_[i];
        if (t.finished_) continue;
        advance(t, t.unscaled_ ? w->time.unscaledDeltaTime : w->time.deltaTime);
    }
    running_ = false;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->finished_; }),
                  tweens_.end());
}

// Tweens without a target live on through the change; the ones ended here do not call onComplete.
void TweenSystem::sceneUnloading() {
    World* w = World::current();
    for (auto& t : tweens_) {
        if (!t->hasTarget_) continue;
        // Objects kept across loads keep their tweens (an overlay fading over the change).
        GameObject* o = t->target_.get();
        if (o && w && o->scene() == &w->persistentScene()) continue;
        t->finished_ = true;
    }
}

namespace tween {
namespace {

TweenSystem& systemOf(GameObject* target) { return target->world().system<TweenSystem>(); }

// At t = 1 the end value itself, not a + (b - a) * 1, which can miss it by a rounding step.
template <class V>
V lerpValue(V a, V b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}
Color lerpValue(Color a, Color b, float t) {
    if (t == 1.0f) return b;
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// `from` is fixed when the call is made, not when the tween begins. The setter runs without a look
// at the target, relying on advance() to end the tween first if the object is gone.
template <class V>
Tween& valueOf(GameObject* target, V from, V to, float duration, std::function<void(V)> set) {
    return systemOf(target).add(target, duration, [from, to, set] {
        return Tween::Apply([from, to, set](float t) { set(lerpValue(from, to, t)); });
    });
}

}  // namespace

// The begin closure uses the reference unchecked because advance() ends a tween with a dead target
// before calling it. The applier tests it on each call.
Tween& moveTo(GameObject* target, Vec3 to, float duration) {
    Ref<GameObject> r = target->ref();
    return systemOf(target).add(target, duration, [r, to] {
        Vec3 from = r->transform().position();
        return Tween::Apply([r, from, to](float t) {
            if (auto* o = r.get()) o->transform().setPosition(lerpValue(from, to, t));
        });
    });
}

Tween& moveLocalTo(GameObject* target, Vec3 to, float duration) {
    Ref<GameObject> r = target->ref();
    return systemOf(target).add(target, duration, [r, to] {
        Vec3 from = r->transform().localPosition();
        return Tween::Apply([r, from, to](float t) {
            if (auto* o = r.get()) o->transform().setLocalPosition(lerpValue(from, to, t));
        });
    });
}

// Counts from where the object stands once the delay is over, not from its position at the call.
Tween& moveBy(GameObject* target, Vec3 delta, float duration) {
    Ref<GameObject> r = target->ref();
    return systemOf(target).add(target, duration, [r, delta] {
        Vec3 from = r->transform().position();
        return Tween::Apply([r, from, delta](float t) {
            if (auto* o = r.get()) o->transform().setPosition(t == 1.0f ? from + delta : from + delta * t);
        });
    });
}

Tween& rotateTo(GameObject* target, Quat to, float duration) {
    Ref<GameObject> r = target->ref();
    return systemOf(target).add(target, duration, [r, to] {
        Quat from = r->transform().rotation();
        return Tween::Apply([r, from, to](float t) {
            if (auto* o = r.get()) o->transform().setRotation(t >= 1 ? to : Quat::slerpUnclamped(from, to, t));
        });
    });
}

Tween& rotateLocalTo(GameObject* target, Quat to, float duration) {
    Ref<GameObject> r = target->ref();
    return systemOf(target).add(target, duration, [r, to] {
        Quat from = r->transform().localRotation();
        return Tween::Apply([r, from, to](float t) {
            if (auto* o = r.get())
                o->transform().setLocalRotation(t >= 1 ? to : Quat::slerpUnclamped(from, to, t));
        });
    });
}

// Scales the angles before turning them into a rotation, so halfway through 360 degrees is a turn
// of 180. Interpolating between the two end orientations would not move at all, as a full turn
// ends where it began.
Tween& rotateLocalBy(GameObject* target, Vec3 eulerDelta, float duration) {
    Ref<GameObject> r = target->ref();
    return systemOf(target).add(target, duration, [r, eulerDelta] {
        Quat from = r->transform().localRotation();
        return Tween::Apply([r, from, eulerDelta](float t) {
            if (auto* o = r.get()) o->transform().setLocalRotation(from * Quat::euler(eulerDelta * t));
        });
    });
}

Tween& scaleTo(GameObject* target, Vec3 to, float duration) {
    Ref<GameObject> r = target->ref();
    return systemOf(target).add(target, duration, [r, to] {
        Vec3 from = r->transform().localScale();
        return Tween::Apply([r, from, to](float t) {
            if (auto* o = r.get()) o->transform().setLocalScale(lerpValue(from, to, t));
        });
    });
}

Tween& value(GameObject* target, float from, float to, float duration, std::function<void(float)> set) {
    return valueOf<float>(target, from, to, duration, std::move(set));
}
Tween& value(GameObject* target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set) {
    return valueOf<Vec2>(target, from, to, duration, std::move(set));
}
Tween& value(GameObject* target, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set) {
    return valueOf<Vec3>(target, from, to, duration, std::move(set));
}
Tween& value(GameObject* target, Color from, Color to, float duration, std::function<void(Color)> set) {
    return valueOf<Color>(target, from, to, duration, std::move(set));
}

Tween& valueFromCurrent(GameObject* target, std::function<float()> get, float to, float duration,
                        std::function<void(float)> set) {
    return systemOf(target).add(target, duration, [get, to, set] {
        float from = get();
        return Tween::Apply([from, to, set](float t) { set(from + (to - from) * t); });
    });
}

// With no duration the tween finishes in the frame that uses up the wait, and that runs `fn`.
// Destroying the target or cancelling its tweens first drops the call. `target` must not be null,
// as it supplies the world.
Tween& delayedCall(GameObject* target, float seconds, std::function<void()> fn) {
    return systemOf(target).add(target, 0, nullptr).setDelay(seconds).onComplete(std::move(fn));
}

int cancel(GameObject* target, bool complete) { return systemOf(target).cancelTarget(target, complete); }
bool isTweening(GameObject* target) { return systemOf(target).isTweening(target); }

}  // namespace tween
}  // namespace engine
