#pragma once
// Private to engine_physics3d: the Bullet side of the 3D physics. Nothing outside this
// library includes it.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/contact_delivery.h"
#include "engine/core/ref.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/physic_material.h"

namespace engine {
class Collider;
class Component;
class GameObject;
class Joint;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::detail {

struct Body3D;
struct Shape3D;

using ListenerCache3D = ListenerCache<CollisionListener, TriggerListener>;

// What every Bullet object's user pointer leads to.
struct Object3D {
    Body3D* body = nullptr;     // the rigidbody this object is, or the one a trigger rides on
    Shape3D* single = nullptr;  // the collider when the object has one shape
    const std::vector<Shape3D*>* children = nullptr;  // compound children by child index
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;  // a non-kinematic rigidbody

    Shape3D* colliderAt(int childIndex) const {
        if (!children) return single;
        return childIndex >= 0 && childIndex < static_cast<int>(children->size()) ? (*children)[childIndex]
                                                                                  : nullptr;
    }
};

struct Shape3D {
    Collider* owner = nullptr;
    uint32_t id = 0;
    bool registered = false;
    bool dirty = true;  // the shape must be rebuilt
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;  // views the two arrays below
    std::vector<float> meshVertices;
    std::vector<int> meshIndices;
    float volume = 0;
    Vec3 scale{1, 1, 1};
    PhysicMaterial material;
    Body3D* carrier = nullptr;                       // the rigidbody it moves with
    btTransform local = btTransform::getIdentity();  // relative to the carrier's object
    // Own Bullet object: static colliders, and triggers (which ride along with their carrier).
    std::unique_ptr<btCollisionObject> object;
    Object3D info;
    uint64_t syncedStamp = 0;
    ListenerCache3D listeners;
    size_t slot = 0;
};

struct Body3D {
    Rigidbody* owner = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    Object3D info;
    std::vector<Shape3D*> solids;                        // solid colliders carried
    std::vector<Shape3D*> children;                      // the solids in the body's shape, by child index
    std::vector<Shape3D*> riders;                        // triggers riding along
    btTransform principal = btTransform::getIdentity();  // centre of mass in the object's frame
    bool centredOnPivot = true;                          // principal is the identity
    btVector3 writtenOrigin{0, 0, 0};                    // object pose last written or pushed
    btQuaternion writtenRotation = btQuaternion::getIdentity();
    bool dirty = true;  // shape, mass or kind must be rebuilt
    bool inWorld = false;
    uint64_t syncedStamp = 0;
    btVector3 preVelocity{0, 0, 0};
    bool moveP = false, moveR = false;
    btVector3 moveTarget{0, 0, 0};
    btQuaternion moveRotation = btQuaternion::getIdentity();
    btVector3 savedVelocity{0, 0, 0}, savedAngular{0, 0, 0};
    size_t slot = 0;
};

struct Joint3D {
    std::unique_ptr<btTypedConstraint> constraint;
    Body3D* connected = nullptr;  // null: the world
    Body3D* self = nullptr;
    // The joint frame in each object's own frame, fixed when first made, so that a body
    // rebuilt for new colliders or mass keeps its joint's zero.
    bool framed = false;
    btTransform frameInConnected = btTransform::getIdentity();
    btTransform frameInSelf = btTransform::getIdentity();
};

// Builds one collider's Bullet shape; sizes come in already scaled.
class ShapeSink3D {
public:
    ShapeSink3D(Shape3D& shape, bool dynamicCarrier) : shape_(shape), dynamicCarrier_(dynamicCarrier) {}
    void box(Vec3 halfExtents);
    void sphere(float radius);
    void capsule(float radius, float height, int axis);
    void mesh(const std::vector<Vec3>& vertices, const std::vector<int>& triangles, bool convex);

private:
    void hull(const std::vector<Vec3>& vertices);
    Shape3D& shape_;
    bool dynamicCarrier_;
};

class World3D {
public:
    World3D();
    ~World3D();
    World3D(const World3D&) = delete;
    World3D& operator=(const World3D&) = delete;

    bool queriesHitTriggers = true;
    bool autoSync = true;

    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    // A dynamic body is awake, or a body was moved or changed since the last step.
    bool anythingMoving() const;
    void markDirty(Body3D& b) { b.dirty = true; }
    void addShape(Collider& c);
    void removeShape(Collider& c);
    void addJoint(Joint& j);
    void removeJoint(Joint& j);
    void dropJoint(Joint& j);  // made again at the next sync

    void sync();
    void syncIfAuto() {
        if (autoSync) sync();
    }
    void step(float dt);
    void applyDamping(Body3D& b);
    float stepLength() const { return stepDt_; }

    btVector3 gravity() const { return world_.getGravity(); }
    void setGravity(const btVector3& g);
    void ignoreLayers(int a, int b, bool ignore);
    bool layersCollide(int a, int b) const { return (collide_[layerIndex(a)] >> layerIndex(b)) & 1u; }
    static int layerIndex(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }

    // Queries.
    btDiscreteDynamicsWorld& world() { return world_; }
    bool accepts(const Shape3D* s, uint32_t mask) const;
    static Object3D* infoOf(const btCollisionObject* o) {
        return static_cast<Object3D*>(o->getUserPointer());
    }
    static Body3D* nearestBody(const Collider& c);
    btTransform objectPose(const Body3D& b) const {
        return b.centredOnPivot ? b.body->getWorldTransform()
                                : b.body->getWorldTransform() * b.principal.inverse();
    }

private:
    struct PairFilter final : btOverlapFilterCallback {
        const World3D* owner = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };

    void pushBody(Body3D& b);
    void rebuildBody(Body3D& b);
    void takeOutOfWorld(Body3D& b);
    void syncShape(Shape3D& s);
    void buildShape(Shape3D& s, Body3D* carrier, Vec3 scale);
    void attachShape(Shape3D& s, Body3D* carrier);
    void detachShape(Shape3D& s);
    void poseOwnObject(Shape3D& s);
    btTransform localOf(const Shape3D& s, const Body3D& carrier) const;
    void tryCreateJoint(Joint& j);
    void destroyJoint(Joint& j);
    void dropJointsOf(const Body3D& b, bool keepFrames);
    void prepareBodies(float dt);
    void finishBodies();
    void writeBack(Body3D& b);
    void reportContacts();

    struct Event {
        enum Kind { Enter, Stay, Exit } kind;
        bool trigger;
        Ref<Collider> receiver, other;
        Ref<Rigidbody> receiverBody;
        Collision collision;
    };
    struct Touch {  // one pair of colliders touching in this step's manifolds
        uint64_t key;
        Shape3D* a;  // lower id
        Shape3D* b;
        bool trigger;
        bool asleep;
        const btPersistentManifold* manifold;  // all of a pair's points are in one manifold
    };
    struct Pair {  // reported as touching
        Ref<Collider> a, b;
        bool trigger;
        uint64_t seen;
    };
    void scanListeners(Shape3D& s);
    bool wants(Shape3D& s, bool trigger, bool stay);
    Collision describe(Collider& receiver, Collider& other, const Touch* touch, bool receiverIsA) const;
    void emit(Event::Kind kind, Collider& a, Collider& b, bool trigger, const Touch* touch);
    void deliver(const Event& e);

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btEmptyShape empty_;
    PairFilter filter_;

    std::vector<Body3D*> bodies_;
    std::vector<Shape3D*> shapes_;
    std::vector<Joint*> joints_;
    std::unordered_map<uint64_t, Pair> pairs_;
    std::vector<Touch> touches_;
    std::vector<Event> events_;
    uint32_t collide_[32];
    uint32_t nextShapeId_ = 1;
    uint64_t reportCount_ = 0;
    float dampingDt_ = 0.02f;
    float stepDt_ = 0.02f;
};

// Conversions between the engine's and Bullet's types (the same frame, component by component).
inline btVector3 toBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 toVec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat toQuat(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
// A transform's world pose without its scale.
btTransform poseOf(const Transform& t);

}  // namespace engine::detail
