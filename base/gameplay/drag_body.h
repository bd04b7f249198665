#pragma once
// Dragging a body under a finger, and aiming a pull-back shot.
//
// A finger drags a body on a plane (the table, the tray, a board behind a cradle): the
// point under the finger on that plane is the target, and every physics step the body is
// driven towards it. A dynamic body is given the velocity that closes the gap, so joints,
// walls and other bodies still act on it (a hinged ball stays on its arc); a kinematic
// body is moved through the step. Nothing is teleported, and since the drive runs per
// physics step, a drag is the same at any frame rate.
//
//   BodyDrag* drag = controllerObject->addComponent<BodyDrag>();
//   drag->grab(*ballBody, hit.point, DragPlane{{0, 0, 1.0f}, {0, 0, -1}});
//   drag->moveTo(*camera, touch.position);       // each frame while the finger is down
//   drag->release();                             // the body keeps its speed: a flick
//
// A pull-back shot aims from the finger towards the ball: pullBack() gives the direction,
// the pull (clamped) and whether it passes the dead zone; showAimLine() draws it.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {
class Camera;
class LineRenderer;
class Rigidbody;
}  // namespace engine

namespace VelkKit::Base::GamePlay {

struct DragPlane {
    engine::Vec3 point;
    engine::Vec3 normal{0, 1, 0};
};

// Where the camera's ray through `screen` (engine pixels) meets the plane; empty when the
// ray runs along the plane or meets it behind the camera.
std::optional<engine::Vec3> pointOnPlane(const engine::Camera& camera, engine::Vec2 screen, const DragPlane& plane);

struct DragSettings {
    // How long a dynamic body takes to close the gap to the finger; never less than a step.
    float catchUpSeconds = 0.06f;
    float maxSpeed = 5;  // units per second
};

// The velocity that carries a body from `position` to `target` in one catch-up time, no
// faster than the settings allow.
engine::Vec3 dragVelocity(engine::Vec3 position, engine::Vec3 target, float stepSeconds, const DragSettings& settings);

// The speed of a moving point over the last `windowSeconds`: a finger's flick.
class FlickTracker {
public:
    float windowSeconds = 0.08f;
    void reset(engine::Vec3 point, double time);
    void add(engine::Vec3 point, double time);
    engine::Vec3 velocity() const;

private:
    struct Sample {
        engine::Vec3 point;
        double time = 0;
    };
    static constexpr int kSamples = 16;
    Sample samples_[kSamples];
    int count_ = 0, next_ = 0;
};

class BodyDrag : public engine::Component {
public:
    DragSettings settings;

    // Takes hold of `body` at `grabPoint` (world); the finger then moves on `plane`. The
    // grab point stays under the finger, so the body does not jump to centre on it.
    void grab(engine::Rigidbody& body, engine::Vec3 grabPoint, const DragPlane& plane);
    // For a body on a string or rod (a hinge, a pendulum): the target is kept on the sphere
    // of `length` about `anchor`, so the drive never pulls against the joint. Until release.
    void tetherTo(engine::Vec3 anchor, float length);
    // Moves the target under the finger; false (the target stays) when the ray misses the plane.
    bool moveTo(const engine::Camera& camera, engine::Vec2 screen);
    void setTarget(engine::Vec3 fingerPoint);
    // Lets go; the body keeps the velocity the drag gave it.
    void release();

    bool holding() const { return static_cast<bool>(body_); }
    engine::Rigidbody* body() const { return body_.get(); }
    // Where the body's centre is being taken.
    engine::Vec3 target() const;
    const DragPlane& plane() const { return plane_; }
    // The finger's speed on the plane, world units per second.
    engine::Vec3 fingerVelocity() const { return flick_.velocity(); }

    void fixedUpdate() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Ref<engine::Rigidbody> body_;
    DragPlane plane_;
    engine::Vec3 grabOffset_;
    engine::Vec3 fingerPoint_;
    FlickTracker flick_;
    bool tethered_ = false;
    engine::Vec3 tetherAnchor_;
    float tetherLength_ = 0;
};

// ---- Pull-back aim ---------------------------------------------------------------------

struct PullBackSettings {
    float deadZone = 0;  // a pull no longer than this shoots nothing
    float maxPull = 1;   // a longer pull shoots no harder
};

struct PullBack {
    engine::Vec3 direction;  // unit, from the finger towards the ball: where the shot goes
    float pull = 0;          // how far the finger is from the ball
    float strength = 0;      // pull clamped to maxPull, over maxPull: 0..1
    bool armed = false;      // beyond the dead zone
};

// The shot a finger at `finger` pulling back from `ball` aims; both in one space (world
// points on a plane, or screen pixels).
PullBack pullBack(engine::Vec3 ball, engine::Vec3 finger, const PullBackSettings& settings);

// Shows `line` from the ball to the finger; it is faint for a weak pull and
// warms with a strong one. hideAimLine() turns it off.
void showAimLine(engine::LineRenderer& line, engine::Vec3 ball, engine::Vec3 finger, const PullBack& shot);
void hideAimLine(engine::LineRenderer& line);

}  // namespace VelkKit::Base::GamePlay
