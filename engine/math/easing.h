#pragma once
// The standard easing set: each maps t in [0, 1] to progress, 0 at t = 0 and 1 at t = 1.
namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

float ease(Ease kind, float t);

}  // namespace engine
