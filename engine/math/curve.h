/*
 * Maps a time to a value through a list of keyframes that the curve owns.
 */
#pragma once
// Animation curves: cubic Hermite keyframes, clamped outside the first and last key.
#include <vector>

namespace engine {

struct Keyframe {
    // inTangent shapes the segment ending at this key, outTangent the one starting here.
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are not sorted here, so they must come in ascending time.
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve constant(float t0, float t1, float v);

    float evaluate(float t) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    void addKey(Keyframe k);
    float duration() const { return keys_.empty() ? 0.0f : keys_.back().time - keys_.front().time; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
