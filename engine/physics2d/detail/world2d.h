#pragma once
// Private to engine_physics2d: the Box2D side of the 2D physics. Nothing outside this
// library includes it.
#include <box2d/box2d.h>

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/contact_delivery.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics_material2d.h"

namespace engine {
class Collider2D;
class Component;
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace engine::detail {

struct Shape2D;

using ListenerCache2D = ListenerCache<CollisionListener2D, TriggerListener2D>;

// Where a collider's fixtures sit: for an attached collider, its pose relative to the
// rigidbody's transform; for a static one, its world pose. Plus the lossy scale.
struct Placement2D {
    b2Vec2 p{0, 0};
    float a = 0;  // radians
    Vec2 scale{1, 1};
};

struct Body2D {
    Rigidbody2D* owner = nullptr;
    b2Body* body = nullptr;
    std::vector<Shape2D*> shapes;  // colliders carried by this body
    uint64_t syncedStamp = 0;      // transform stamp the body pose matches
    b2Vec2 poseP{0, 0};            // body pose last pushed or written back
    float poseA = 0;
    b2Vec2 preVelocity{0, 0};  // before the step, for relative velocities
    float preAngular = 0;
    bool moveP = false, moveA = false;
    b2Vec2 moveTarget{0, 0};
    float moveAngle = 0;
    b2Vec2 savedVelocity{0, 0};
    float savedAngular = 0;
    b2Vec2 frozenAt{0, 0};
    size_t slot = 0;
};

struct Shape2D {
    Collider2D* owner = nullptr;
    uint32_t id = 0;
    bool registered = false;
    bool dirty = true;  // fixtures must be rebuilt
    std::vector<b2Fixture*> fixtures;
    Body2D* attached = nullptr;  // the rigidbody carrying the fixtures
    b2Body* ownBody = nullptr;   // static body of a collider without rigidbody
    Placement2D place;
    uint64_t syncedStamp = 0;
    int layer = 0;
    ListenerCache2D listeners;
    size_t slot = 0;
};

struct Joint2D {
    b2RevoluteJoint* joint = nullptr;
    Body2D* connected = nullptr;  // null: the world
    Body2D* self = nullptr;
};

// Touching state of two colliders (or a trigger and a collider) between reports.
struct Pair2D {
    Ref<Collider2D> a, b;  // a has the lower id
    bool trigger = false;
    bool reported = false;  // enter was reported
    int touching = 0;
    std::vector<b2Contact*> contacts;
    std::vector<ContactPoint2D> firstPoints;  // as seen from a, kept for a touch shorter than a step
};

// Builds a collider's fixtures on a body; coordinates come in the collider's frame.
class ShapeSink2D {
public:
    ShapeSink2D(Shape2D& shape, b2Body* body, const Placement2D& at, PhysicsMaterial2D material,
                bool trigger);
    void circle(Vec2 center, float radius);
    void box(Vec2 center, Vec2 size);
    void polygon(const std::vector<Vec2>& points);
    void edges(const std::vector<Vec2>& points);
    void chain(const std::vector<Vec2>& points, bool loop);

private:
    b2Vec2 map(Vec2 v) const;
    std::vector<b2Vec2> mapAll(const std::vector<Vec2>& points) const;
    bool mirrored() const { return at_.scale.x * at_.scale.y < 0; }
    void add(const b2Shape& shape);

    Shape2D& shape_;
    b2Body* body_;
    Placement2D at_;
    b2Rot rot_;
    PhysicsMaterial2D material_;
    bool trigger_;
};

class World2D final : public b2ContactListener, public b2ContactFilter {
public:
    World2D();
    ~World2D() override;
    World2D(const World2D&) = delete;
    World2D& operator=(const World2D&) = delete;

    b2World world;
    b2Body* ground = nullptr;
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    bool autoSync = true;

    void addBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb);
    // A dynamic body is awake, or a body was moved since the last step.
    bool anythingMoving() const;
    void addShape(Collider2D& c);
    void removeShape(Collider2D& c);
    void addJoint(HingeJoint2D& j);
    void removeJoint(HingeJoint2D& j);
    void dropJoint(HingeJoint2D& j);  // back to waiting (settings changed)

    void applyMass(Body2D& b);
    void sync();
    void syncIfAuto() {
        if (autoSync) sync();
    }
    void step(float dt);

    void ignoreLayers(int a, int b, bool ignore);
    bool layersCollide(int a, int b) const;
    static int layerIndex(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }

    // Queries; fixtures pass when their layer is in the mask (and triggers are allowed).
    bool accepts(b2Fixture* f, uint32_t mask) const;
    static Shape2D* shapeOf(b2Fixture* f) { return reinterpret_cast<Shape2D*>(f->GetUserData().pointer); }
    static Body2D* nearestBody(const Collider2D& c);
    static Placement2D placementOf(const Collider2D& c, const Body2D* carrier);

private:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    void pushBody(Body2D& b);
    void syncShape(Shape2D& s);
    void attachShape(Shape2D& s, Body2D* carrier, const Placement2D& at);
    void detachShape(Shape2D& s);
    void tryCreateJoint(HingeJoint2D& j);
    void destroyJoint(HingeJoint2D& j);
    void prepareBodies(float dt);
    void finishBodies();
    void writeBack(Body2D& b);
    void reportContacts();

    struct Event {
        enum Kind { Enter, Stay, Exit } kind;
        bool trigger;
        Ref<Collider2D> receiver, other;
        Ref<Rigidbody2D> receiverBody;
        Collision2D collision;
    };
    void emit(Pair2D& p, Event::Kind kind);
    void scanListeners(Shape2D& s);
    bool wants(Shape2D& s, bool trigger, bool stay);
    Collision2D describe(const Pair2D& p, bool fromA) const;
    void deliver(const Event& e);

    std::vector<Body2D*> bodies_;
    std::vector<Shape2D*> shapes_;
    std::vector<HingeJoint2D*> joints_;
    std::unordered_map<uint64_t, Pair2D> pairs_;
    std::vector<uint64_t> changed_;  // pairs whose touching count went to or from zero
    std::vector<Event> events_;
    uint32_t collide_[32];
    uint32_t nextShapeId_ = 1;
    uint64_t reportCount_ = 0;
    float lastDt_ = 0.02f;
};

// Pose of a transform in the plane: position x, y and the angle of its right axis.
b2Vec2 planePosition(const Transform& t);
float planeAngle(const Transform& t);

}  // namespace engine::detail
