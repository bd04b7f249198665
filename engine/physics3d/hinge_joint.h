#pragma once
// Lets this object's rigidbody turn about one axis through an anchor, relative to the
// connected body (or the world), optionally driven by a motor and held within limits.
// Angles are degrees, zero where the joint was made, positive turning about the axis by the
// engine's rotation rule.
#include "engine/math/vec.h"
#include "engine/physics3d/joint.h"

namespace engine {

struct JointMotor {
    float targetVelocity = 0;  // degrees per second
    float force = 0;           // the largest torque the motor may use
};

struct JointLimits {
    float min = 0;  // degrees
    float max = 0;
};

class HingeJoint : public Joint {
public:
    // Both in this object's local space.
    Vec3 anchor() const { return anchor_; }
    void setAnchor(Vec3 anchor);
    Vec3 axis() const { return axis_; }
    void setAxis(Vec3 axis);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor motor() const { return motor_; }
    void setMotor(JointMotor motor);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    JointLimits limits() const { return limits_; }
    void setLimits(JointLimits limits);

    // Zero while the joint is not in the simulation.
    float angle() const;
    float velocity() const;

private:
    friend class detail::World3D;
    void settingsChanged();

    Vec3 anchor_;
    Vec3 axis_{1, 0, 0};
    bool useMotor_ = false;
    JointMotor motor_;
    bool useLimits_ = false;
    JointLimits limits_;
};

}  // namespace engine
