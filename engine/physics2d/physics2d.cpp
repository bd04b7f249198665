/*
 * Runs scene queries and steps on a Box2D world held behind a pointer. A query first copies the
 * trigger setting to that world and, when auto sync is on, pushes moved transforms to it. Callback
 * collectors then gather fixtures that pass the layer filter, and these are turned into hits or
 * colliders, with duplicates dropped because one collider may own several fixtures. The solver
 * iteration counts are copied only when a fixed step runs.
 */
#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/detail/world2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

using detail::Shape2D;
using detail::World2D;

namespace {

// Box2D's tree needs a finite segment; longer rays are cut here and their hits refined.
constexpr float kLongestRay = 1e5f;

// Box2D steers the cast by the returned value: -1 skips the fixture, 1 goes on at full length, and
// a fraction cuts the ray there. Fixtures arrive in no set order.
struct RayCollector final : b2RayCastCallback {
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point, normal;
        float fraction;
    };
    RayCollector(const World2D& w, uint32_t m, bool a) : world(w), mask(m), all(a) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        if (!world.accepts(f, mask)) return -1;
        if (all) {
            hits.push_back({f, p, n, fraction});
            return 1;
        }
        // Cutting the ray at this hit means that a later report can't lie beyond it, so
        // overwriting the single entry leaves the nearest hit.
        hits.assign(1, {f, p, n, fraction});
        return fraction;
    }
    const World2D& world;
    uint32_t mask;
    bool all;
    std::vector<Hit> hits;
};

// Box2D reports candidates by their enlarged bounding boxes, so the test has to do the exact
// check. A chain fixture can be reported once per segment, so found may hold repeats.
struct FixtureCollector final : b2QueryCallback {
    explicit FixtureCollector(std::function<bool(b2Fixture*)> t) : test(std::move(t)) {}
    bool ReportFixture(b2Fixture* f) override {
        if (test(f)) found.push_back(f);
        return true;
    }
    std::function<bool(b2Fixture*)> test;
    std::vector<b2Fixture*> found;
};

// A collider without a rigidbody has no attached body, and its hit leaves rigidbody empty.
RaycastHit2D hitOf(b2Fixture* f, b2Vec2 point, b2Vec2 normal, float distance, float fraction) {
    Shape2D* s = World2D::shapeOf(f);
    RaycastHit2D h;
    h.collider = s->owner->ref<Collider2D>();
    if (s->attached) h.rigidbody = s->attached->owner->ref<Rigidbody2D>();
    h.point = {point.x, point.y};
    h.normal = {normal.x, normal.y};
    h.distance = distance;
    h.fraction = fraction;
    return h;
}

// Nearest hit first; one hit per collider.
void sortAndDedupe(std::vector<RaycastHit2D>& hits) {
    // A stable sort keeps hits at equal distance in the order they were collected.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    std::vector<RaycastHit2D> out;
    for (auto& h : hits) {
        bool seen = false;
        // The hits are already sorted, so the one kept for a collider is its nearest: A at 2, B at
        // 3, A at 5 becomes A at 2, B at 3.
        for (const auto& o : out) seen = seen || o.collider.get() == h.collider.get();
        if (!seen) out.push_back(std::move(h));
    }
    hits = std::move(out);
}

// The tiny box only finds candidates; TestPoint decides. Box2D's edge and chain shapes contain no
// point, so they never match here.
std::vector<b2Fixture*> fixturesAt(World2D& w, b2Vec2 p, uint32_t mask) {
    FixtureCollector c([&](b2Fixture* f) { return w.accepts(f, mask) && f->TestPoint(p); });
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    w.world.QueryAABB(&c, box);
    return c.found;
}

// Only child 0 of the query shape is measured and tested, so it must be a single-child shape such
// as a circle or polygon. The other fixture may have many children, as a chain does, and one
// overlap is enough.
std::vector<b2Fixture*> fixturesOverlapping(World2D& w, const b2Shape& shape, const b2Transform& xf,
                                            uint32_t mask) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    FixtureCollector c([&](b2Fixture* f) {
        if (!w.accepts(f, mask)) return false;
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&shape, 0, f->GetShape(), i, xf, f->GetBody()->GetTransform())) return true;
        return false;
    });
    w.world.QueryAABB(&c, box);
    return c.found;
}

// Keeps the order in which fixtures were found, which says nothing about distance.
std::vector<Collider2D*> collidersOf(const std::vector<b2Fixture*>& fixtures) {
    std::vector<Collider2D*> out;
    for (b2Fixture* f : fixtures) {
        Collider2D* c = World2D::shapeOf(f)->owner;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

// Re-measures a hit found on a very long segment, where the fraction is coarse.
void refine(b2Fixture* f, b2Vec2 origin, b2Vec2 dir, float& distance, b2Vec2& point, b2Vec2& normal) {
    b2RayCastInput in;
    in.p1 = origin;
    // The new segment ends one unit past the coarse hit, so a hit at 5000 is cast again over 5001
    // units and accepted up to 5000.5. If no child qualifies, the coarse values stay.
    float len = distance + 1.0f;
    in.p2 = origin + len * dir;
    in.maxFraction = 1;
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
        b2RayCastOutput out;
        if (f->RayCast(&out, in, i) && out.fraction * len <= distance + 0.5f) {
            distance = out.fraction * len;
            point = origin + distance * dir;
            normal = out.normal;
            // Later children must then hit nearer than this one to replace it.
            in.maxFraction = out.fraction;
        }
    }
}

}  // namespace

GameObject* RaycastHit2D::gameObject() const {
    Collider2D* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.get();
    return c ? &c->transform() : nullptr;
}

Physics2D::Physics2D() : impl_(std::make_unique<World2D>()) {}

// Defaulted here because the unique_ptr needs the complete World2D type to delete it, and the
// public header only declares it.
Physics2D::~Physics2D() = default;

void Physics2D::fixedStep(float dt) {
    // The settings are plain public fields, so a change reaches the simulation at the next step.
    impl_->velocityIterations = velocityIterations;
    impl_->positionIterations = positionIterations;
    impl_->queriesHitTriggers = queriesHitTriggers;
    impl_->queriesStartInColliders = queriesStartInColliders;
    impl_->autoSync = autoSyncTransforms;
    impl_->step(dt);
}

bool Physics2D::inMotion() const { return impl_->anythingMoving(); }

Vec2 Physics2D::gravity() const {
    b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

void Physics2D::setGravity(Vec2 g) {
    impl_->world.SetGravity(b2Vec2(g.x, g.y));
    // Sleeping bodies are not integrated and would hang still under the new gravity. Static and
    // kinematic bodies ignore gravity.
    for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

void Physics2D::ignoreLayerCollision(int a, int b, bool ignore) {
    impl_->ignoreLayers(a, b, ignore);
}

bool Physics2D::getIgnoreLayerCollision(int a, int b) const {
    return !impl_->layersCollide(a, b);
}

void Physics2D::syncTransforms() {
    impl_->sync();
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    World2D& w = *impl_;
    w.queriesHitTriggers = queriesHitTriggers;
    if (autoSyncTransforms) w.sync();
    b2Vec2 o(origin.x, origin.y);
    Vec2 d = direction.normalized();
    b2Vec2 dir(d.x, d.y);
    // Colliders around the origin are added separately, since Box2D's ray cast gives no hit for a
    // circle or polygon it starts inside. Their normal points back along the ray.
    if (queriesStartInColliders)
        for (b2Fixture* f : fixturesAt(w, o, layerMask)) hits.push_back(hitOf(f, o, -dir, 0, 0));
    // Infinity becomes kLongestRay and a negative distance becomes 0, which skips the cast.
    float len = std::min(std::max(distance, 0.0f), kLongestRay);
    if (len > 0 && d.sqrLength() > 0) {
        RayCollector c(w, layerMask, true);
        w.world.RayCast(&c, o, o + len * dir);
        for (auto& h : c.hits) {
            float dist = h.fraction * len;
            if (len > 100) refine(h.fixture, o, dir, dist, h.point, h.normal);
            // The fraction refers to the caller's distance, not the cut length: a hit at 50000
            // with distance 200000 gives 0.25. An infinite query has no length to relate to, so it
            // gives 0.
            float fraction = std::isinf(distance) ? 0 : dist / distance;
            hits.push_back(hitOf(h.fixture, h.point, h.normal, dist, fraction));
        }
    }
    sortAndDedupe(hits);
    return hits;
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    World2D& w = *impl_;
    w.queriesHitTriggers = queriesHitTriggers;
    // Syncing can rebuild fixtures, so it must come before any fixture pointer is collected.
    if (autoSyncTransforms) w.sync();
    b2Vec2 o(origin.x, origin.y);
    Vec2 d = direction.normalized();
    b2Vec2 dir(d.x, d.y);
    if (queriesStartInColliders) {
        auto inside = fixturesAt(w, o, layerMask);
        // When several colliders contain the origin, the first one found is returned.
        if (!inside.empty()) return hitOf(inside.front(), o, -dir, 0, 0);
    }
    float len = std::min(std::max(distance, 0.0f), kLongestRay);
    // Box2D requires a segment of nonzero length. The negated comparison also rejects NaN.
    if (!(len > 0) || d.sqrLength() == 0) return {};
    RayCollector c(w, layerMask, false);
    w.world.RayCast(&c, o, o + len * dir);
    if (c.hits.empty()) return {};
    auto& h = c.hits.front();
    float dist = h.fraction * len;
    if (len > 100) refine(h.fixture, o, dir, dist, h.point, h.normal);
    return hitOf(h.fixture, h.point, h.normal, dist, std::isinf(distance) ? 0 : dist / distance);
}

std::vector<RaycastHit2D> Physics2D::getRayIntersectionAll(const Ray& ray, float distance,
                                                           uint32_t layerMask) {
    World2D& w = *impl_;
    w.queriesHitTriggers = queriesHitTriggers;
    Vec3 o = ray.origin;
    Vec3 d = ray.direction.normalized();
    float planar = d.xy().length();
    // Dividing by such a small d.z below would be useless. The distance is scaled to its planar
    // part for the 2D cast, and the results are scaled back to lengths along the 3D ray.
    if (std::fabs(d.z) < 1e-6f) {
        // Parallel to the plane: an ordinary 2D ray.
        auto hits = raycastAll(o.xy(), d.xy(), distance * planar, layerMask);
        for (auto& h : hits) h.distance /= planar;
        return hits;
    }
    if (autoSyncTransforms) w.sync();
    float tMax = std::max(distance, 0.0f);
    // Limits travel in the plane to kLongestRay: with planar 0.5, t may reach 200000. A ray
    // straight along Z has no planar part, so the next check replaces an infinite t, which would
    // turn the end point into NaN.
    if (planar > 0) tMax = std::min(tMax, kLongestRay / planar);
    if (std::isinf(tMax)) tMax = kLongestRay;
    Vec3 end = o + d * tMax;
    b2AABB box;
    box.lowerBound = b2Vec2(std::min(o.x, end.x) - 1e-4f, std::min(o.y, end.y) - 1e-4f);
    box.upperBound = b2Vec2(std::max(o.x, end.x) + 1e-4f, std::max(o.y, end.y) + 1e-4f);
    std::vector<RaycastHit2D> hits;
    // The test records the hits itself, since it alone knows t; the collector's found list is not
    // read.
    FixtureCollector c([&](b2Fixture* f) {
        if (!w.accepts(f, layerMask)) return false;
        float z = World2D::shapeOf(f)->owner->transform().position().z;
        // Where the ray crosses the collider's own Z: from z -10 with d.z 1, a collider at z 0
        // gives t 10.
        float t = (z - o.z) / d.z;
        if (t < 0 || t > tMax) return false;
        Vec3 p = o + d * t;
        if (!f->TestPoint(b2Vec2(p.x, p.y))) return false;
        // The normal is the reverse of the ray's planar direction, not that of the collider's
        // surface.
        Vec2 n = (-d.xy()).normalized();
        hits.push_back(
            hitOf(f, b2Vec2(p.x, p.y), b2Vec2(n.x, n.y), t, std::isinf(distance) ? 0 : t / distance));
        return true;
    });
    w.world.QueryAABB(&c, box);
    sortAndDedupe(hits);
    return hits;
}

RaycastHit2D Physics2D::getRayIntersection(const Ray& ray, float distance, uint32_t layerMask) {
    auto hits = getRayIntersectionAll(ray, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, uint32_t layerMask) {
    impl_->queriesHitTriggers = queriesHitTriggers;
    if (autoSyncTransforms) impl_->sync();
    return collidersOf(fixturesAt(*impl_, b2Vec2(point.x, point.y), layerMask));
}

Collider2D* Physics2D::overlapPoint(Vec2 point, uint32_t layerMask) {
    auto all = overlapPointAll(point, layerMask);
    // The first collider found, not the nearest or topmost.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
    impl_->queriesHitTriggers = queriesHitTriggers;
    if (autoSyncTransforms) impl_->sync();
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform xf(b2Vec2(center.x, center.y), b2Rot(0));
    return collidersOf(fixturesOverlapping(*impl_, circle, xf, layerMask));
}

Collider2D* Physics2D::overlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    auto all = overlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::overlapBoxAll(Vec2 center, Vec2 size, float angle, uint32_t layerMask) {
    impl_->queriesHitTriggers = queriesHitTriggers;
    if (autoSyncTransforms) impl_->sync();
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    // Box2D can't build a polygon without area, so a box with a zero side is tested as its center
    // point. Negative sizes were made positive above.
    if (!(hx > 0 && hy > 0)) return overlapPointAll(center, layerMask);
    b2PolygonShape box;
    box.SetAsBox(hx, hy);
    b2Transform xf(b2Vec2(center.x, center.y), b2Rot(angle * kDeg2Rad));
    return collidersOf(fixturesOverlapping(*impl_, box, xf, layerMask));
}

Collider2D* Physics2D::overlapBox(Vec2 center, Vec2 size, float angle, uint32_t layerMask) {
    auto all = overlapBoxAll(center, size, angle, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
