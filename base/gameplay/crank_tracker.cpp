#include "base/gameplay/crank_tracker.h"

#include <cmath>
#include <numbers>

namespace VelkKit::Base::GamePlay {

float CrankTracker::clockwiseFromUp(engine::Vec2 offset) {
    if (offset.x == 0 && offset.y == 0) return 0;
    // atan2(x, y) is the angle from +y towards +x: clockwise on a y-up screen.
    float degrees = std::atan2(offset.x, offset.y) * 180.0f / std::numbers::pi_v<float>;
    if (degrees < 0) degrees += 360.0f;
    return degrees >= 360.0f ? 0.0f : degrees;
}

bool CrankTracker::take(engine::Vec2 finger) {
    const engine::Vec2 offset{finger.x - centre_.x, finger.y - centre_.y};
    fingerAngle_ = clockwiseFromUp(offset);
    inDeadZone_ = offset.x * offset.x + offset.y * offset.y < deadRadius * deadRadius;
    return !inDeadZone_;
}

void CrankTracker::grab(engine::Vec2 centre, engine::Vec2 finger) {
    centre_ = centre;
    held_ = true;
    take(finger);
}

float CrankTracker::follow(engine::Vec2 finger) {
    if (!held_) return 0;
    const float before = fingerAngle_;
    if (!take(finger)) return 0;
    // The shortest way round from the last direction, in (-180, 180].
    float step = std::fmod(fingerAngle_ - before, 360.0f);
    if (step > 180.0f) step -= 360.0f;
    if (step <= -180.0f) step += 360.0f;
    angle_ += step;
    return step;
}

void CrankTracker::track(engine::Vec2 finger) {
    if (held_) take(finger);
}

}  // namespace VelkKit::Base::GamePlay
