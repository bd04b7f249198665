#pragma once
// What 2D contact callbacks receive, and the interfaces a component implements to get them.
// Callbacks run on the main thread after each physics step. They reach every component of
// the collider's object and of its rigidbody's object (when that is another object), enabled
// or not, as long as the object is active. A callback may destroy, disable or re-parent
// objects; the other side of a contact that was destroyed gets no exit.
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;           // points from the other collider toward this one
    float separation = 0;  // negative while the shapes overlap
    float normalImpulse = 0;
    float tangentImpulse = 0;
    Vec2 relativeVelocity;  // the other's point velocity minus this one's, before the step
};

// One contact as seen from one of its two colliders (named as game code expects: `collider` is the
// other one, `otherCollider` is this object's).
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;  // empty when the other collider is static
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> otherRigidbody;
    // The other's velocity minus this one's, before the step: its length is the impact speed.
    Vec2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;

    GameObject* gameObject() const;  // the other object
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

class CollisionListener2D {
public:
    virtual ~CollisionListener2D();
    virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
    // Stays are worked out only for listeners that override this; the default, once called,
    // marks this one as not wanting them.
    virtual void onCollisionStay2D(const Collision2D& /*collision*/) { staysUnheard_ = true; }
    virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}
    // Listeners alive in the process; with none, contact reports are skipped.
    static int liveCount();
    bool hearsStays() const { return !staysUnheard_; }

protected:
    CollisionListener2D();
    CollisionListener2D(const CollisionListener2D&);
    CollisionListener2D& operator=(const CollisionListener2D&) = default;

private:
    bool staysUnheard_ = false;
};

class TriggerListener2D {
public:
    virtual ~TriggerListener2D();
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) { staysUnheard_ = true; }
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
    static int liveCount();
    bool hearsStays() const { return !staysUnheard_; }

protected:
    TriggerListener2D();
    TriggerListener2D(const TriggerListener2D&);
    TriggerListener2D& operator=(const TriggerListener2D&) = default;

private:
    bool staysUnheard_ = false;
};

}  // namespace engine
