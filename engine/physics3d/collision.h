#pragma once
// What 3D contact callbacks receive, and the interfaces a component implements to get them.
// Callbacks run on the main thread after each physics step. They reach every component of
// the collider's object and of its rigidbody's object (when that is another object), enabled
// or not, as long as the object is active. A callback may destroy, disable or re-parent
// objects; the other side of a contact that was destroyed gets no exit.
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;           // points from the other collider toward this one
    float separation = 0;  // negative while the shapes overlap
    float impulse = 0;     // along the normal, this step
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// One contact as seen from one of its two colliders.
struct Collision {
    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // the other's body; empty when it is static
    // The other's velocity minus this one's, before the step: its length is the impact speed.
    Vec3 relativeVelocity;
    // Total impulse that pushed this one away from the other during the step.
    Vec3 impulse;
    std::vector<ContactPoint> contacts;  // empty on exit

    GameObject* gameObject() const;  // the other object
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

class CollisionListener {
public:
    virtual ~CollisionListener();
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    // Stays are worked out only for listeners that override this; the default, once called,
    // marks this one as not wanting them.
    virtual void onCollisionStay(const Collision& /*collision*/) { staysUnheard_ = true; }
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    // Listeners alive in the process; with none, contact reports are skipped.
    static int liveCount();
    bool hearsStays() const { return !staysUnheard_; }

protected:
    CollisionListener();
    CollisionListener(const CollisionListener&);
    CollisionListener& operator=(const CollisionListener&) = default;

private:
    bool staysUnheard_ = false;
};

class TriggerListener {
public:
    virtual ~TriggerListener();
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) { staysUnheard_ = true; }
    virtual void onTriggerExit(Collider& /*other*/) {}
    static int liveCount();
    bool hearsStays() const { return !staysUnheard_; }

protected:
    TriggerListener();
    TriggerListener(const TriggerListener&);
    TriggerListener& operator=(const TriggerListener&) = default;

private:
    bool staysUnheard_ = false;
};

}  // namespace engine
