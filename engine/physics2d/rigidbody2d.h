#pragma once
// A 2D rigid body on a scene object. Colliders on the object and on its children (up to the
// next rigidbody) move with it. Rotations are degrees about Z, counter-clockwise positive;
// angular velocities are degrees per second; torques and inertia are in SI units.
// A dynamic body's pose drives the transform after every step; moving the transform (or a
// parent) teleports the body. Use movePosition / moveRotation to move a kinematic body
// through the step so that it pushes what it meets.
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/math/vec.h"
#include "engine/physics2d/physics_material2d.h"

namespace engine {

namespace detail {
struct Body2D;
class World2D;
}  // namespace detail

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

enum class RigidbodyConstraints2D : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return settings_.type; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return settings_.type == RigidbodyType2D::Kinematic; }
    // true: kinematic; false: dynamic.
    void setKinematic(bool kinematic);
    // Off: the body takes no part in the simulation and queries do not see its colliders.
    bool simulated() const { return settings_.simulated; }
    void setSimulated(bool simulated);

    float mass() const { return settings_.mass; }
    void setMass(float mass);
    float inertia() const;
    float gravityScale() const { return settings_.gravityScale; }
    void setGravityScale(float scale);
    float drag() const { return settings_.drag; }
    void setDrag(float drag);
    float angularDrag() const { return settings_.angularDrag; }
    void setAngularDrag(float drag);
    RigidbodyConstraints2D constraints() const { return settings_.constraints; }
    void setConstraints(RigidbodyConstraints2D constraints);
    bool freezeRotation() const {
        return hasConstraint(settings_.constraints, RigidbodyConstraints2D::FreezeRotation);
    }
    void setFreezeRotation(bool freeze);
    CollisionDetectionMode2D collisionDetectionMode() const { return settings_.detection; }
    void setCollisionDetectionMode(CollisionDetectionMode2D mode);
    // The surface of attached colliders that have no material of their own.
    const std::optional<PhysicsMaterial2D>& material() const { return settings_.material; }
    void setMaterial(std::optional<PhysicsMaterial2D> material);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // The body's pose. Setting it teleports the body and its transform at once.
    Vec2 position() const;
    void setPosition(Vec2 p);
    float rotation() const;
    void setRotation(float degrees);
    // Moves through the next step (with velocity), so contacts on the way are resolved.
    void movePosition(Vec2 p);
    void moveRotation(float degrees);

    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool isAwake() const;
    bool isSleeping() const { return !isAwake(); }
    void wakeUp();
    void sleep();

    Vec2 worldCenterOfMass() const;
    Vec2 getPointVelocity(Vec2 worldPoint) const;
    // Colliders that move with this body.
    int attachedColliderCount() const;

    void onEnable() override;
    void onDisable() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    friend class detail::World2D;
    friend class Collider2D;
    friend class HingeJoint2D;

    struct Settings {
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        bool simulated = true;
        float mass = 1;
        float gravityScale = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
        CollisionDetectionMode2D detection = CollisionDetectionMode2D::Discrete;
        std::optional<PhysicsMaterial2D> material;
        Vec2 velocity;              // used when the body is (re)created
        float angularVelocity = 0;  // degrees per second
    };
    Settings settings_;
    std::unique_ptr<detail::Body2D> body_;
    detail::World2D* world2d_ = nullptr;  // set while enabled
};

}  // namespace engine
