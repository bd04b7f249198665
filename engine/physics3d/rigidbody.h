#pragma once
// A 3D rigid body on a scene object. Colliders on the object and on its children (up to the
// next rigidbody) move with it; the centre of mass and inertia come from their shapes, the
// mass is set. Angular velocities are radians per second. A dynamic body's pose drives the
// transform after every step; moving the transform (or a parent) teleports the body. Use
// movePosition / moveRotation to move a kinematic body through the step so that it pushes
// what it meets.
#include <memory>

#include "engine/core/component.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace engine {

namespace detail {
struct Body3D;
class World3D;
}  // namespace detail

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class CollisionDetectionMode { Discrete, Continuous };

enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return settings_.mass; }
    void setMass(float mass);
    // Linear drag: each step divides the velocity by (1 + drag * dt).
    float drag() const { return settings_.drag; }
    void setDrag(float drag);
    float angularDrag() const { return settings_.angularDrag; }
    void setAngularDrag(float drag);
    bool useGravity() const { return settings_.useGravity; }
    void setUseGravity(bool on);
    bool isKinematic() const { return settings_.kinematic; }
    void setKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return settings_.constraints; }
    void setConstraints(RigidbodyConstraints constraints);
    bool freezeRotation() const { return (static_cast<unsigned>(settings_.constraints) & 112u) == 112u; }
    void setFreezeRotation(bool freeze);
    CollisionDetectionMode collisionDetectionMode() const { return settings_.detection; }
    void setCollisionDetectionMode(CollisionDetectionMode mode);

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 radiansPerSecond);

    // The body's pose (its object's pose). Setting it teleports body and transform at once.
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    // Moves through the next step (with velocity), so contacts on the way are resolved.
    void movePosition(Vec3 p);
    void moveRotation(Quat q);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();
    void sleep();

    Vec3 worldCenterOfMass() const;
    Vec3 inertiaTensor() const;  // about the principal axes
    Vec3 getPointVelocity(Vec3 worldPoint) const;
    // Colliders that move with this body.
    int attachedColliderCount() const;

    void onEnable() override;
    void onDisable() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    friend class detail::World3D;

    struct Settings {
        float mass = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        bool useGravity = true;
        bool kinematic = false;
        RigidbodyConstraints constraints = RigidbodyConstraints::None;
        CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
        Vec3 velocity;  // used when the body is (re)created
        Vec3 angularVelocity;
    };
    void applyForceMode(Vec3 force, Vec3 relativePoint, bool atPoint, ForceMode mode);
    Settings settings_;
    std::unique_ptr<detail::Body3D> body_;
    detail::World3D* world3d_ = nullptr;  // set while enabled
};

}  // namespace engine
