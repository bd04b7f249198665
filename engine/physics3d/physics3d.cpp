/*
 * Answers ray and overlap queries by running Bullet's tests with a collector, and forwards
 * stepping, gravity, layer and sync calls to World3D. A query first hands the trigger flag to
 * World3D and, when autoSyncTransforms is on, syncs the simulation, so it sees current poses. The
 * collector then filters twice: by whole object before the narrow test, and by single collider
 * when a hit comes in. From a Bullet object, the user pointer leads to Object3D, then to the
 * Shape3D that was hit and its owning Collider. Rays are shortened to the world's bounds first, so
 * hit fractions refer to that shortened length.
 */
#include "engine/physics3d/physics3d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/detail/world3d.h"
#include "engine/physics3d/rigidbody.h"

namespace engine {

using detail::Object3D;
using detail::Shape3D;
using detail::toBt;
using detail::toVec;
using detail::World3D;

namespace {

// Collects ray hits in one of two modes. With all set, the closest fraction stays untouched, so
// Bullet keeps testing the full ray; otherwise it shrinks with each nearer hit, and hits holds at
// most one entry.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    struct Hit {
        Shape3D* shape;
        float fraction;
        btVector3 normal;
        int triangle;
    };
    RayCollector(const World3D& w, uint32_t m, bool a) : world(w), mask(m), all(a) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Object3D* info = World3D::infoOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!info) return false;
        if (info->children) return true;  // each part is looked at below
        return info->single && world.accepts(info->single, mask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Object3D* info = World3D::infoOf(r.m_collisionObject);
        // Bullet puts the child number in the triangle index when the object is a compound, and
        // the real triangle when it is a mesh. Without shape info the index is -1, which
        // colliderAt ignores for an object with a single shape.
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Shape3D* s = info ? info->colliderAt(index) : nullptr;
        // Returning the unchanged fraction keeps a refused collider from hiding what lies behind
        // it.
        if (!s || !world.accepts(s, mask)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // In a compound the index has already been used as the child number, so it must not be
        // passed on as a triangle.
        Hit hit{s, r.m_hitFraction, n, info->children ? -1 : index};
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        // The empty test lets in a first hit at the very end of the ray: its fraction of 1 is not
        // below the starting value of 1.
        if (hits.empty() || r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            hits.assign(1, hit);
        }
        return m_closestHitFraction;
    }

    const World3D& world;
    uint32_t mask;
    bool all;
    std::vector<Hit> hits;
};

// Gathers the colliders touching a probe that is not itself part of the world. Contact points are
// used only to identify colliders and are not kept.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const World3D& w, uint32_t m, const btCollisionObject* p)
        : world(w), mask(m), probe(p) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (obj == probe) return false;
        Object3D* info = World3D::infoOf(obj);
        if (!info) return false;
        if (info->children) return true;
        return info->single && world.accepts(info->single, mask);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // The probe can arrive on either side of the contact, so both the object and its child
        // index must be taken from the opposite side.
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Object3D* info = World3D::infoOf(other);
        Shape3D* s = info ? info->colliderAt(probeFirst ? i1 : i0) : nullptr;
        // Bullet also reports points that are close but still apart. A distance of 0.01 is a gap
        // and is skipped, while 0 or less counts as touching. One collider can give several
        // points, hence the search before adding.
        if (s && cp.getDistance() <= 0 && world.accepts(s, mask) &&
            std::find(found.begin(), found.end(), s->owner) == found.end())
            found.push_back(s->owner);
        return 0;
    }

    const World3D& world;
    uint32_t mask;
    const btCollisionObject* probe;
    std::vector<Collider*> found;
};

// The part of the ray [0, maxDistance] inside the box around everything; false when none.
bool clipToWorld(btDiscreteDynamicsWorld& w, const btVector3& o, const btVector3& d, float maxDistance,
                 float& end) {
    btVector3 lo, hi;
    w.getBroadphase()->getBroadphaseAabb(lo, hi);
    // The extra unit on each side keeps surfaces lying on the bounds from being cut off by
    // rounding.
    lo -= btVector3(1, 1, 1);
    hi += btVector3(1, 1, 1);
    float t0 = 0, t1 = maxDistance;
    // Narrows the interval axis by axis. With x bounds of -1 to 5 after padding, a ray from x =
    // -10 along +x gets a = 9 and b = 15, so end becomes 15 even if maxDistance is infinite. The
    // start is only used to detect a miss; the cast still begins at the origin.
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of planes would divide by almost zero. It can only miss here
        // if its origin is outside them.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
        t0 = std::max(t0, std::min(a, b));
        t1 = std::min(t1, std::max(a, b));
    }
    end = t1;
    return t0 <= t1 && t1 > 0;
}

// The length must be the one the ray was cast with, not the caller's maxDistance: a fraction of
// 0.4 on a ray cut to 15 is a distance of 6.
RaycastHit hitOf(const RayCollector::Hit& h, const btVector3& from, const btVector3& dir, float length) {
    RaycastHit out;
    out.collider = h.shape->owner->ref<Collider>();
    if (h.shape->carrier) out.rigidbody = h.shape->carrier->owner->ref<Rigidbody>();
    out.distance = h.fraction * length;
    out.point = toVec(from + dir * out.distance);
    // A zero normal cannot be normalized, so the hit then faces back along the ray.
    out.normal = toVec(h.normal.length2() > 0 ? h.normal.normalized() : -dir);
    out.triangleIndex = h.triangle;
    return out;
}

// Every accepted collider touching the shape at the pose, once each.
std::vector<Collider*> overlapShape(World3D& w, btCollisionShape& shape, const btTransform& pose, uint32_t mask) {
    // The probe stays on the stack and is never added to the world, so the test leaves the
    // simulation's objects alone.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector c(w, mask, &probe);
    w.world().contactTest(&probe, c);
    return c.found;
}

}  // namespace

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}

Physics3D::Physics3D() : impl_(std::make_unique<World3D>()) {}

Physics3D::~Physics3D() = default;

void Physics3D::fixedStep(float dt) {
    // World3D holds its own copies of these flags, so they are refreshed before the step uses
    // them.
    impl_->queriesHitTriggers = queriesHitTriggers;
    impl_->autoSync = autoSyncTransforms;
    impl_->step(dt);
}

bool Physics3D::inMotion() const { return impl_->anythingMoving(); }

Vec3 Physics3D::gravity() const {
    return toVec(impl_->gravity());
}

void Physics3D::setGravity(Vec3 g) {
    impl_->setGravity(toBt(g));
}

void Physics3D::ignoreLayerCollision(int a, int b, bool ignore) {
    impl_->ignoreLayers(a, b, ignore);
}

// Layers outside 0 to 31 are read as layer 0 by layersCollide, so asking about layer 40 gives the
// answer for layer 0.
bool Physics3D::getIgnoreLayerCollision(int a, int b) const {
    return !impl_->layersCollide(a, b);
}

void Physics3D::syncTransforms() {
    impl_->sync();
}

std::vector<RaycastHit> Physics3D::raycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    World3D& w = *impl_;
    w.queriesHitTriggers = queriesHitTriggers;
    if (autoSyncTransforms) w.sync();
    std::vector<RaycastHit> out;
    btVector3 from = toBt(ray.origin);
    btVector3 dir = toBt(ray.direction.normalized());
    float end = 0;
    // The negated comparison also turns away a NaN distance, which a plain "<= 0" test would let
    // through.
    if (dir.length2() == 0 || !(maxDistance > 0) || !clipToWorld(w.world(), from, dir, maxDistance, end))
        return out;
    RayCollector c(w, layerMask, true);
    w.world().rayTest(from, from + dir * end, c);
    for (const auto& h : c.hits) out.push_back(hitOf(h, from, dir, end));
    // Sorting has to come before duplicates are dropped, since the loop below keeps the first hit
    // of a collider. Hits on A at 2, B at 3 and A at 5 become A at 2 and B at 3.
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    std::vector<RaycastHit> unique;
    for (auto& h : out) {
        bool seen = false;
        for (const auto& u : unique) seen = seen || u.collider.get() == h.collider.get();
        if (!seen) unique.push_back(std::move(h));
    }
    return unique;
}

RaycastHit Physics3D::raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    World3D& w = *impl_;
    w.queriesHitTriggers = queriesHitTriggers;
    if (autoSyncTransforms) w.sync();
    btVector3 from = toBt(ray.origin);
    btVector3 dir = toBt(ray.direction.normalized());
    float end = 0;
    if (dir.length2() == 0 || !(maxDistance > 0) || !clipToWorld(w.world(), from, dir, maxDistance, end))
        return {};
    RayCollector c(w, layerMask, false);
    w.world().rayTest(from, from + dir * end, c);
    if (c.hits.empty()) return {};
    return hitOf(c.hits.front(), from, dir, end);
}

std::vector<Collider*> Physics3D::overlapSphere(Vec3 center, float radius, uint32_t layerMask) {
    World3D& w = *impl_;
    w.queriesHitTriggers = queriesHitTriggers;
    if (autoSyncTransforms) w.sync();
    // A zero or negative radius becomes a tiny sphere, so the query acts as a point test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return overlapShape(w, sphere, btTransform(btQuaternion::getIdentity(), toBt(center)), layerMask);
}

std::vector<Collider*> Physics3D::overlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, uint32_t layerMask) {
    World3D& w = *impl_;
    w.queriesHitTriggers = queriesHitTriggers;
    if (autoSyncTransforms) w.sync();
    // One NaN or infinite input makes the whole query return nothing before it reaches Bullet.
    bool finite = true;
    for (float f : {center.x, center.y, center.z, halfExtents.x, halfExtents.y, halfExtents.z, orientation.x,
                    orientation.y, orientation.z, orientation.w})
        finite = finite && std::isfinite(f);
    if (!finite) return {};
    // Negative extents count by their size, and flat ones get a minimal thickness.
    Vec3 h{std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
           std::max(std::fabs(halfExtents.z), 1e-4f)};
    btBoxShape box(toBt(h));
    // The margin is at most a fifth of the thinnest half extent: 0.1 gives 0.02, while 0.2 or more
    // gives 0.04.
    box.setMargin(std::min({0.04f, h.x * 0.2f, h.y * 0.2f, h.z * 0.2f}));  // keeps the outer size
    return overlapShape(w, box, btTransform(toBt(orientation.normalized()), toBt(center)), layerMask);
}

}  // namespace engine
