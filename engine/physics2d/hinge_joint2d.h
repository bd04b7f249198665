#pragma once
// Pins this object's rigidbody to another body (or to the world) at an anchor point, free
// to turn about it, optionally driven by a motor and held within angle limits. Angles are
// degrees of this body relative to the connected one, zero where the joint was made.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {

namespace detail {
struct Joint2D;
class World2D;
}  // namespace detail

class Rigidbody2D;

struct JointMotor2D {
    float motorSpeed = 0;  // degrees per second
    float maxMotorTorque = 10000;
};

struct JointAngleLimits2D {
    float min = 0;  // degrees
    float max = 0;
};

class HingeJoint2D : public Component {
public:
    HingeJoint2D();
    ~HingeJoint2D() override;

    // Empty: pinned to the world.
    Rigidbody2D* connectedBody() const { return connected_.get(); }
    void setConnectedBody(Rigidbody2D* body);
    // In this object's local space.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    // In the connected body's local space, or the world when there is none.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 anchor);
    // On: the connected anchor is placed under the anchor when the joint is made.
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void setAutoConfigureConnectedAnchor(bool on);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void setMotor(JointMotor2D motor);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    JointAngleLimits2D limits() const { return limits_; }
    void setLimits(JointAngleLimits2D limits);

    // Zero while the joint is not in the simulation.
    float jointAngle() const;
    float jointSpeed() const;
    bool isConnected() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class detail::World2D;
    void settingsChanged();
    void rebuild();

    Ref<Rigidbody2D> connected_;
    bool hasConnected_ = false;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    std::unique_ptr<detail::Joint2D> joint_;
    detail::World2D* world2d_ = nullptr;
};

}  // namespace engine
