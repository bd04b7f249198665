#pragma once
// Follows a finger turning around a point, like a crank or a dial: the clockwise angle it
// has turned through, unwrapped across whole turns. Each step adds the shortest turn from
// the last position to the new one, so the total depends only on the path of the finger,
// not on how many frames sampled it: a slow circle and a fast one count the same.
//
//   CrankTracker crank;               // positions in screen pixels, y up
//   crank.grab(centre, touch.position);
//   float turned = crank.follow(touch.position);   // this step, degrees clockwise
//   holder->setLocalEulerAngles({0, -crank.angle(), 0});
//
// Within `deadRadius` of the centre the direction means little: steps ending there turn
// nothing, but the finger's direction is still taken.
#include "engine/math/vec.h"

namespace VelkKit::Base::GamePlay {

class CrankTracker {
public:
    float deadRadius = 20.0f;  // pixels

    // A finger lands: turning is now measured around `centre`. The total angle is kept.
    void grab(engine::Vec2 centre, engine::Vec2 finger);
    // The finger is at `finger` now; returns the clockwise degrees it turned since the last
    // step (negative anticlockwise; 0 when not held or within the dead radius).
    float follow(engine::Vec2 finger);
    // Follows the finger's direction without turning (while the crank is locked, say), so
    // the next real step starts from here rather than from where it was.
    void track(engine::Vec2 finger);
    void release() { held_ = false; }

    bool held() const { return held_; }
    // Whether the last position given was within the dead radius.
    bool inDeadZone() const { return inDeadZone_; }
    engine::Vec2 centre() const { return centre_; }
    // The clockwise turn so far, degrees, across grabs.
    float angle() const { return angle_; }
    void setAngle(float degrees) { angle_ = degrees; }
    // The finger's direction from the centre, clockwise from straight up, in [0, 360).
    float fingerAngle() const { return fingerAngle_; }

    // The clockwise angle from straight up to `offset`, in [0, 360) (0 for a zero offset).
    static float clockwiseFromUp(engine::Vec2 offset);

private:
    bool take(engine::Vec2 finger);  // updates the direction; false within the dead radius

    engine::Vec2 centre_;
    float angle_ = 0;
    float fingerAngle_ = 0;
    bool held_ = false;
    bool inDeadZone_ = false;
};

}  // namespace VelkKit::Base::GamePlay
