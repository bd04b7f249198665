/*
 * Wraps a Box2D body as a component. Setters store the value in the settings and, when a live
 * b2Body exists, push it there too, so a body can be configured before it is enabled. onEnable and
 * onDisable register it with World2D and remove it. Velocity and pose are read from the live body
 * when there is one, otherwise from the settings or the transform. Angles are degrees at this
 * interface and radians in Box2D.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics2d/detail/world2d.h"
#include "engine/physics2d/physics2d.h"

namespace engine {
namespace {

b2BodyType nativeType(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

}  // namespace

// The record lives as long as the component, so methods use body_ unchecked; only the b2Body
// inside it may be null.
Rigidbody2D::Rigidbody2D() : body_(std::make_unique<detail::Body2D>()) {}

// Defined here because unique_ptr needs the complete Body2D to delete it, and the header only
// declares that type.
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::onEnable() {
    world2d_ = &world().system<Physics2D>().impl();
    world2d_->addBody(*this);
}

void Rigidbody2D::onDisable() {
    if (world2d_) world2d_->removeBody(*this);
    world2d_ = nullptr;
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (settings_.type == type) return;
    settings_.type = type;
    if (b2Body* b = body_->body) {
        b->SetType(nativeType(type));
        // SetType recomputes the mass from the fixtures, so the configured mass must be applied
        // after it. world2d_ has to be set whenever a live body exists.
        world2d_->applyMass(*body_);
    }
}

// Passing false also turns a static body dynamic.
void Rigidbody2D::setKinematic(bool kinematic) {
    setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::setSimulated(bool simulated) {
    settings_.simulated = simulated;
    if (b2Body* b = body_->body) b->SetEnabled(simulated);
}

void Rigidbody2D::setMass(float mass) {
    settings_.mass = mass;
    if (body_->body) world2d_->applyMass(*body_);
}

float Rigidbody2D::inertia() const {
    // Box2D reports inertia about the body's origin; subtracting m * d² moves it to the centre of
    // mass. With mass 2, centre 0.5 away and 1.5 reported, the result is 1.5 - 2 * 0.25 = 1.
    if (b2Body* b = body_->body) return b->GetInertia() - b->GetMass() * b->GetLocalCenter().LengthSquared();
    return 0;
}

void Rigidbody2D::setGravityScale(float scale) {
    settings_.gravityScale = scale;
    if (b2Body* b = body_->body) {
        b->SetGravityScale(scale);
        // A sleeping body is not integrated, so it would hang still under the new scale until
        // something woke it.
        b->SetAwake(true);
    }
}

void Rigidbody2D::setDrag(float drag) {
    settings_.drag = drag;
    if (b2Body* b = body_->body) b->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    settings_.angularDrag = drag;
    if (b2Body* b = body_->body) b->SetAngularDamping(drag);
}

void Rigidbody2D::setConstraints(RigidbodyConstraints2D constraints) {
    // Read before the settings are overwritten, or the comparison below could never see a change.
    bool wasFixed = freezeRotation();
    settings_.constraints = constraints;
    b2Body* b = body_->body;
    if (b && wasFixed != freezeRotation()) {
        b->SetFixedRotation(freezeRotation());  // resets the mass
        world2d_->applyMass(*body_);
    }
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    unsigned bits = static_cast<unsigned>(settings_.constraints);
    unsigned rot = static_cast<unsigned>(RigidbodyConstraints2D::FreezeRotation);
    // Touches only the rotation bit: 3 (both positions) becomes 7 when freezing, and 7 goes back
    // to 3.
    setConstraints(static_cast<RigidbodyConstraints2D>(freeze ? bits | rot : bits & ~rot));
}

void Rigidbody2D::setCollisionDetectionMode(CollisionDetectionMode2D mode) {
    settings_.detection = mode;
    if (b2Body* b = body_->body) b->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::setMaterial(std::optional<PhysicsMaterial2D> material) {
    settings_.material = material;
    // Only marks the shapes; nothing is rebuilt here.
    for (detail::Shape2D* s : body_->shapes) s->dirty = true;
}

Vec2 Rigidbody2D::velocity() const {
    if (b2Body* b = body_->body) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return settings_.velocity;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    if (b2Body* b = body_->body) {
        b->SetLinearVelocity(b2Vec2(v.x, v.y));
        // While a move is pending the saved copy is updated too, so it does not keep the older
        // velocity.
        if (body_->moveP || body_->moveA) body_->savedVelocity = b2Vec2(v.x, v.y);
    } else {
        settings_.velocity = v;
    }
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = body_->body) return b->GetAngularVelocity() * kRad2Deg;
    return settings_.angularVelocity;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (b2Body* b = body_->body) {
        b->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
        // The saved copy is in radians, unlike settings_.angularVelocity, which stays in degrees.
        if (body_->moveP || body_->moveA) body_->savedAngular = degreesPerSecond * kDeg2Rad;
    } else {
        settings_.angularVelocity = degreesPerSecond;
    }
}

Vec2 Rigidbody2D::position() const {
    if (b2Body* b = body_->body) return {b->GetPosition().x, b->GetPosition().y};
    return transform().position().xy();
}

float Rigidbody2D::rotation() const {
    // The angle is not wrapped: after two full turns this gives 720.
    if (b2Body* b = body_->body) return b->GetAngle() * kRad2Deg;
    return detail::planeAngle(transform()) * kRad2Deg;
}

namespace {

// Teleports body and transform together and marks them in step.
void placeBody(detail::Body2D& d, Transform& t, b2Vec2 p, float angle) {
    d.body->SetTransform(p, angle);
    // SetTransform does not wake a sleeping body, which would otherwise stay asleep at its new
    // place.
    if (d.body->GetType() != b2_staticBody) d.body->SetAwake(true);
    d.poseP = p;
    d.poseA = angle;
    // A quaternion about Z uses the half angle: 90 degrees gives h = 0.785 and z = w = 0.707.
    float h = angle * 0.5f;
    t.setPositionAndRotation({p.x, p.y, t.position().z}, Quat(0, 0, std::sin(h), std::cos(h)));
    // Taken after the transform is written, so that this write is not mistaken for a later outside
    // move.
    d.syncedStamp = t.changeStamp();
}

}  // namespace

void Rigidbody2D::setPosition(Vec2 p) {
    if (body_->body) {
        placeBody(*body_, transform(), b2Vec2(p.x, p.y), body_->body->GetAngle());
    } else {
        Vec3 cur = transform().position();
        transform().setPosition({p.x, p.y, cur.z});
    }
}

void Rigidbody2D::setRotation(float degrees) {
    if (b2Body* b = body_->body) {
        // Picks the equivalent angle nearest the current one, keeping accumulated turns. From 350
        // degrees to 10, the remainder of -340 is 20, so the body ends at 370.
        float a = b->GetAngle() + std::remainder(degrees * kDeg2Rad - b->GetAngle(), 6.28318530718f);
        placeBody(*body_, transform(), b->GetPosition(), a);
    } else {
        transform().setRotation(Quat::angleAxis(degrees, Vec3::forward()));
    }
}

// Only records the target, so a second call before the step replaces the first. Without a live
// body the request is dropped, whereas setPosition would move the transform.
void Rigidbody2D::movePosition(Vec2 p) {
    if (!body_->body) return;
    body_->moveP = true;
    body_->moveTarget = b2Vec2(p.x, p.y);
}

void Rigidbody2D::moveRotation(float degrees) {
    if (!body_->body) return;
    body_->moveA = true;
    body_->moveAngle = degrees * kDeg2Rad;
}

// An impulse changes velocity at once: 6 on mass 2 adds 3. A force of 6 accelerates it by 3 per
// second over the step. Both wake the body; without one the call is lost, not queued.
void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = body_->body;
    if (!b) return;
    if (mode == ForceMode2D::Force)
        b->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    else
        b->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::addRelativeForce(Vec2 localForce, ForceMode2D mode) {
    b2Body* b = body_->body;
    if (!b) return;
    // Rotates without translating: on a body turned 90 degrees, local (1, 0) becomes (0, 1).
    b2Vec2 f = b->GetWorldVector(b2Vec2(localForce.x, localForce.y));
    addForce({f.x, f.y}, mode);
}

// Off-centre pushes also spin the body: (0, 10) applied 2 to the right of the centre of mass gives
// a torque of 20.
void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    b2Body* b = body_->body;
    if (!b) return;
    if (mode == ForceMode2D::Force)
        b->ApplyForce(b2Vec2(force.x, force.y), b2Vec2(worldPoint.x, worldPoint.y), true);
    else
        b->ApplyLinearImpulse(b2Vec2(force.x, force.y), b2Vec2(worldPoint.x, worldPoint.y), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    b2Body* b = body_->body;
    if (!b) return;
    if (mode == ForceMode2D::Force)
        b->ApplyTorque(torque, true);
    else
        b->ApplyAngularImpulse(torque, true);
}

bool Rigidbody2D::isAwake() const {
    // False without a live body, so isSleeping() is then true.
    return body_->body && body_->body->IsAwake();
}

void Rigidbody2D::wakeUp() {
    if (b2Body* b = body_->body) b->SetAwake(true);
}

void Rigidbody2D::sleep() {
    // Putting a Box2D body to sleep also zeroes its velocities and pending forces.
    if (b2Body* b = body_->body) b->SetAwake(false);
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    if (b2Body* b = body_->body) return {b->GetWorldCenter().x, b->GetWorldCenter().y};
    return position();
}

Vec2 Rigidbody2D::getPointVelocity(Vec2 worldPoint) const {
    if (b2Body* b = body_->body) {
        // Adds the spin's share to the linear velocity: at 2 rad/s, a point 3 to the right of a
        // resting centre moves at (0, 6).
        b2Vec2 v = b->GetLinearVelocityFromWorldPoint(b2Vec2(worldPoint.x, worldPoint.y));
        return {v.x, v.y};
    }
    return {};
}

int Rigidbody2D::attachedColliderCount() const {
    if (world2d_) world2d_->syncIfAuto();
    return static_cast<int>(body_->shapes.size());
}

void Rigidbody2D::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    // Indexed by the enum's value, so the order must match RigidbodyType2D.
    static const char* names[] = {"Dynamic", "Kinematic", "Static"};
    fields["bodyType"] = names[static_cast<int>(settings_.type)];
    Vec2 v = velocity();
    fields["velocity"] = {v.x, v.y};
    fields["angularVelocity"] = angularVelocity();
    fields["mass"] = settings_.mass;
}

}  // namespace engine
