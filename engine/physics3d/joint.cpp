/*
 * Registers joints with the 3D world and passes their settings to Bullet. Between onEnable and
 * onDisable the world pointer is set; outside that, setters just store values. Changes to the
 * connected body, collision, anchor or axis go through rebuild(), which drops the constraint for
 * the next sync, while motor and limit changes edit a live one in place and so keep its zero
 * angle.
 */
#include "engine/physics3d/joint.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics3d/detail/world3d.h"
#include "engine/physics3d/hinge_joint.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"

namespace engine {

Joint::Joint() : joint_(std::make_unique<detail::Joint3D>()) {}

Joint::~Joint() = default;

void Joint::onEnable() {
    world3d_ = &world().system<Physics3D>().impl();
    world3d_->addJoint(*this);
}

void Joint::onDisable() {
    if (world3d_) world3d_->removeJoint(*this);
    world3d_ = nullptr;
}

void Joint::rebuild() {
    if (world3d_) world3d_->dropJoint(*this);
}

void Joint::setConnectedBody(Rigidbody* body) {
    connected_ = body ? body->ref<Rigidbody>() : Ref<Rigidbody>();
    // Tells a joint to the world apart from one whose chosen body no longer resolves;
    // connected_.get() can be null for both.
    hasConnected_ = body != nullptr;
    rebuild();
}

void Joint::setEnableCollision(bool on) {
    enableCollision_ = on;
    rebuild();
}

bool Joint::isConnected() const {
    // A joint still waiting to be made gets its chance first, so this const query can change the
    // world.
    if (world3d_) world3d_->syncIfAuto();
    return joint_->constraint != nullptr;
}

void HingeJoint::setAnchor(Vec3 anchor) {
    anchor_ = anchor;
    rebuild();
}

void HingeJoint::setAxis(Vec3 axis) {
    axis_ = axis;
    rebuild();
}

void HingeJoint::setUseMotor(bool on) {
    useMotor_ = on;
    settingsChanged();
}

void HingeJoint::setMotor(JointMotor motor) {
    motor_ = motor;
    settingsChanged();
}

void HingeJoint::setUseLimits(bool on) {
    useLimits_ = on;
    settingsChanged();
}

void HingeJoint::setLimits(JointLimits limits) {
    limits_ = limits;
    settingsChanged();
}

void HingeJoint::settingsChanged() {
    auto* h = static_cast<btHingeConstraint*>(joint_->constraint.get());
    if (!h || !world3d_) return;
    // Bullet's hinge angle runs against the engine's rotation rule, so angles change sign on
    // the way in and out; its motor limit is an impulse per step.
    float impulse = std::max(motor_.force, 0.0f) * world3d_->stepLength();
    h->enableAngularMotor(useMotor_, -motor_.targetVelocity * kDeg2Rad, impulse);
    // Negating swaps the order, so the larger limit goes first: -30 and 90 become -90 and 30
    // degrees.
    if (useLimits_)
        h->setLimit(-std::max(limits_.min, limits_.max) * kDeg2Rad,
                    -std::min(limits_.min, limits_.max) * kDeg2Rad);
    else
        h->setLimit(1, -1);  // lower above upper: free
    // A sleeping body would not respond to the new settings until something else woke it.
    h->getRigidBodyA().activate(true);
    h->getRigidBodyB().activate(true);
}

float HingeJoint::angle() const {
    auto* h = static_cast<btHingeConstraint*>(joint_->constraint.get());
    return h ? -h->getHingeAngle() * kRad2Deg : 0;
}

float HingeJoint::velocity() const {
    auto* h = static_cast<btHingeConstraint*>(joint_->constraint.get());
    if (!h) return 0;
    // Turning rate of body B relative to A about the hinge axis, the third column of Bullet's
    // frame. Taken from angular velocities, not the hinge angle, it needs no sign change.
    btVector3 axis =
        h->getRigidBodyA().getWorldTransform().getBasis() * h->getAFrame().getBasis().getColumn(2);
    btVector3 rel = h->getRigidBodyB().getAngularVelocity() - h->getRigidBodyA().getAngularVelocity();
    return rel.dot(axis) * kRad2Deg;
}

}  // namespace engine
