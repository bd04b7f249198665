/*
 * Keeps a rigid body's settings and carries them over to a Bullet body that need not exist yet.
 * Enabling registers the component with the physics world and disabling takes it out. Settings
 * such as mass and drag are stored first; then, if body_->body is set, they are applied to it or
 * it is marked dirty for the world. Forces, torques and moves are dropped without a live body,
 * while velocity and pose getters fall back on settings_ or the transform. Several methods use
 * world3d_ after testing just body_->body, so a live body must imply an enabled component.
 */
#include "engine/physics3d/rigidbody.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/detail/world3d.h"
#include "engine/physics3d/physics3d.h"

namespace engine {

using detail::toBt;
using detail::toQuat;
using detail::toVec;

Rigidbody::Rigidbody() : body_(std::make_unique<detail::Body3D>()) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() {
    world3d_ = &world().system<Physics3D>().impl();
    world3d_->addBody(*this);
}

void Rigidbody::onDisable() {
    // Removal needs the world pointer, so it is cleared afterwards; setPosition and setRotation
    // test it to know whether there is a world to sync.
    if (world3d_) world3d_->removeBody(*this);
    world3d_ = nullptr;
}

void Rigidbody::setMass(float mass) {
    settings_.mass = mass;
    if (body_->body) world3d_->markDirty(*body_);
}

void Rigidbody::setDrag(float drag) {
    settings_.drag = drag;
    if (body_->body) world3d_->applyDamping(*body_);
}

void Rigidbody::setAngularDrag(float drag) {
    settings_.angularDrag = drag;
    if (body_->body) world3d_->applyDamping(*body_);
}

void Rigidbody::setUseGravity(bool on) {
    settings_.useGravity = on;
    btRigidBody* b = body_->body.get();
    // A kinematic body keeps the new setting but its Bullet flags and gravity stay as they are.
    if (!b || settings_.kinematic) return;
    if (on) {
        b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(world3d_->gravity());
    } else {
        // Bullet stores gravity per body. The flag stops the world from writing its own gravity
        // into this body, and the zero vector clears what the body already holds; both are needed.
        b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(btVector3(0, 0, 0));
    }
    // A sleeping body is not integrated, so without this it would hang in place after gravity is
    // switched on.
    b->activate(true);
}

void Rigidbody::setKinematic(bool kinematic) {
    // Setting the same value again must not mark the body and its shapes dirty for nothing.
    if (settings_.kinematic == kinematic) return;
    settings_.kinematic = kinematic;
    if (!body_->body) return;
    world3d_->markDirty(*body_);
    // A triangle mesh becomes a hull on a dynamic body, and back.
    for (detail::Shape3D* s : body_->solids) s->dirty = true;
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    settings_.constraints = constraints;
    btRigidBody* b = body_->body.get();
    if (!b) return;
    // A frozen axis gets factor 0 and a free one 1, and Bullet scales velocity changes by it.
    // FreezePositionX | FreezeRotationY (2 | 32 = 34) gives linear (0, 1, 1) and angular (1, 0,
    // 1).
    auto free = [&](RigidbodyConstraints f) { return hasConstraint(constraints, f) ? 0.0f : 1.0f; };
    b->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                 free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
    b->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                  free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));
}

void Rigidbody::setFreezeRotation(bool freeze) {
    unsigned bits = static_cast<unsigned>(settings_.constraints);
    // 112 is 16 + 32 + 64, the three rotation bits; position bits pass through. Single frozen axes
    // are not remembered: 18 (position X, rotation X) becomes 114 when frozen and 2 when freed
    // again.
    setConstraints(static_cast<RigidbodyConstraints>(freeze ? bits | 112u : bits & ~112u));
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode mode) {
    settings_.detection = mode;
    if (body_->body) world3d_->markDirty(*body_);
}

Vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = body_->body.get()) return toVec(b->getLinearVelocity());
    return settings_.velocity;
}

void Rigidbody::setVelocity(Vec3 v) {
    btRigidBody* b = body_->body.get();
    if (!b) {
        // Kept for when a body is created; with a live body the value goes to Bullet and settings_
        // is left alone.
        settings_.velocity = v;
        return;
    }
    b->setLinearVelocity(toBt(v));
    // With a move pending the saved velocity has to change too, or it would still hold the one
    // from before this call.
    if (body_->moveP || body_->moveR) body_->savedVelocity = toBt(v);
    // Setting zero does not wake a sleeping body, since there is nothing to move.
    if (v.sqrLength() > 0) b->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = body_->body.get()) return toVec(b->getAngularVelocity());
    return settings_.angularVelocity;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    btRigidBody* b = body_->body.get();
    if (!b) {
        settings_.angularVelocity = w;
        return;
    }
    b->setAngularVelocity(toBt(w));
    if (body_->moveP || body_->moveR) body_->savedAngular = toBt(w);
    if (w.sqrLength() > 0) b->activate(true);
}

Vec3 Rigidbody::position() const {
    // This is the object's pose, not Bullet's centre of mass, which worldCenterOfMass returns.
    if (body_->body) return toVec(world3d_->objectPose(*body_).getOrigin());
    return transform().position();
}

Quat Rigidbody::rotation() const {
    if (body_->body) return toQuat(world3d_->objectPose(*body_).getRotation());
    return transform().rotation();
}

void Rigidbody::setPosition(Vec3 p) {
    // The transform leads; the body follows at once (a teleport).
    transform().setPosition(p);
    // Without the sync, position() would go on reading the old pose from the live body.
    if (world3d_) world3d_->sync();
}

void Rigidbody::setRotation(Quat q) {
    transform().setRotation(q);
    if (world3d_) world3d_->sync();
}

void Rigidbody::movePosition(Vec3 p) {
    if (!body_->body) return;
    // Only records the request; the pose does not change here. A second call before the step
    // replaces the target.
    body_->moveP = true;
    body_->moveTarget = toBt(p);
}

void Rigidbody::moveRotation(Quat q) {
    if (!body_->body) return;
    body_->moveR = true;
    body_->moveRotation = toBt(q.normalized());
}

void Rigidbody::applyForceMode(Vec3 force, Vec3 relativePoint, bool atPoint, ForceMode mode) {
    btRigidBody* b = body_->body.get();
    if (!b || settings_.kinematic) return;
    btVector3 f = toBt(force);
    // Bullet divides by mass, so the two modes that ignore mass multiply by it first. With mass 2,
    // an acceleration of 10 becomes a force of 20 and comes out as 10 again. The floor keeps a
    // mass of zero from wiping out the vector.
    float mass = std::max(settings_.mass, 1e-4f);
    if (mode == ForceMode::Acceleration) f *= mass;
    if (mode == ForceMode::VelocityChange) f *= mass;
    // Impulses change the velocity at once, while forces add up in the body until the step uses
    // them.
    bool impulse = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    btVector3 r = toBt(relativePoint);
    if (impulse) {
        if (atPoint)
            b->applyImpulse(f, r);
        else
            b->applyCentralImpulse(f);
    } else {
        if (atPoint)
            b->applyForce(f, r);
        else
            b->applyCentralForce(f);
    }
    b->activate(true);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    applyForceMode(force, {}, false, mode);
}

void Rigidbody::addRelativeForce(Vec3 localForce, ForceMode mode) {
    applyForceMode(rotation() * localForce, {}, false, mode);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    // Bullet takes the point as an offset from the centre of mass, in world axes.
    applyForceMode(force, worldPoint - worldCenterOfMass(), true, mode);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    btRigidBody* b = body_->body.get();
    if (!b || settings_.kinematic) return;
    btVector3 t = toBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(t);
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(t);
            break;
        // These two ignore inertia: they change the spin directly.
        case ForceMode::Acceleration:
            // Writing the velocity directly bypasses Bullet's angular factor, so it is multiplied
            // in by hand to keep frozen axes still. A value of 3 with a step of 0.02 adds 0.06
            // radians per second.
            b->setAngularVelocity(b->getAngularVelocity() +
                                  t * b->getAngularFactor() * world3d_->stepLength());
            break;
        case ForceMode::VelocityChange:
            b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
            break;
    }
    b->activate(true);
}

void Rigidbody::addRelativeTorque(Vec3 localTorque, ForceMode mode) {
    addTorque(rotation() * localTorque, mode);
}

bool Rigidbody::isSleeping() const {
    btRigidBody* b = body_->body.get();
    // No live body counts as sleeping.
    return !b || !b->isActive();
}

void Rigidbody::wakeUp() {
    if (btRigidBody* b = body_->body.get()) b->activate(true);
}

void Rigidbody::sleep() {
    btRigidBody* b = body_->body.get();
    if (!b || settings_.kinematic) return;
    // Velocities are cleared first, so that the body does not carry on with its old motion when it
    // is woken.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (btRigidBody* b = body_->body.get()) return toVec(b->getCenterOfMassPosition());
    return transform().position();
}

Vec3 Rigidbody::inertiaTensor() const {
    if (btRigidBody* b = body_->body.get()) {
        if (world3d_) world3d_->syncIfAuto();
        return toVec(b->getLocalInertia());
    }
    return {};
}

Vec3 Rigidbody::getPointVelocity(Vec3 worldPoint) const {
    btRigidBody* b = body_->body.get();
    if (!b) return {};
    // Linear velocity plus spin crossed with the offset from the centre of mass. At rest, spinning
    // (0, 0, 2), a point at offset (1, 0, 0) moves at (0, 2, 0).
    return toVec(b->getVelocityInLocalPoint(toBt(worldPoint) - b->getCenterOfMassPosition()));
}

int Rigidbody::attachedColliderCount() const {
    // Brings pending collider changes in before counting, when automatic syncing is on.
    if (world3d_) world3d_->syncIfAuto();
    return static_cast<int>(body_->solids.size() + body_->riders.size());
}

void Rigidbody::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    Vec3 v = velocity();
    fields["isKinematic"] = settings_.kinematic;
    fields["velocity"] = {v.x, v.y, v.z};
    fields["mass"] = settings_.mass;
    fields["isSleeping"] = isSleeping();
}

}  // namespace engine
