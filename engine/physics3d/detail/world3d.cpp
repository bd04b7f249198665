/*
 * Runs the 3D simulation on Bullet and keeps it matched to the engine's transforms. A step settles
 * shapes, bodies and joints, turns requested moves into poses or velocities, lets Bullet advance
 * once, writes poses back and then compares touching pairs with the previous step's to send
 * callbacks. Solid colliders under a rigidbody are merged into its shape, while static colliders
 * and triggers get collision objects of their own. Dirty flags and transform change stamps decide
 * what has to be rebuilt or moved. Bullet keeps raw pointers to what it simulates, so shapes,
 * bodies and constraints leave its world before they are freed.
 */
#include "engine/physics3d/detail/world3d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/hinge_joint.h"
#include "engine/physics3d/joint.h"
#include "engine/physics3d/rigidbody.h"

namespace engine::detail {
namespace {

// Boxes whose smallest half-extent, and spheres and capsules whose radius, fall below this get no
// shape at all. It is compared after scaling.
constexpr float kMinSize = 1e-4f;
// A body falls asleep after two seconds below about 0.1 m/s and 0.1 rad/s (Bullet waits for 0.8).
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Packs a contact into one map key: a from bit 32 up, b from bit 1 and the trigger flag in bit 0.
// Ids 3 and 5 as a trigger give 3 * 2^32 + 11. The key depends on argument order, so the caller
// passes the smaller id first, and b has to stay below 2^31 to keep out of a's bits.
uint64_t pairKey(uint32_t a, uint32_t b, bool trigger) {
    return (static_cast<uint64_t>(a) << 32) | (static_cast<uint64_t>(b) << 1) | (trigger ? 1u : 0u);
}

bool samePose(const btTransform& a, const btTransform& b) {
    // Squared length, so origins may differ by up to 1e-6 units. The rotation test squares the
    // vector part of the relative quaternion, which makes q and -q count as the same rotation.
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-12f) return false;
    btQuaternion d = a.getRotation() * b.getRotation().inverse();
    return d.x() * d.x() + d.y() * d.y() + d.z() * d.z() < 1e-13f;  // sin^2 of half the angle
}

float combine(float a, float b, PhysicMaterialCombine ma, PhysicMaterialCombine mb) {
    // When the two materials ask for different modes the one with the larger enumerator wins, so
    // the declaration order of PhysicMaterialCombine decides the result. For values 0.2 and 0.6,
    // Average gives 0.4 and Multiply 0.12.
    switch (std::max(ma, mb)) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

// Bullet asks per new contact point (for objects flagged for it); each collider's surface
// decides, the way the engine's materials combine.
bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                      const btCollisionObjectWrapper* w1, int, int i1) {
    Object3D* o0 = World3D::infoOf(w0->getCollisionObject());
    Object3D* o1 = World3D::infoOf(w1->getCollisionObject());
    // Leaving early keeps the friction and restitution Bullet had already put in the contact
    // point.
    if (!o0 || !o1) return false;
    Shape3D* a = o0->colliderAt(i0);
    Shape3D* b = o1->colliderAt(i1);
    if (!a || !b) return false;
    // These are the copies buildShape stored in the shape, not values read from the component at
    // contact time.
    const PhysicMaterial& ma = a->material;
    const PhysicMaterial& mb = b->material;
    cp.m_combinedFriction =
        combine(ma.dynamicFriction, mb.dynamicFriction, ma.frictionCombine, mb.frictionCombine);
    cp.m_combinedRestitution = combine(ma.bounciness, mb.bounciness, ma.bounceCombine, mb.bounceCombine);
    return true;
}

// Velocity for contact reports, zero for a static side. A dynamic body gives the value
// prepareBodies saved, because the solver has already changed the live one. A kinematic body gives
// its live velocity, which Bullet derives from the pose change during the step.
btVector3 velocityOf(const Body3D* b) {
    if (!b || !b->body) return {0, 0, 0};
    if (b->body->isKinematicObject()) return b->body->getLinearVelocity();
    return b->preVelocity;
}

}  // namespace

btTransform poseOf(const Transform& t) {
    // Scale is left out on purpose: Bullet poses are rigid, so scale goes into the shape's
    // dimensions and the centre offset instead.
    return btTransform(toBt(t.rotation()), toBt(t.position()));
}

// ---------------------------------------------------------------- shapes

void ShapeSink3D::box(Vec3 h) {
    // These are half-extents, and a mirrored object can make them negative. Returning below leaves
    // the shape null, which attachShape takes as nothing to simulate.
    h = {std::fabs(h.x), std::fabs(h.y), std::fabs(h.z)};
    float smallest = std::min({h.x, h.y, h.z});
    if (smallest < kMinSize) {
        logWarning("BoxCollider is too thin to simulate");
        return;
    }
    auto b = std::make_unique<btBoxShape>(toBt(h));
    // A fifth of the smallest half-extent, capped at 0.04: a half-extent of 0.05 gets a margin of
    // 0.01, and 0.2 or more gets the full 0.04.
    b->setMargin(std::min(0.04f, smallest * 0.2f));  // thin boxes keep their size
    shape_.volume = 8 * h.x * h.y * h.z;
    shape_.shape = std::move(b);
}

void ShapeSink3D::sphere(float r) {
    r = std::fabs(r);
    if (r < kMinSize) {
        logWarning("SphereCollider radius is too small to simulate");
        return;
    }
    shape_.volume = 4.18879f * r * r * r;
    shape_.shape = std::make_unique<btSphereShape>(r);
}

void ShapeSink3D::capsule(float radius, float height, int axis) {
    float r = std::fabs(radius);
    if (r < kMinSize) {
        logWarning("CapsuleCollider radius is too small to simulate");
        return;
    }
    // Bullet wants only the straight part between the two round ends. Height 2 with radius 0.5
    // leaves 1; a height below twice the radius leaves 0, which is a sphere.
    float straight = std::max(std::fabs(height) - 2 * r, 0.0f);
    shape_.volume = 3.14159265f * r * r * straight + 4.18879f * r * r * r;
    if (axis == 0)
        shape_.shape = std::make_unique<btCapsuleShapeX>(r, straight);
    else if (axis == 2)
        shape_.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
    else
        shape_.shape = std::make_unique<btCapsuleShape>(r, straight);
}

void ShapeSink3D::hull(const std::vector<Vec3>& vertices) {
    auto h = std::make_unique<btConvexHullShape>();
    // Needs at least one vertex; mesh() checks that before calling.
    Vec3 lo = vertices.front(), hi = vertices.front();
    for (Vec3 v : vertices) {
        // The false puts off the bounding box update, which is then done once after the loop
        // instead of for every point.
        h->addPoint(toBt(v), false);
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    h->recalcLocalAabb();
    h->setMargin(0.01f);  // a hull's margin grows it; keep it close to the mesh
    Vec3 size = hi - lo;
    // The bounding box stands in for the true volume, which matters only as a weight when a body's
    // mass is shared among its parts. A flat mesh of 2 by 0 by 3 would weigh nothing, hence the
    // floor.
    shape_.volume = std::max(size.x * size.y * size.z, 1e-6f);
    shape_.shape = std::move(h);
}

void ShapeSink3D::mesh(const std::vector<Vec3>& vertices, const std::vector<int>& triangles, bool convex) {
    if (vertices.empty()) {
        logWarning("MeshCollider has no vertices");
        return;
    }
    // An empty index list passes this check, so a convex mesh can be given by its vertices alone;
    // the triangle path rejects it further down.
    bool valid = triangles.size() % 3 == 0;
    for (int i : triangles) valid = valid && i >= 0 && i < static_cast<int>(vertices.size());
    if (!valid) {
        logWarning("MeshCollider triangles do not index its vertices three at a time; the mesh is ignored");
        return;
    }
    // This must come after the index check, so bad triangles reject the mesh even when only the
    // hull would be used.
    if (convex || dynamicCarrier_) {
        if (!convex) logWarning("A non-convex MeshCollider on a dynamic rigidbody uses its convex hull");
        hull(vertices);
        return;
    }
    if (triangles.empty()) {
        logWarning("MeshCollider has no triangles");
        return;
    }
    // Bullet's vertex array keeps pointers to these buffers rather than copies. They live in the
    // Shape3D beside the collision shape and must not be resized or freed while that shape exists.
    shape_.meshVertices.clear();
    Vec3 lo = vertices.front(), hi = vertices.front();
    for (Vec3 v : vertices) {
        shape_.meshVertices.insert(shape_.meshVertices.end(), {v.x, v.y, v.z});
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    shape_.meshIndices = triangles;
    shape_.meshArray = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(triangles.size() / 3), shape_.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(vertices.size()), shape_.meshVertices.data(), 3 * static_cast<int>(sizeof(float)));
    shape_.shape = std::make_unique<btBvhTriangleMeshShape>(shape_.meshArray.get(), true);
    Vec3 size = hi - lo;
    shape_.volume = std::max(size.x * size.y * size.z, 1e-6f);
}

// ---------------------------------------------------------------- world

bool World3D::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    Object3D* a = infoOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    Object3D* b = infoOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    // Falls back to Bullet's own group and mask test when either object carries no engine record.
    if (!a || !b) return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0;
    // A trigger riding on a body has that body in its record too, so it never pairs with its own
    // body's solid colliders. The null check matters, since two static objects would otherwise
    // look like parts of one body.
    if (a->body && a->body == b->body) return false;  // parts of one rigidbody
    if (!owner->layersCollide(a->layer, b->layer)) return false;
    // Triggers need a rigidbody on one side; collisions need a non-kinematic one.
    if (a->trigger || b->trigger) return a->body || b->body;
    return a->dynamic || b->dynamic;
}

World3D::World3D() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    filter_.owner = this;
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
    // This hook is a Bullet global shared by the whole process. It fires only for objects flagged
    // CF_CUSTOM_MATERIAL_CALLBACK, which rebuildBody and attachShape set.
    gContactAddedCallback = combineMaterials;
    // One word per layer and one bit per other layer; all bits set means every pair of layers
    // collides until ignoreLayers clears some.
    std::fill(std::begin(collide_), std::end(collide_), 0xFFFFFFFFu);
}

World3D::~World3D() {
    // Objects are gone before systems; leave nothing in Bullet's lists either way.
    for (Joint* j : joints_)
        if (j->joint_->constraint) world_.removeConstraint(j->joint_->constraint.get());
    // Bodies follow the constraints because removing a constraint still touches the two bodies it
    // joins.
    for (Body3D* b : bodies_)
        if (b->inWorld) world_.removeRigidBody(b->body.get());
    for (Shape3D* s : shapes_)
        if (s->object) world_.removeCollisionObject(s->object.get());
}

// Walks from the collider's own object up through its parents, so a rigidbody on the same object
// wins over one above. Destroyed rigidbodies and those without a Bullet body are passed over,
// which lets an outer body take the collider.
Body3D* World3D::nearestBody(const Collider& c) {
    for (GameObject* o = c.gameObject(); o; o = o->parent())
        for (const auto& comp : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && !rb->isDestroyed() && rb->body_->body)
                return rb->body_.get();
    return nullptr;
}

void World3D::setGravity(const btVector3& g) {
    world_.setGravity(g);  // bodies that use gravity follow
    for (Body3D* b : bodies_)
        if (b->inWorld) b->body->activate(true);
}

void World3D::applyDamping(Body3D& b) {
    // Bullet scales velocity by (1 - d)^dt each step; pick d so that it divides by 1 + drag dt.
    auto bullet = [&](float drag) {
        // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. With drag 1 and dt 0.02, d is about 0.628
        // and one step scales velocity by 1 / 1.02. The result depends on dt, so step() recomputes
        // it whenever dt changes. Negative drag counts as none.
        float d = 1.0f - std::pow(1.0f + std::max(drag, 0.0f) * dampingDt_, -1.0f / dampingDt_);
        return std::clamp(d, 0.0f, 1.0f);
    };
    b.body->setDamping(bullet(b.owner->settings_.drag), bullet(b.owner->settings_.angularDrag));
}

// Kinematic bodies are kept permanently awake, so their active state says nothing; they count only
// while a rebuild, a requested move or a transform edit is pending. Colliders without a body are
// not looked at.
bool World3D::anythingMoving() const {
    for (const Body3D* b : bodies_) {
        if (!b->owner) continue;
        if (b->dirty || b->moveP || b->moveR) return true;
        if (b->owner->transform().changeStamp() != b->syncedStamp) return true;
        if (b->inWorld && !b->owner->settings_.kinematic && b->body->isActive()) return true;
    }
    return false;
}

void World3D::addBody(Rigidbody& rb) {
    Body3D& b = *rb.body_;
    const auto& st = rb.settings_;
    b.owner = &rb;
    // No motion state is given: poses travel through pushBody and writeBack instead. The body
    // starts with the empty shape and stays out of the world until the dirty flag makes the next
    // sync rebuild it.
    btRigidBody::btRigidBodyConstructionInfo info(st.kinematic ? 0.0f : st.mass, nullptr, &empty_);
    b.body = std::make_unique<btRigidBody>(info);
    b.info = Object3D{};
    b.info.body = &b;
    // Bullet keeps this address for lookups from contacts and the broadphase, so the Body3D must
    // not move in memory while its body exists.
    b.body->setUserPointer(&b.info);
    b.body->setLinearVelocity(toBt(st.velocity));
    b.body->setAngularVelocity(toBt(st.angularVelocity));
    b.body->setWorldTransform(poseOf(rb.transform()));
    b.principal.setIdentity();
    b.dirty = true;
    b.inWorld = false;
    b.moveP = b.moveR = false;
    b.slot = bodies_.size();
    bodies_.push_back(&b);
    // Colliders at and below this object now move with it (unless a nearer body claims them).
    for (Collider* c : rb.gameObject()->getComponentsInChildren<Collider>())
        if (c->shape_->registered) c->shape_->dirty = true;
}

void World3D::takeOutOfWorld(Body3D& b) {
    if (!b.inWorld) return;
    world_.removeRigidBody(b.body.get());
    b.inWorld = false;
}

void World3D::removeBody(Rigidbody& rb) {
    Body3D& b = *rb.body_;
    if (!b.body) return;
    // Joints go while the Bullet body still exists, because removing a constraint touches it.
    // Passing false also forgets their frames, so a body added again is joined at the poses it has
    // then.
    dropJointsOf(b, false);
    takeOutOfWorld(b);
    for (Shape3D* s : b.solids) {
        s->carrier = nullptr;
        s->dirty = true;  // stands alone (or finds another body) at the next sync
    }
    for (Shape3D* s : b.riders) {
        s->carrier = nullptr;
        // The trigger's own object stays in the world until the next sync, so its record must stop
        // naming a body that is about to be freed.
        s->info.body = nullptr;
        s->dirty = true;
    }
    b.solids.clear();
    b.children.clear();
    b.riders.clear();
    b.body.reset();
    b.compound.reset();
    // Swap with the last entry and pop; the moved body learns its new slot. This also works when b
    // is itself the last one.
    bodies_[b.slot] = bodies_.back();
    bodies_[b.slot]->slot = b.slot;
    bodies_.pop_back();
    // A body that comes back starts at rest.
    rb.settings_.velocity = {};
    rb.settings_.angularVelocity = {};
}

// Gives the Bullet body its shape, mass, flags and pose from the current settings. It has to be
// out of the world meanwhile, as Bullet sorts bodies and builds their bounds when they are added.
// Its joints are dropped with their frames kept, and the end of sync() creates them again.
void World3D::rebuildBody(Body3D& b) {
    takeOutOfWorld(b);
    dropJointsOf(b, true);
    const auto& st = b.owner->settings_;
    btRigidBody* rb = b.body.get();
    float mass = std::max(st.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    btTransform principal = btTransform::getIdentity();
    b.children.clear();
    for (Shape3D* s : b.solids)
        if (s->shape) b.children.push_back(s);
    b.compound.reset();
    b.info.single = nullptr;
    b.info.children = nullptr;
    bool dynamic = !st.kinematic;
    if (b.children.empty()) {
        rb->setCollisionShape(&empty_);
        // Without a shape there is nothing to compute inertia from, and zero would make Bullet
        // refuse all rotation. A body of mass 1 gets 0.1 on each axis.
        inertia.setValue(mass * 0.1f, mass * 0.1f, mass * 0.1f);
    } else if (b.children.size() == 1) {
        Shape3D* s = b.children.front();
        rb->setCollisionShape(s->shape.get());
        // A lone collider is used directly, without a compound, so the body's frame is the
        // collider's own placement.
        principal = s->local;
        if (dynamic) s->shape->calculateLocalInertia(mass, inertia);
        b.info.single = s;
    } else {
        b.compound =
            std::make_unique<btCompoundShape>(b.children.size() > 8, static_cast<int>(b.children.size()));
        float total = 0;
        for (Shape3D* s : b.children) total += std::max(s->volume, 1e-6f);
        std::vector<btScalar> masses;
        for (Shape3D* s : b.children) {
            b.compound->addChildShape(s->local, s->shape.get());
            // Each part takes mass by its share of the volume: with mass 10 and volumes 1 and 3,
            // the parts get 2.5 and 7.5.
            masses.push_back(mass * std::max(s->volume, 1e-6f) / total);
        }
        if (dynamic) {
            // The centre of mass and principal axes of the parts, weighted by volume.
            b.compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
            // Bullet's body frame now sits at the centre of mass, so the parts are moved by the
            // inverse to stay where they were relative to the object. For a kinematic body
            // principal stays identity and the parts need no shift.
            btTransform inv = principal.inverse();
            for (size_t i = 0; i < b.children.size(); ++i)
                b.compound->updateChildTransform(static_cast<int>(i), inv * b.children[i]->local, false);
            b.compound->recalculateLocalAabb();
        }
        rb->setCollisionShape(b.compound.get());
        b.info.children = &b.children;
    }
    b.principal = principal;
    b.centredOnPivot = samePose(principal, btTransform::getIdentity()) && principal.getOrigin().isZero();

    if (st.kinematic) {
        rb->setMassProps(0, btVector3(0, 0, 0));
    } else {
        rb->setMassProps(mass, inertia);
    }
    // Read after setMassProps, which marks a zero-mass body as static. That bit is cleared here so
    // a kinematic body counts as kinematic only.
    int flags = rb->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags &= ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (st.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb->setCollisionFlags(flags);
    if (st.kinematic) {
        // The forced setter is needed in both branches, as Bullet's ordinary one will not leave
        // DISABLE_DEACTIVATION. The second branch lets a body that was kinematic sleep again.
        rb->forceActivationState(DISABLE_DEACTIVATION);
    } else if (rb->getActivationState() == DISABLE_DEACTIVATION) {
        rb->forceActivationState(ACTIVE_TAG);
    }
    rb->setSleepingThresholds(kSleepLinear, kSleepAngular);
    if (st.useGravity && !st.kinematic) {
        rb->setFlags(rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(world_.getGravity());
    } else {
        // The flag is needed as well as the zero: addRigidBody and the world's setGravity would
        // otherwise put world gravity back on the body.
        rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(btVector3(0, 0, 0));
    }
    // Bullet multiplies velocity changes on each world axis by these factors, so 0 freezes the
    // axis and 1 leaves it free.
    auto free = [&](RigidbodyConstraints f) { return hasConstraint(st.constraints, f) ? 0.0f : 1.0f; };
    rb->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                  free(RigidbodyConstraints::FreezePositionY),
                                  free(RigidbodyConstraints::FreezePositionZ)));
    rb->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                   free(RigidbodyConstraints::FreezeRotationY),
                                   free(RigidbodyConstraints::FreezeRotationZ)));
    applyDamping(b);
    if (st.detection == CollisionDetectionMode::Continuous && !b.children.empty()) {
        btVector3 c;
        btScalar r;
        // Sweeping begins once a step moves the body farther than half its bounding radius. A
        // radius of 0.5 gives a threshold of 0.25 and a swept sphere of 0.2; a threshold of 0
        // turns sweeping off.
        rb->getCollisionShape()->getBoundingSphere(c, r);
        rb->setCcdMotionThreshold(r * 0.5f);
        rb->setCcdSweptSphereRadius(r * 0.4f);
    } else {
        rb->setCcdMotionThreshold(0);
    }
    b.info.dynamic = !st.kinematic;
    b.info.layer = layerIndex(b.owner->gameObject()->layer);

    const Transform& t = b.owner->transform();
    btTransform object = poseOf(t);
    // Bullet poses are those of the centre of mass, so the object's pose is combined with
    // principal. Setting the interpolation pose as well keeps Bullet from reading the jump as
    // motion.
    btTransform pose = object * principal;
    rb->setWorldTransform(pose);
    rb->setInterpolationWorldTransform(pose);
    rb->updateInertiaTensor();
    // Remembers which transform state the body matches, so pushBody can spot later edits and
    // writeBack can skip poses that did not change.
    b.syncedStamp = t.changeStamp();
    b.writtenOrigin = object.getOrigin();
    b.writtenRotation = object.getRotation();
    // Group and mask let everything through, as PairFilter makes the real choice. This comes last
    // because Bullet reads the shape and flags while adding.
    world_.addRigidBody(rb, 1, -1);
    b.inWorld = true;
    b.dirty = false;
}

void World3D::pushBody(Body3D& b) {
    int layer = layerIndex(b.owner->gameObject()->layer);
    if (layer != b.info.layer) {
        b.info.layer = layer;
        // Pairs already cached were filtered with the old layer; refreshing the proxy makes Bullet
        // filter them again.
        world_.refreshBroadphaseProxy(b.body.get());
    }
    const Transform& t = b.owner->transform();
    if (t.changeStamp() == b.syncedStamp) return;
    b.syncedStamp = t.changeStamp();
    btTransform object = poseOf(t);
    btTransform pose = object * b.principal;
    b.writtenOrigin = object.getOrigin();
    b.writtenRotation = object.getRotation();
    // The stamp can change without moving the body, for instance when only the scale was edited.
    // Returning here lets a sleeping body stay asleep.
    if (samePose(pose, b.body->getWorldTransform())) return;
    // A teleport: both poses, so a kinematic body gets no velocity from it.
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    world_.updateSingleAabb(b.body.get());
    b.body->activate(true);
}

void World3D::addShape(Collider& c) {
    Shape3D& s = *c.shape_;
    s.owner = &c;
    // A collider that is removed and added again gets a fresh id, so its contacts count as new
    // pairs and are entered again.
    s.id = nextShapeId_++;
    s.registered = true;
    s.dirty = true;
    s.listeners.checkedStep = ~0ull;
    s.slot = shapes_.size();
    shapes_.push_back(&s);
}

void World3D::removeShape(Collider& c) {
    Shape3D& s = *c.shape_;
    if (!s.registered) return;
    detachShape(s);
    shapes_[s.slot] = shapes_.back();
    shapes_[s.slot]->slot = s.slot;
    shapes_.pop_back();
    s.registered = false;
}

btTransform World3D::localOf(const Shape3D& s, const Body3D& carrier) const {
    const Collider& c = *s.owner;
    // The pose carries no scale, so the offset is scaled by hand: a centre of (0, 1, 0) at scale 2
    // sits 2 units up. The result is relative to the rigidbody's object, not its centre of mass;
    // rebuildBody makes that shift.
    btTransform centre(btQuaternion::getIdentity(), toBt(Vec3::scale(c.center(), s.scale)));
    const Transform& ct = c.transform();
    const Transform& bt = carrier.owner->transform();
    if (&ct == &bt) return centre;
    return poseOf(bt).inverse() * poseOf(ct) * centre;
}

void World3D::buildShape(Shape3D& s, Body3D* carrier, Vec3 scale) {
    // Nothing in the world may still use this shape, which is why syncShape detaches first. The
    // shape goes before the mesh array it reads from.
    s.shape.reset();
    s.meshArray.reset();
    s.volume = 0;
    s.scale = scale;
    s.material = s.owner->effectiveMaterial();
    // A trigger on a dynamic body may keep its triangles, because it becomes a separate kinematic
    // object and not part of the body.
    bool dynamic = carrier && !carrier->owner->settings_.kinematic && !s.owner->isTrigger();
    ShapeSink3D sink(s, dynamic);
    s.owner->buildShape(sink, scale);
    // Cleared even when no shape came out, so a bad collider logs its warning once per change and
    // not on every sync.
    s.dirty = false;
}

void World3D::attachShape(Shape3D& s, Body3D* carrier) {
    // Recorded even without a shape; otherwise syncShape would see a different carrier and rebuild
    // the collider whenever its transform changed.
    s.carrier = carrier;
    if (!s.shape) return;  // nothing to simulate; the warning was logged
    const Collider& c = *s.owner;
    if (carrier && !c.isTrigger()) {
        s.local = localOf(s, *carrier);
        carrier->solids.push_back(&s);
        // A solid collider gets no Bullet object here. The body loop of the same sync() sees the
        // flag and builds it into the body's shape.
        carrier->dirty = true;
        return;
    }
    // Static colliders and triggers are Bullet objects of their own.
    s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.shape.get());
    s.info = Object3D{};
    s.info.single = &s;
    s.info.body = carrier;
    s.info.trigger = c.isTrigger();
    s.info.layer = layerIndex(c.gameObject()->layer);
    s.object->setUserPointer(&s.info);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= carrier ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    s.object->setCollisionFlags(flags);
    if (carrier) {
        s.object->setActivationState(DISABLE_DEACTIVATION);
        carrier->riders.push_back(&s);
    } else {
        // As Bullet does for static bodies: asleep, so resting contacts with them rest too.
        s.object->setActivationState(ISLAND_SLEEPING);
    }
    btTransform pose = poseOf(c.transform()) *
                       btTransform(btQuaternion::getIdentity(), toBt(Vec3::scale(c.center(), s.scale)));
    s.object->setWorldTransform(pose);
    s.object->setInterpolationWorldTransform(pose);
    world_.addCollisionObject(s.object.get(), 1, -1);
}

void World3D::detachShape(Shape3D& s) {
    if (s.object) {
        world_.removeCollisionObject(s.object.get());
        if (s.carrier) {
            auto& list = s.carrier->riders;
            list.erase(std::remove(list.begin(), list.end(), &s), list.end());
        }
        s.object.reset();
    } else if (s.carrier) {
        // The body's shape still points at this one: out of the world until rebuilt.
        auto& list = s.carrier->solids;
        list.erase(std::remove(list.begin(), list.end(), &s), list.end());
        takeOutOfWorld(*s.carrier);
        s.carrier->dirty = true;
    }
    s.carrier = nullptr;
}

void World3D::poseOwnObject(Shape3D& s) {
    const Collider& c = *s.owner;
    btTransform pose = poseOf(c.transform()) *
                       btTransform(btQuaternion::getIdentity(), toBt(Vec3::scale(c.center(), s.scale)));
    if (samePose(pose, s.object->getWorldTransform())) return;
    s.object->setWorldTransform(pose);
    s.object->setInterpolationWorldTransform(pose);
    world_.updateSingleAabb(s.object.get());
}

void World3D::syncShape(Shape3D& s) {
    Collider& c = *s.owner;
    if (s.object) {
        int layer = layerIndex(c.gameObject()->layer);
        if (layer != s.info.layer) {
            s.info.layer = layer;
            world_.refreshBroadphaseProxy(s.object.get());
        }
    }
    const Transform& t = c.transform();
    // An unmoved collider leaves before its carrier is looked up again. That is why addBody and
    // removeBody must mark the affected shapes dirty.
    if (!s.dirty && t.changeStamp() == s.syncedStamp) return;
    s.syncedStamp = t.changeStamp();
    Body3D* carrier = nearestBody(c);
    Vec3 scale = t.lossyScale();
    // Scale is baked into the shape, so any difference, compared exactly, means building it anew.
    if (s.dirty || carrier != s.carrier || !(scale == s.scale)) {
        detachShape(s);
        buildShape(s, carrier, scale);
        attachShape(s, carrier);
        return;
    }
    if (s.object) {
        poseOwnObject(s);
    } else if (carrier && s.shape) {
        // The placement is relative to the body's object, so moving the whole object leaves it
        // unchanged within samePose's tolerance. Only a collider shifted against its body forces a
        // rebuild.
        btTransform local = localOf(s, *carrier);
        if (!samePose(local, s.local)) {
            s.local = local;
            takeOutOfWorld(*carrier);
            carrier->dirty = true;
        }
    }
}

void World3D::sync() {
    // Shapes come first because attaching or detaching them marks bodies dirty. Joints come last
    // because they can be made only between bodies that are already in the world.
    for (size_t i = 0; i < shapes_.size(); ++i) syncShape(*shapes_[i]);
    for (Body3D* b : bodies_) {
        if (b->dirty)
            rebuildBody(*b);
        else
            pushBody(*b);
    }
    for (Joint* j : joints_)
        if (!j->joint_->constraint) tryCreateJoint(*j);
}

// ---------------------------------------------------------------- joints

void World3D::addJoint(Joint& j) {
    joints_.push_back(&j);
}

void World3D::removeJoint(Joint& j) {
    destroyJoint(j);
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &j), joints_.end());
}

void World3D::dropJoint(Joint& j) {
    // Forgetting the frames makes the next sync take new ones from the poses at that time;
    // destroyJoint alone keeps the old anchor placement.
    destroyJoint(j);
    j.joint_->framed = false;
}

void World3D::destroyJoint(Joint& j) {
    Joint3D& n = *j.joint_;
    if (n.constraint) world_.removeConstraint(n.constraint.get());
    n.constraint.reset();
    n.connected = n.self = nullptr;
}

void World3D::dropJointsOf(const Body3D& b, bool keepFrames) {
    for (Joint* j : joints_)
        if (j->joint_->constraint && (j->joint_->connected == &b || j->joint_->self == &b)) {
            destroyJoint(*j);
            // Kept frames survive a rebuild, so the joint returns with the same relative placement
            // even if the bodies had drifted apart a little.
            j->joint_->framed = j->joint_->framed && keepFrames;
        }
}

void World3D::tryCreateJoint(Joint& j) {
    Rigidbody* selfRb = j.getComponent<Rigidbody>();
    // Not an error: the joint stays without a constraint and sync() tries again each time. The
    // same holds below when the connected body is gone, not ready or this very body.
    if (!selfRb || !selfRb->body_->body || !selfRb->body_->inWorld) return;
    Rigidbody* otherRb = nullptr;
    if (j.hasConnected_) {
        otherRb = j.connected_.get();
        if (!otherRb || otherRb == selfRb || !otherRb->body_->body || !otherRb->body_->inWorld) return;
    }
    Body3D* self = selfRb->body_.get();
    Body3D* other = otherRb ? otherRb->body_.get() : nullptr;
    // With nothing connected the joint holds to Bullet's immovable shared body, so the frame on
    // that side is in world space.
    btRigidBody& bodyA = other ? *other->body : btTypedConstraint::getFixedBody();
    btRigidBody& bodyB = *self->body;
    Joint3D& n = *j.joint_;
    auto* hinge = dynamic_cast<HingeJoint*>(&j);
    if (!n.framed) {
        // Hinge: a frame at the anchor whose Z is the axis. Fixed: this body's own pose.
        btTransform frame = poseOf(j.transform());
        if (hinge) {
            btVector3 anchor = toBt(j.transform().transformPoint(hinge->anchor_));
            btVector3 axis = toBt(j.transform().transformDirection(hinge->axis_).normalized());
            if (axis.length2() < 1e-12f) axis.setValue(1, 0, 0);
            btVector3 x, y;
            btPlaneSpace1(axis, x, y);
            // The matrix constructor takes rows, so the three axes are interleaved to end up as
            // columns, with the hinge axis as Z.
            frame = btTransform(
                btMatrix3x3(x.x(), y.x(), axis.x(), x.y(), y.y(), axis.y(), x.z(), y.z(), axis.z()), anchor);
        }
        n.frameInConnected = other ? objectPose(*other).inverse() * frame : frame;
        n.frameInSelf = objectPose(*self).inverse() * frame;
        n.framed = true;
    }
    // Bullet wants the frames in each body's centre-of-mass frame.
    btTransform inA = other ? other->principal.inverse() * n.frameInConnected : n.frameInConnected;
    btTransform inB = self->principal.inverse() * n.frameInSelf;
    std::unique_ptr<btTypedConstraint> c;
    if (hinge)
        c = std::make_unique<btHingeConstraint>(bodyA, bodyB, inA, inB, false);
    else
        c = std::make_unique<btFixedConstraint>(bodyA, bodyB, inA, inB);
    // The second argument turns collisions between the linked bodies off, hence the negation.
    world_.addConstraint(c.get(), !j.enableCollision_);
    n.constraint = std::move(c);
    n.connected = other;
    n.self = self;
    if (hinge) hinge->settingsChanged();
}

// ---------------------------------------------------------------- layers and queries

void World3D::ignoreLayers(int a, int b, bool ignore) {
    a = layerIndex(a);
    b = layerIndex(b);
    if (ignore) {
        // Both halves of the table are changed to keep it symmetric: for layers 2 and 5, bit 5 of
        // word 2 and bit 2 of word 5.
        collide_[a] &= ~(1u << b);
        collide_[b] &= ~(1u << a);
    } else {
        collide_[a] |= 1u << b;
        collide_[b] |= 1u << a;
    }
    // The broadphase filters a pair when it first overlaps, so existing pairs must be refreshed
    // for the new rule to reach them.
    for (Body3D* body : bodies_)
        if (body->inWorld) world_.refreshBroadphaseProxy(body->body.get());
    for (Shape3D* s : shapes_)
        if (s->object) world_.refreshBroadphaseProxy(s->object.get());
}

bool World3D::accepts(const Shape3D* s, uint32_t mask) const {
    if (s->owner->isTrigger() && !queriesHitTriggers) return false;
    return (mask >> layerIndex(s->owner->gameObject()->layer)) & 1u;
}

// ---------------------------------------------------------------- stepping

void World3D::step(float dt) {
    // Written this way so that a NaN is turned away along with zero and negative values.
    if (!(dt > 0)) return;
    stepDt_ = dt;
    if (dt != dampingDt_) {
        dampingDt_ = dt;
        for (Body3D* b : bodies_) applyDamping(*b);
    }
    sync();
    prepareBodies(dt);
    // Zero substeps makes Bullet take exactly one step of length dt, with no splitting or
    // interpolation. Poses are written back before contacts are reported, so callbacks see the
    // transforms after the step.
    world_.stepSimulation(dt, 0, dt);
    finishBodies();
    reportContacts();
}

void World3D::prepareBodies(float dt) {
    for (Body3D* b : bodies_) {
        if (!b->inWorld) continue;
        btRigidBody* rb = b->body.get();
        if (rb->isKinematicObject()) {
            if (b->moveP || b->moveR) {
                // Only the world pose moves: Bullet turns the change into this step's velocity.
                btTransform obj = objectPose(*b);
                if (b->moveP) obj.setOrigin(b->moveTarget);
                if (b->moveR) obj.setRotation(b->moveRotation);
                rb->setWorldTransform(obj * b->principal);
            }
            continue;
        }
        if (b->moveP || b->moveR) {
            // On a dynamic body a move is a velocity lent for one step; finishBodies puts these
            // back afterwards.
            b->savedVelocity = rb->getLinearVelocity();
            b->savedAngular = rb->getAngularVelocity();
            btTransform target = objectPose(*b);
            if (b->moveP) target.setOrigin(b->moveTarget);
            if (b->moveR) target.setRotation(b->moveRotation);
            target = target * b->principal;
            if (b->moveP) {
                // The speed that covers the distance in one step, less what gravity will add. To
                // rise 0.1 in 0.02 s under -9.81 it is 5 + 0.1962 = 5.1962 upward.
                btVector3 v =
                    (target.getOrigin() - rb->getCenterOfMassPosition()) / dt - rb->getGravity() * dt;
                rb->setLinearVelocity(v);
            }
            if (b->moveR) {
                btQuaternion d = target.getRotation() * rb->getOrientation().inverse();
                // Both signs mean the same rotation, but the positive one is the short way round:
                // 10 degrees back instead of 350 forward. For a tiny angle the axis is not usable,
                // so zero is taken.
                if (d.w() < 0) d = -d;
                float angle = d.getAngle();
                btVector3 axis = angle > 1e-7f ? d.getAxis() : btVector3(0, 0, 0);
                rb->setAngularVelocity(axis * (angle / dt));
            }
            rb->activate(true);
        }
        // Taken after the move velocity is set, so contacts report a moved body at the speed it is
        // really carried.
        b->preVelocity = rb->getLinearVelocity();
    }
}

void World3D::finishBodies() {
    for (Body3D* b : bodies_) {
        if (!b->inWorld) continue;
        btRigidBody* rb = b->body.get();
        bool moved = b->moveP || b->moveR;
        if (moved && !rb->isKinematicObject()) {
            // This also discards whatever collisions did to the velocity during the move.
            rb->setLinearVelocity(b->savedVelocity);
            rb->setAngularVelocity(b->savedAngular);
        }
        b->moveP = b->moveR = false;
        // Sleeping bodies and unmoved kinematic ones are left out, so their transforms and stamps
        // are not touched.
        if ((rb->isActive() && !rb->isKinematicObject()) || moved) writeBack(*b);
    }
}

void World3D::writeBack(Body3D& b) {
    btTransform obj = objectPose(b);
    btQuaternion rotation = obj.getRotation();
    Transform& t = b.owner->transform();
    // Skips the write only if neither the transform nor Bullet's pose changed, which keeps a
    // resting body from producing new stamps.
    if (t.changeStamp() == b.syncedStamp && obj.getOrigin() == b.writtenOrigin &&
        rotation == b.writtenRotation)
        return;
    b.writtenOrigin = obj.getOrigin();
    b.writtenRotation = rotation;
    // Only shapes that matched the transform before this write may take the new stamp. One with an
    // older stamp has an edit of its own waiting for syncShape.
    uint64_t before = t.changeStamp();
    t.setPositionAndRotation(toVec(obj.getOrigin()), toQuat(rotation));
    b.syncedStamp = t.changeStamp();
    // Solid colliders on the body's own object keep their placement.
    for (Shape3D* s : b.solids)
        if (s->syncedStamp == before && &s->owner->transform() == &t) s->syncedStamp = b.syncedStamp;
}

// ---------------------------------------------------------------- contacts

void World3D::scanListeners(Shape3D& s) {
    s.listeners.scan(s.owner->gameObject(), s.carrier ? s.carrier->owner->gameObject() : nullptr, reportCount_);
}

bool World3D::wants(Shape3D& s, bool trigger, bool stay) {
    scanListeners(s);
    return s.listeners.wants(trigger, stay);
}

void World3D::reportContacts() {
    ++reportCount_;
    if (CollisionListener::liveCount() == 0 && TriggerListener::liveCount() == 0) {
        // Forgotten pairs get no exit. If a listener appears later, contacts still touching are
        // reported to it as enters.
        pairs_.clear();  // nobody to tell
        return;
    }
    touches_.clear();
    int manifolds = dispatcher_.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        int count = m->getNumContacts();
        // Bullet can keep a manifold while only the bounding boxes overlap, so an empty one is not
        // a touch.
        if (count == 0) continue;
        Object3D* o0 = infoOf(m->getBody0());
        Object3D* o1 = infoOf(m->getBody1());
        if (!o0 || !o1) continue;
        // Static objects count as asleep (Bullet calls them active).
        auto awake = [](const Object3D* o) { return o->body && o->body->body && o->body->body->isActive(); };
        bool asleep = !awake(o0) && !awake(o1);
        size_t first = touches_.size();
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            Shape3D* s0 = o0->colliderAt(pt.m_index0);
            Shape3D* s1 = o1->colliderAt(pt.m_index1);
            if (!s0 || !s1 || s0 == s1) continue;
            bool trigger = s0->owner->isTrigger() || s1->owner->isTrigger();
            // Asks about the pair without stays, so one is tracked as soon as either side listens,
            // and its enter and exit stay paired.
            if (!wants(*s0, trigger, false) && !wants(*s1, trigger, false)) continue;
            // Bullet may list the two sides in either order; sorting by id gives the pair the same
            // key every step.
            Shape3D* a = s0->id < s1->id ? s0 : s1;
            Shape3D* b = a == s0 ? s1 : s0;
            uint64_t key = pairKey(a->id, b->id, trigger);
            bool known = false;
            // One manifold can hold many points and, for compound bodies, several collider pairs.
            // Searching from first finds repeats within this manifold alone.
            for (size_t t = first; t < touches_.size() && !known; ++t) known = touches_[t].key == key;
            if (!known) touches_.push_back(Touch{key, a, b, trigger, asleep, m});
        }
    }
    for (const Touch& t : touches_) {
        auto [it, inserted] = pairs_.try_emplace(t.key);
        Pair& p = it->second;
        // Set for sleeping contacts too, so a pair that falls asleep loses its stays but does not
        // exit.
        p.seen = reportCount_;
        if (inserted) {
            // References instead of pointers, because a collider may be destroyed before the pair
            // ends; the exit loop then finds null and drops the pair.
            p.a = t.a->owner->ref<Collider>();
            p.b = t.b->owner->ref<Collider>();
            p.trigger = t.trigger;
            emit(Event::Enter, *t.a->owner, *t.b->owner, t.trigger, &t);
        } else if (!t.asleep) {
            emit(Event::Stay, *t.a->owner, *t.b->owner, t.trigger, &t);  // sleeping contacts stay quiet
        }
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.seen == reportCount_) {
            ++it;
            continue;
        }
        Collider* a = it->second.a.get();
        Collider* b = it->second.b.get();
        if (a && b) emit(Event::Exit, *a, *b, it->second.trigger, nullptr);  // a destroyed side hears nothing
        it = pairs_.erase(it);
    }

    // Delivery waits until the touches and manifolds are no longer needed, since a callback may
    // destroy objects they point to. Swapping the queue out means events added during delivery
    // cannot disturb this loop.
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& e : events) deliver(e);
    events.clear();
    if (events_.empty()) events_.swap(events);  // keep the capacity
}

Collision World3D::describe(Collider& receiver, Collider& other, const Touch* touch, bool receiverIsA) const {
    Collision c;
    Body3D* own = receiver.shape_->carrier;
    Body3D* theirs = other.shape_->carrier;
    c.collider = other.ref<Collider>();
    if (theirs) c.rigidbody = theirs->owner->ref<Rigidbody>();
    c.relativeVelocity = toVec(velocityOf(theirs) - velocityOf(own));
    if (!touch) return c;
    Ref<Collider> self = receiver.ref<Collider>();
    const btPersistentManifold* m = touch->manifold;
    Object3D* o0 = infoOf(m->getBody0());
    Object3D* o1 = infoOf(m->getBody1());
    Shape3D* mine = receiverIsA ? touch->a : touch->b;
    btVector3 impulse(0, 0, 0);
    for (int k = 0; k < m->getNumContacts(); ++k) {
        const btManifoldPoint& p = m->getContactPoint(k);
        Shape3D* s0 = o0->colliderAt(p.m_index0);
        Shape3D* s1 = o1->colliderAt(p.m_index1);
        // A manifold between two compound bodies mixes points of several collider pairs; only
        // those of this pair, in either order, belong in the report.
        if (!((s0 == touch->a && s1 == touch->b) || (s0 == touch->b && s1 == touch->a))) continue;
        // If this collider is on Bullet's A side the normal already points toward it, otherwise it
        // is flipped. Two points with impulses 3 and 2 and an upward normal add up to (0, 5, 0)
        // for the upper collider.
        btVector3 n = s0 == mine ? p.m_normalWorldOnB : -p.m_normalWorldOnB;  // Bullet's points from B to A
        ContactPoint cp;
        cp.point = toVec((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
        cp.normal = toVec(n);
        cp.separation = p.getDistance();
        cp.impulse = p.getAppliedImpulse();
        cp.thisCollider = self;
        cp.otherCollider = c.collider;
        impulse += n * p.getAppliedImpulse();
        c.contacts.push_back(cp);
    }
    c.impulse = toVec(impulse);
    return c;
}

void World3D::emit(Event::Kind kind, Collider& a, Collider& b, bool trigger, const Touch* touch) {
    for (int side = 0; side < 2; ++side) {
        Collider& receiver = side == 0 ? a : b;
        Collider& other = side == 0 ? b : a;
        // The two sides are asked separately, so one may get an event that the other has no
        // listener for.
        if (!wants(*receiver.shape_, trigger, kind == Event::Stay)) continue;
        Body3D* carrier = receiver.shape_->carrier;
        Event e{kind,
                trigger,
                receiver.ref<Collider>(),
                other.ref<Collider>(),
                carrier ? carrier->owner->ref<Rigidbody>() : Ref<Rigidbody>(),
                {}};
        // Filled in now, while the manifold still holds this step's points; the queued event then
        // carries its own copy.
        if (!trigger) e.collision = describe(receiver, other, touch, side == 0);
        events_.push_back(std::move(e));
    }
}

void World3D::deliver(const Event& e) {
    using T = TriggerListener;
    using C = CollisionListener;
    // Built once on first use. The pointers name virtual functions, so calls through them reach
    // the listener's overrides.
    static const ContactCalls<C, T, Collider, Collision> calls{
        {&T::onTriggerEnter, &T::onTriggerStay, &T::onTriggerExit},
        {&C::onCollisionEnter, &C::onCollisionStay, &C::onCollisionExit}};
    deliverContact(e, calls);
}

}  // namespace engine::detail
