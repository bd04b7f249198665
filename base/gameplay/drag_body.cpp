/*
 * Turns finger positions into the motion of a held physics body, and into the aim of a pull-back
 * shot. Screen points pass through moveTo() and pointOnPlane() to setTarget(), which stores the
 * finger point and feeds the flick history. fixedUpdate() reads target() once per physics step, so
 * moves between steps only replace the goal. Call tetherTo() after grab(), which clears any
 * tether. The aim functions share no state with the drag.
 */
#include "base/gameplay/drag_body.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

namespace VelkKit::Base::GamePlay {

using engine::Vec3;

std::optional<Vec3> pointOnPlane(const engine::Camera& camera, engine::Vec2 screen, const DragPlane& plane) {
    const engine::Ray ray = camera.screenPointToRay(screen);
    const Vec3 normal = plane.normal.normalized();
    const float along = Vec3::dot(ray.direction, normal);
    if (std::fabs(along) < 1e-6f) return std::nullopt;
    // From 10 units above a level plane, looking straight down, along is -1 and the dot product
    // -10, so distance is 10. Flipping the normal flips both signs and leaves the result alone.
    const float distance = Vec3::dot(plane.point - ray.origin, normal) / along;
    // The negated test rejects NaN as well as negative distances.
    if (!(distance >= 0) || !std::isfinite(distance)) return std::nullopt;
    return ray.getPoint(distance);
}

Vec3 dragVelocity(Vec3 position, Vec3 target, float stepSeconds, const DragSettings& settings) {
    // A time shorter than the step would overshoot the target. With the default settings a gap of
    // 0.12 asks for 2 units per second; a gap of 0.6 asks for 10 and is cut to 5.
    const float seconds = std::max({settings.catchUpSeconds, stepSeconds, 1e-4f});
    Vec3 v = (target - position) * (1.0f / seconds);
    const float speed = v.length();
    if (speed > settings.maxSpeed && speed > 0) v = v * (settings.maxSpeed / speed);
    return v;
}

void FlickTracker::reset(Vec3 point, double time) {
    count_ = 0;
    next_ = 0;
    add(point, time);
}

void FlickTracker::add(Vec3 point, double time) {
    samples_[next_] = {point, time};
    next_ = (next_ + 1) % kSamples;
    count_ = std::min(count_ + 1, kSamples);
}

Vec3 FlickTracker::velocity() const {
    if (count_ < 2) return {};
    // next_ is the slot to be written, so the newest sample is one behind it; adding kSamples
    // keeps the index from going negative.
    const Sample& newest = samples_[(next_ + kSamples - 1) % kSamples];
    // The oldest sample still inside the window, or the one just before it, so a single
    // slow frame still gives a speed.
    const Sample* oldest = nullptr;
    for (int i = 2; i <= count_; ++i) {
        const Sample& s = samples_[(next_ + kSamples - i) % kSamples];
        oldest = &s;
        // At 60 samples a second this stops five samples back, at 0.083 s. At 240 the ring runs
        // out first, after 15 intervals or 0.0625 s.
        if (newest.time - s.time >= windowSeconds) break;
    }
    const double span = newest.time - oldest->time;
    if (span <= 1e-6) return {};
    return (newest.point - oldest->point) * static_cast<float>(1.0 / span);
}

void BodyDrag::grab(engine::Rigidbody& body, Vec3 grabPoint, const DragPlane& plane) {
    body_ = body.ref<engine::Rigidbody>();
    plane_ = plane;
    // The grab point should lie on the plane: later finger points do, so any distance between them
    // would shift the body on the first move.
    grabOffset_ = grabPoint - body.position();
    fingerPoint_ = grabPoint;
    tethered_ = false;
    flick_.reset(grabPoint, time().time);
    body.wakeUp();
}

bool BodyDrag::moveTo(const engine::Camera& camera, engine::Vec2 screen) {
    const std::optional<Vec3> p = pointOnPlane(camera, screen, plane_);
    if (!p) return false;
    setTarget(*p);
    return true;
}

void BodyDrag::setTarget(Vec3 fingerPoint) {
    fingerPoint_ = fingerPoint;
    flick_.add(fingerPoint, time().time);
}

void BodyDrag::tetherTo(Vec3 anchor, float length) {
    tethered_ = true;
    tetherAnchor_ = anchor;
    tetherLength_ = length;
}

Vec3 BodyDrag::target() const {
    const Vec3 t = fingerPoint_ - grabOffset_;
    if (!tethered_) return t;
    const Vec3 out = (t - tetherAnchor_).normalized();
    // Straight over the anchor the way is unclear: stay where the body is.
    if (out.length() == 0) return body_ ? body_->position() : t;
    // With the anchor at (0, 5, 0), length 2 and t at (3, 5, 0), the result is (2, 5, 0).
    return tetherAnchor_ + out * tetherLength_;
}

void BodyDrag::release() {
    body_ = {};
    tethered_ = false;
}

void BodyDrag::fixedUpdate() {
    engine::Rigidbody* body = body_.get();
    if (!body) return;
    if (body->isKinematic()) {
        body->movePosition(target());
        return;
    }
    Vec3 v = dragVelocity(body->position(), target(), time().fixedDeltaTime, settings);
    if (tethered_) {
        // Only along the sphere: the string takes no push or pull.
        const Vec3 out = (body->position() - tetherAnchor_).normalized();
        // A v of (3, 4, 0) with out at (0, 1, 0) becomes (3, 0, 0).
        v = v - out * Vec3::dot(v, out);
    }
    body->setVelocity(v);
    body->setAngularVelocity({});
    body->wakeUp();
}

void BodyDrag::dumpFields(nlohmann::json& fields) const {
    fields["holding"] = holding();
    const Vec3 t = target();
    fields["target"] = {t.x, t.y, t.z};
}

PullBack pullBack(Vec3 ball, Vec3 finger, const PullBackSettings& settings) {
    PullBack shot;
    const Vec3 back = ball - finger;
    shot.pull = back.length();
    shot.direction = back.normalized();
    shot.armed = shot.pull > settings.deadZone && shot.direction.length() > 0;
    // Only strength is clamped, pull is not: with maxPull 2, a pull of 0.5 gives 0.25 and a pull
    // of 3 gives 1.
    shot.strength = settings.maxPull > 0 ? std::clamp(shot.pull, 0.0f, settings.maxPull) / settings.maxPull : 0.0f;
    return shot;
}

// Does not look at armed, so the line also shows inside the dead zone unless the caller hides it.
void showAimLine(engine::LineRenderer& line, Vec3 ball, Vec3 finger, const PullBack& shot) {
    line.points = {ball, finger};
    const engine::Color weak{1, 1, 1, 0.55f}, strong{1.0f, 0.55f, 0.3f, 0.95f};
    const engine::Color c = engine::Color::lerp(weak, strong, shot.strength);
    line.startColor = c;
    line.endColor = engine::Color{c.r, c.g, c.b, c.a * 0.35f};
    line.setEnabled(true);
}

void hideAimLine(engine::LineRenderer& line) { line.setEnabled(false); }

}  // namespace VelkKit::Base::GamePlay
