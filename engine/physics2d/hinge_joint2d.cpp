/*
 * Keeps the hinge's settings in plain fields and passes them to the Box2D joint in one of two
 * ways. A change of body, anchor or collision drops the joint, to be made again later, while motor
 * and limit changes are written into the live one. With no joint yet, setters only store.
 */
#include "engine/physics2d/hinge_joint2d.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics2d/detail/world2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

HingeJoint2D::HingeJoint2D() : joint_(std::make_unique<detail::Joint2D>()) {}

HingeJoint2D::~HingeJoint2D() = default;

void HingeJoint2D::onEnable() {
    world2d_ = &world().system<Physics2D>().impl();
    world2d_->addJoint(*this);
}

void HingeJoint2D::onDisable() {
    if (world2d_) world2d_->removeJoint(*this);
    world2d_ = nullptr;
}

void HingeJoint2D::rebuild() {
    if (world2d_) world2d_->dropJoint(*this);  // made again at the next sync
}

void HingeJoint2D::settingsChanged() {
    b2RevoluteJoint* j = joint_->joint;
    if (!j) return;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed * kDeg2Rad);
    j->SetMaxMotorTorque(std::max(motor_.maxMotorTorque, 0.0f));
    j->EnableLimit(useLimits_);
    // Box2D requires lower <= upper, so swapped limits are put in order: min 30 and max -10 become
    // -10 to 30 degrees.
    j->SetLimits(std::min(limits_.min, limits_.max) * kDeg2Rad,
                 std::max(limits_.min, limits_.max) * kDeg2Rad);
    // Box2D does not solve sleeping bodies, so without this a resting pair could ignore the new
    // settings.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void HingeJoint2D::setConnectedBody(Rigidbody2D* body) {
    connected_ = body ? body->ref<Rigidbody2D>() : Ref<Rigidbody2D>();
    // Remembers that a body was chosen, even if its reference later yields null.
    hasConnected_ = body != nullptr;
    rebuild();
}

void HingeJoint2D::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    rebuild();
}

void HingeJoint2D::setConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    rebuild();
}

void HingeJoint2D::setAutoConfigureConnectedAnchor(bool on) {
    autoConfigure_ = on;
    rebuild();
}

void HingeJoint2D::setEnableCollision(bool on) {
    enableCollision_ = on;
    rebuild();
}

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    settingsChanged();
}

void HingeJoint2D::setMotor(JointMotor2D motor) {
    motor_ = motor;
    settingsChanged();
}

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    settingsChanged();
}

void HingeJoint2D::setLimits(JointAngleLimits2D limits) {
    limits_ = limits;
    settingsChanged();
}

float HingeJoint2D::jointAngle() const {
    return joint_->joint ? joint_->joint->GetJointAngle() * kRad2Deg : 0;
}

float HingeJoint2D::jointSpeed() const {
    return joint_->joint ? joint_->joint->GetJointSpeed() * kRad2Deg : 0;
}

// Syncs first, since a joint just dropped by a setter is only made again there.
bool HingeJoint2D::isConnected() const {
    if (world2d_) world2d_->syncIfAuto();
    return joint_->joint != nullptr;
}

}  // namespace engine
