#pragma once
// Tweens: a value animated over a duration with easing, loops and callbacks. Each tween
// has a target object; it stops when the target is destroyed and can be cancelled by
// target. Tweens advance after lateUpdate, and the last step lands exactly on the end value.
//
//   engine::tween::moveTo(card, {0, 1, 0}, 0.3f).setEase(engine::Ease::OutBack).onComplete([] {...});
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/easing.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace engine {

class GameObject;

enum class LoopType { Restart, PingPong };
using TweenId = unsigned long long;

class Tween {
public:
    // Called with eased progress in [0, 1] (beyond for overshooting eases).
    using Apply = std::function<void(float)>;
    // Captures the start value when the tween begins (after its delay) and returns the applier.
    using Begin = std::function<Apply()>;

    Tween& setEase(Ease e) { ease_ = e; curve_.reset(); return *this; }
    Tween& setCurve(AnimationCurve c) { curve_ = std::make_shared<AnimationCurve>(std::move(c)); return *this; }
    Tween& setDelay(float seconds) { delay_ = seconds; return *this; }
    // count < 0 loops forever; PingPong plays every second loop backwards.
    Tween& setLoops(int count, LoopType type = LoopType::Restart) { loops_ = count; loopType_ = type; return *this; }
    Tween& setUnscaledTime(bool unscaled = true) { unscaled_ = unscaled; return *this; }
    Tween& onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
    Tween& onUpdate(std::function<void(float)> fn) { onUpdate_ = std::move(fn); return *this; }
    TweenId id() const { return id_; }

private:
    friend class TweenSystem;
    float eased(float t) const;

    TweenId id_ = 0;
    Ref<GameObject> target_;
    bool hasTarget_ = false;
    Begin begin_;
    Apply apply_;
    float duration_ = 0, delay_ = 0, elapsed_ = 0;
    int loops_ = 1, loopsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    std::shared_ptr<AnimationCurve> curve_;
    bool unscaled_ = false, started_ = false, finished_ = false;
    std::function<void()> onComplete_;
    std::function<void(float)> onUpdate_;
};

class TweenSystem : public System {
public:
    int order() const override { return 100; }
    Tween& add(GameObject* target, float duration, Tween::Begin begin);
    void cancel(TweenId id);
    // Cancels every tween on `target`; with `complete`, jumps them to their end first.
    int cancelTarget(GameObject* target, bool complete = false);
    bool isTweening(GameObject* target) const;
    int count() const;
    // A tween runs; an endless one on a hidden object (a hidden panel's turning glow) shows
    // nothing and never ends, so it does not count.
    bool inMotion() const override;
    void lateFrame() override;
    void sceneUnloading() override;

private:
    void advance(Tween& t, float dt);
    std::vector<std::unique_ptr<Tween>> tweens_;
    TweenId next_ = 1;
    bool running_ = false;
};

namespace tween {

Tween& moveTo(GameObject* target, Vec3 to, float duration);
Tween& moveLocalTo(GameObject* target, Vec3 to, float duration);
Tween& moveBy(GameObject* target, Vec3 delta, float duration);
// Shortest-path rotation to an orientation.
Tween& rotateTo(GameObject* target, Quat to, float duration);
Tween& rotateLocalTo(GameObject* target, Quat to, float duration);
// Adds local Euler angles over the duration (a full 360 turns all the way round).
Tween& rotateLocalBy(GameObject* target, Vec3 eulerDelta, float duration);
Tween& scaleTo(GameObject* target, Vec3 to, float duration);
// Generic values; the setter receives the interpolated value every frame.
Tween& value(GameObject* target, float from, float to, float duration, std::function<void(float)> set);
Tween& value(GameObject* target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set);
Tween& value(GameObject* target, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set);
Tween& value(GameObject* target, Color from, Color to, float duration, std::function<void(Color)> set);
// A value whose start is read when the tween begins.
Tween& valueFromCurrent(GameObject* target, std::function<float()> get, float to, float duration,
                        std::function<void(float)> set);
// Waits, then calls `fn` (a tween with nothing to animate).
Tween& delayedCall(GameObject* target, float seconds, std::function<void()> fn);
int cancel(GameObject* target, bool complete = false);
bool isTweening(GameObject* target);

}  // namespace tween
}  // namespace engine
