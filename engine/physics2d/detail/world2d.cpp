/*
 * Keeps a Box2D world in step with the scene and turns Box2D's contacts into listener calls. A
 * step first pushes edited transforms and rebuilds stale fixtures and joints, then turns pending
 * moves into velocities, lets Box2D solve, restores those velocities, writes poses back and
 * reports contacts last. Transform change stamps decide what is stale, so write-back must record
 * the stamp it causes or its own motion would look like an outside edit. Box2D's begin and end
 * callbacks only update pair records; events are queued from those records and delivered once the
 * walk over them is done.
 */
#include "engine/physics2d/detail/world2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/detail/polygon2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine::detail {
namespace {

constexpr float kTwoPi = 6.28318530718f;
// Tolerance for both distance and radians. Distances are compared squared, so it is squared there
// too.
constexpr float kPoseEpsilon = 1e-6f;

// Shortest signed difference between two angles in radians.
float angleDelta(float from, float to) {
    // remainder rounds to the nearest whole turn, so the result lies within half a turn either
    // way. From 3.0 to -3.0 the plain difference is -6.0, and this gives about 0.283.
    return std::remainder(to - from, kTwoPi);
}

uint64_t pairKey(uint32_t a, uint32_t b, bool trigger) {
    // Callers pass the smaller id as `a`, so a pair has one key whichever fixture Box2D names
    // first. `b` is shifted by one to free the lowest bit, which keeps solid and trigger touches
    // of the same two colliders apart: ids 1 and 2 give low bits 4 when solid, 5 when trigger.
    return (static_cast<uint64_t>(a) << 32) | (static_cast<uint64_t>(b) << 1) | (trigger ? 1u : 0u);
}

b2Vec2 pointVelocity(const Body2D* b, b2Vec2 point) {
    // A missing or static body counts as standing still, so the relative velocity is then the
    // other side's alone.
    if (!b || !b->body || b->body->GetType() == b2_staticBody) return {0, 0};
    b2Vec2 r = point - b->body->GetWorldCenter();
    // Uses the velocities saved before the solver ran, since the solver has changed the live ones
    // by report time. The spin adds a part at right angles to r: 2 rad/s at r = (1, 0) adds (0,
    // 2).
    return b->preVelocity + b2Cross(b->preAngular, r);
}

Vec2 toVec(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

b2Vec2 planePosition(const Transform& t) {
    Vec3 p = t.position();
    return {p.x, p.y};
}

float planeAngle(const Transform& t) {
    // Measures where the rotated x axis points in the xy plane. The result wraps at half a turn,
    // so compare such angles through angleDelta, not by subtraction.
    Vec3 right = t.rotation() * Vec3::right();
    return std::atan2(right.y, right.x);
}

// ---------------------------------------------------------------- shapes

ShapeSink2D::ShapeSink2D(Shape2D& shape, b2Body* body, const Placement2D& at, PhysicsMaterial2D material,
                         bool trigger)
    : shape_(shape), body_(body), at_(at), rot_(at.a), material_(material), trigger_(trigger) {}

b2Vec2 ShapeSink2D::map(Vec2 v) const {
    // Scale comes before rotation because it acts along the collider's own axes. With scale (2,
    // 1), a quarter turn and no offset, (1, 0) becomes (2, 0) and then (0, 2).
    b2Vec2 scaled(v.x * at_.scale.x, v.y * at_.scale.y);
    return at_.p + b2Mul(rot_, scaled);
}

std::vector<b2Vec2> ShapeSink2D::mapAll(const std::vector<Vec2>& points) const {
    std::vector<b2Vec2> out;
    out.reserve(points.size());
    for (Vec2 v : points) out.push_back(map(v));
    // A mirroring scale turns the winding; keep the solid side where it was drawn.
    if (mirrored()) std::reverse(out.begin(), out.end());
    return out;
}

void ShapeSink2D::add(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    // Unit density makes Box2D's computed mass equal the area, which gives applyMass the right
    // centre and spread to rescale to the configured mass.
    def.density = trigger_ ? 0.0f : 1.0f;  // triggers add no mass
    def.isSensor = trigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&shape_);
    // Box2D clones the shape, so callers may pass a local one. The returned fixture is recorded
    // because detachShape destroys exactly the fixtures in this list.
    shape_.fixtures.push_back(body_->CreateFixture(&def));
}

void ShapeSink2D::circle(Vec2 center, float radius) {
    // A circle can't become an ellipse, so the larger axis wins: radius 0.5 at scale (2, -3) gives
    // 1.5.
    float r = radius * std::max(std::fabs(at_.scale.x), std::fabs(at_.scale.y));
    // Written as a negated comparison so that a NaN radius is rejected as well.
    if (!(r > b2_linearSlop * 0.5f)) {
        logWarning("CircleCollider2D radius is too small to simulate");
        return;
    }
    b2CircleShape c;
    c.m_p = map(center);
    c.m_radius = r;
    add(c);
}

void ShapeSink2D::box(Vec2 center, Vec2 size) {
    // Scale stretches the box along its own axes, so it stays a box.
    float hx = std::fabs(size.x * at_.scale.x) * 0.5f, hy = std::fabs(size.y * at_.scale.y) * 0.5f;
    if (!(hx > b2_linearSlop && hy > b2_linearSlop)) {
        logWarning("BoxCollider2D is too thin to simulate");
        return;
    }
    b2PolygonShape poly;
    // SetAsBox takes half sizes. A box is symmetric about its centre, so a mirroring scale needs
    // no more than the absolute values above.
    poly.SetAsBox(hx, hy, map(center), at_.a);
    add(poly);
}

void ShapeSink2D::polygon(const std::vector<Vec2>& points) {
    std::vector<Vec2> mapped;
    // Points are scaled and placed before the split, so the weld distance and the minimum area
    // apply at simulated size, not at drawn size.
    for (b2Vec2 v : mapAll(points)) mapped.push_back(toVec(v));
    auto pieces = convexPieces(mapped, b2_maxPolygonVertices, b2_linearSlop, 1e-5f);
    if (pieces.empty()) {
        logWarning("Collider2D polygon has no area to simulate");
        return;
    }
    // One collider may end up with several fixtures, which is why contacts are counted per
    // collider pair in BeginContact.
    for (const auto& piece : pieces) {
        std::vector<b2Vec2> v;
        for (Vec2 q : piece) v.emplace_back(q.x, q.y);
        b2PolygonShape poly;
        poly.Set(v.data(), static_cast<int32>(v.size()));
        add(poly);
    }
}

void ShapeSink2D::edges(const std::vector<Vec2>& points) {
    std::vector<b2Vec2> v = mapAll(points);
    // Writing i + 1 < size keeps the unsigned test right for an empty list; size - 1 would wrap
    // round.
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        // A segment this short is dropped by itself. Its neighbours keep their own end points, so
        // the gap left is no wider than the slop.
        if (b2DistanceSquared(v[i], v[i + 1]) <= b2_linearSlop * b2_linearSlop) continue;
        b2EdgeShape e;
        e.SetTwoSided(v[i], v[i + 1]);
        add(e);
    }
}

void ShapeSink2D::chain(const std::vector<Vec2>& points, bool loop) {
    std::vector<b2Vec2> v;
    // Box2D rejects vertices closer than its slop.
    for (b2Vec2 p : mapAll(points))
        if (v.empty() || b2DistanceSquared(p, v.back()) > 4 * b2_linearSlop * b2_linearSlop) v.push_back(p);
    // A loop closes itself, so trailing points that repeat the first one would make a closing edge
    // of almost no length.
    if (loop)
        while (v.size() > 1 && b2DistanceSquared(v.front(), v.back()) <= 4 * b2_linearSlop * b2_linearSlop)
            v.pop_back();
    size_t needed = loop ? 3 : 2;
    if (v.size() < needed) {
        logWarning("ChainCollider2D needs at least " + std::to_string(needed) + " distinct points");
        return;
    }
    b2ChainShape c;
    if (loop) {
        c.CreateLoop(v.data(), static_cast<int32>(v.size()));
    } else {
        // Box2D wants a ghost vertex beyond each end to smooth collisions there. Mirroring the
        // second point through the first continues the line straight: (0, 0) and (1, 0) give (-1,
        // 0). The size check above guarantees the two points this reads.
        b2Vec2 prev = 2.0f * v[0] - v[1];
        b2Vec2 next = 2.0f * v[v.size() - 1] - v[v.size() - 2];
        c.CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
    }
    add(c);
}

// ---------------------------------------------------------------- world

World2D::World2D() : world(b2Vec2(0.0f, -9.81f)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    b2BodyDef def;
    // A default body definition is static and sits at the origin. Hinges with no connected body
    // are anchored to it.
    ground = world.CreateBody(&def);
    // One mask per layer with a bit for each other layer; all bits set means everything collides
    // until ignoreLayers says otherwise.
    std::fill(std::begin(collide_), std::end(collide_), 0xFFFFFFFFu);
}

World2D::~World2D() {
    // Objects are gone before systems, but guard against a component outliving us.
    for (Body2D* b : bodies_) b->body = nullptr;
    // Only the pointers are dropped here, since b2World frees its own bodies and fixtures.
    // Clearing `registered` makes a later removeShape return at once instead of touching freed
    // memory.
    for (Shape2D* s : shapes_) {
        s->fixtures.clear();
        s->attached = nullptr;
        s->ownBody = nullptr;
        s->registered = false;
    }
    world.SetContactListener(nullptr);
}

Body2D* World2D::nearestBody(const Collider2D& c) {
    // The search starts at the collider's own object and climbs, so the closest rigidbody wins.
    // Ones that are destroyed or have no Box2D body are passed over, letting an ancestor carry the
    // collider; null means it stands alone as a static.
    for (GameObject* o = c.gameObject(); o; o = o->parent())
        for (const auto& comp : o->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get());
                rb && !rb->isDestroyed() && rb->body_->body)
                return rb->body_.get();
    return nullptr;
}

Placement2D World2D::placementOf(const Collider2D& c, const Body2D* carrier) {
    const Transform& ct = c.transform();
    Vec3 s = ct.lossyScale();
    Placement2D out;
    out.scale = {s.x, s.y};
    // A collider on the carrier's own object shares its origin, so only the scale matters.
    if (carrier && &carrier->owner->transform() == &ct) return out;
    b2Vec2 cp = planePosition(ct);
    float ca = planeAngle(ct);
    if (!carrier) {
        out.p = cp;
        out.a = ca;
        return out;
    }
    const Transform& bt = carrier->owner->transform();
    b2Vec2 bp = planePosition(bt);
    float ba = planeAngle(bt);
    // Expresses the collider in the body's frame. For a body at (1, 0) turned a quarter turn and a
    // collider at (1, 2), the offset (0, 2) becomes (2, 0).
    out.p = b2MulT(b2Rot(ba), cp - bp);
    out.a = angleDelta(ba, ca);
    return out;
}

bool World2D::anythingMoving() const {
    for (const Body2D* b : bodies_) {
        if (!b->owner || !b->body) continue;
        if (b->moveP || b->moveA) return true;
        if (b->owner->transform().changeStamp() != b->syncedStamp) return true;
        if (b->body->GetType() == b2_dynamicBody && b->body->IsAwake()) return true;
    }
    return false;
}

void World2D::addBody(Rigidbody2D& rb) {
    Body2D& b = *rb.body_;
    const auto& st = rb.settings_;
    const Transform& t = rb.transform();
    b.owner = &rb;
    b2BodyDef def;
    def.type = st.type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : st.type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                       : b2_staticBody;
    def.position = planePosition(t);
    def.angle = planeAngle(t);
    def.linearVelocity = b2Vec2(st.velocity.x, st.velocity.y);
    def.angularVelocity = st.angularVelocity * kDeg2Rad;
    def.linearDamping = st.drag;
    def.angularDamping = st.angularDrag;
    def.gravityScale = st.gravityScale;
    def.fixedRotation = hasConstraint(st.constraints, RigidbodyConstraints2D::FreezeRotation);
    def.bullet = st.detection == CollisionDetectionMode2D::Continuous;
    def.enabled = st.simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
    b.body = world.CreateBody(&def);
    // The starting pose is the baseline for writeBack, which leaves the transform alone until the
    // body departs from it.
    b.poseP = def.position;
    b.poseA = def.angle;
    b.syncedStamp = t.changeStamp();
    b.moveP = b.moveA = false;
    b.slot = bodies_.size();
    bodies_.push_back(&b);
    // No fixture is attached yet, so this sets the mass with the fallback inertia. attachShape
    // calls it again as colliders arrive.
    applyMass(b);
    // Colliders at and below this object now move with it (unless a nearer body claims them).
    for (Collider2D* c : rb.gameObject()->getComponentsInChildren<Collider2D>())
        if (c->shape_->registered) c->shape_->dirty = true;
}

void World2D::removeBody(Rigidbody2D& rb) {
    Body2D& b = *rb.body_;
    if (!b.body) return;
    // Joints go first: b2World destroys the joints of a body along with it, which would leave our
    // pointers to them dangling.
    for (HingeJoint2D* j : joints_)
        if (j->joint_->joint && (j->joint_->connected == &b || j->joint_->self == &b)) destroyJoint(*j);
    for (Shape2D* s : b.shapes) {
        for (b2Fixture* f : s->fixtures) b.body->DestroyFixture(f);
        s->fixtures.clear();
        s->attached = nullptr;
        s->dirty = true;  // find another carrier, or stand alone, at the next sync
    }
    b.shapes.clear();
    world.DestroyBody(b.body);
    b.body = nullptr;
    // The last body fills the freed slot, so removal costs the same for a list of any length but
    // changes the order. If this body is the last, it is assigned to itself harmlessly and then
    // popped.
    bodies_[b.slot] = bodies_.back();
    bodies_[b.slot]->slot = b.slot;
    bodies_.pop_back();
    // A body that comes back starts at rest.
    rb.settings_.velocity = {};
    rb.settings_.angularVelocity = 0;
}

void World2D::applyMass(Body2D& b) {
    b2Body* body = b.body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    float mass = std::max(b.owner->settings_.mass, 1e-4f);
    // Goes back to the values computed from the fixtures, so repeated calls don't rescale an
    // already rescaled inertia.
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);  // inertia about the body origin
    if (md.mass > 0) {
        float c2 = b2Dot(md.center, md.center);
        float centralI = md.I - md.mass * c2;
        // Only the inertia about the centre of mass scales with mass; the offset part is added
        // again for the new mass, as SetMassData expects inertia about the origin. With mass 2,
        // inertia 5 and a centre 1 unit out, the central part is 3; for mass 6 the result is 9 + 6
        // = 15.
        md.I = centralI * (mass / md.mass) + mass * c2;
    } else {
        md.center.SetZero();
        md.I = mass * 0.125f;  // a disc of unit diameter
    }
    md.mass = mass;
    body->SetMassData(&md);
}

void World2D::addShape(Collider2D& c) {
    Shape2D& s = *c.shape_;
    s.owner = &c;
    // A collider that registers again gets a new id, so pairs left over from its earlier
    // registration don't match it.
    s.id = nextShapeId_++;
    s.registered = true;
    s.dirty = true;
    s.layer = layerIndex(c.gameObject()->layer);
    s.listeners.checkedStep = ~0ull;
    s.slot = shapes_.size();
    shapes_.push_back(&s);
}

void World2D::removeShape(Collider2D& c) {
    Shape2D& s = *c.shape_;
    if (!s.registered) return;
    // Must come before the slot is given up, because destroying touching fixtures runs EndContact,
    // which reads this shape's id.
    detachShape(s);
    shapes_[s.slot] = shapes_.back();
    shapes_[s.slot]->slot = s.slot;
    shapes_.pop_back();
    s.registered = false;
}

void World2D::detachShape(Shape2D& s) {
    // A shape hangs on a carrier or on its own static body. With neither, the fixture list is
    // empty and the null body is not used.
    b2Body* body = s.attached ? s.attached->body : s.ownBody;
    for (b2Fixture* f : s.fixtures) body->DestroyFixture(f);
    s.fixtures.clear();
    if (s.attached) {
        auto& list = s.attached->shapes;
        list.erase(std::remove(list.begin(), list.end(), &s), list.end());
        // Losing fixtures shifts the centre and inertia, while the total must stay at the
        // configured mass.
        applyMass(*s.attached);
        s.attached = nullptr;
    }
    if (s.ownBody) {
        world.DestroyBody(s.ownBody);
        s.ownBody = nullptr;
    }
}

void World2D::attachShape(Shape2D& s, Body2D* carrier, const Placement2D& at) {
    s.place = at;
    // Cleared before building, so a shape that proves too small warns once rather than at each
    // sync.
    s.dirty = false;
    Collider2D& c = *s.owner;
    Placement2D local = at;
    b2Body* body;
    if (carrier) {
        body = carrier->body;
        carrier->shapes.push_back(&s);
        s.attached = carrier;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = at.p;
        def.angle = at.a;
        s.ownBody = world.CreateBody(&def);
        body = s.ownBody;
        // The static body itself holds position and angle, so the fixtures are built at its origin
        // with just the scale baked in. That lets syncShape move the collider without a rebuild.
        local.p.SetZero();
        local.a = 0;
    }
    ShapeSink2D sink(s, body, local, c.effectiveMaterial(), c.isTrigger());
    c.buildShape(sink);
    if (carrier) applyMass(*carrier);
}

void World2D::pushBody(Body2D& b) {
    const Transform& t = b.owner->transform();
    if (t.changeStamp() == b.syncedStamp) return;
    b.syncedStamp = t.changeStamp();
    b2Vec2 p = planePosition(t);
    // Adding the shortest turn keeps whole turns already made. A body at 7.0 rad whose transform
    // reads 0.72 goes to about 7.003, not back to 0.72.
    float da = angleDelta(b.body->GetAngle(), planeAngle(t));
    if ((p - b.body->GetPosition()).LengthSquared() < kPoseEpsilon * kPoseEpsilon &&
        std::fabs(da) < kPoseEpsilon)
        return;
    // Keep the body's unwrapped angle so joint angles stay continuous.
    float a = b.body->GetAngle() + da;
    b.body->SetTransform(p, a);
    b.poseP = p;
    b.poseA = a;
    // SetTransform does not wake a body, and one left asleep would hang where it was put.
    if (b.body->GetType() != b2_staticBody) b.body->SetAwake(true);
}

void World2D::syncShape(Shape2D& s) {
    Collider2D& c = *s.owner;
    int layer = layerIndex(c.gameObject()->layer);
    if (layer != s.layer) {
        s.layer = layer;
        // Box2D caches filter results on contacts; Refilter makes it ask ShouldCollide again. This
        // stands before the stamp test so a layer change alone is noticed.
        for (b2Fixture* f : s.fixtures) f->Refilter();
    }
    const Transform& t = c.transform();
    if (!s.dirty && t.changeStamp() == s.syncedStamp) return;
    s.syncedStamp = t.changeStamp();
    Body2D* carrier = nearestBody(c);
    Placement2D at = placementOf(c, carrier);
    bool rebuild = s.dirty || carrier != s.attached || (!carrier && !s.ownBody);
    if (!rebuild) {
        // Scale is baked into the fixtures, and so is the offset from a carrier. `place` keeps the
        // placement of the last build, so tiny drifts add up against it and trigger a rebuild once
        // they pass the tolerance.
        rebuild = !(at.scale == s.place.scale);
        if (carrier)
            rebuild = rebuild || (at.p - s.place.p).LengthSquared() > kPoseEpsilon * kPoseEpsilon ||
                      std::fabs(angleDelta(s.place.a, at.a)) > kPoseEpsilon;
    }
    if (rebuild) {
        detachShape(s);
        attachShape(s, carrier, at);
        return;
    }
    if (!carrier) {
        // A static collider that moved: move its body.
        if ((at.p - s.place.p).LengthSquared() > kPoseEpsilon * kPoseEpsilon ||
            std::fabs(angleDelta(s.place.a, at.a)) > kPoseEpsilon) {
            // Moving the body keeps its fixtures and their contacts, which a rebuild would
            // destroy.
            s.ownBody->SetTransform(at.p, at.a);
            s.place = at;
        }
    }
}

void World2D::sync() {
    // Bodies come first and joints last, because joint anchors and the reference angle are
    // computed from body poses.
    for (Body2D* b : bodies_) pushBody(*b);
    for (size_t i = 0; i < shapes_.size(); ++i) syncShape(*shapes_[i]);
    // A hinge that couldn't be built is tried again at each sync until its bodies exist.
    for (HingeJoint2D* j : joints_)
        if (!j->joint_->joint) tryCreateJoint(*j);
}

// ---------------------------------------------------------------- joints

void World2D::addJoint(HingeJoint2D& j) {
    // Only registers the hinge; the Box2D joint is made at the next sync.
    joints_.push_back(&j);
}

void World2D::removeJoint(HingeJoint2D& j) {
    destroyJoint(j);
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &j), joints_.end());
}

void World2D::dropJoint(HingeJoint2D& j) {
    // The hinge stays listed, so the next sync builds it again from its current settings.
    // removeJoint is the one that forgets it.
    destroyJoint(j);
}

void World2D::destroyJoint(HingeJoint2D& j) {
    Joint2D& n = *j.joint_;
    if (n.joint) world.DestroyJoint(n.joint);
    n.joint = nullptr;
    n.connected = n.self = nullptr;
}

void World2D::tryCreateJoint(HingeJoint2D& j) {
    Rigidbody2D* selfRb = j.getComponent<Rigidbody2D>();
    if (!selfRb || !selfRb->body_->body) return;
    Rigidbody2D* otherRb = nullptr;
    // Tells a hinge whose connected body is gone or not ready, which must wait, from one that was
    // meant to be pinned to the world.
    if (j.hasConnected_) {
        otherRb = j.connected_.get();
        if (!otherRb || !otherRb->body_->body || otherRb == selfRb) return;
    }
    Body2D* self = selfRb->body_.get();
    Body2D* other = otherRb ? otherRb->body_.get() : nullptr;
    b2Body* bodyA = other ? other->body : ground;
    b2Body* bodyB = self->body;

    Vec3 worldAnchor = j.transform().transformPoint(Vec3(j.anchor_, 0));
    if (j.autoConfigure_)
        j.connectedAnchor_ =
            otherRb ? otherRb->transform().inverseTransformPoint(worldAnchor).xy() : worldAnchor.xy();
    Vec3 worldAnchorA = otherRb ? otherRb->transform().transformPoint(Vec3(j.connectedAnchor_, 0))
                                : Vec3(j.connectedAnchor_, 0);

    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    // Stored anchors are in transform units, which include scale, while Box2D's local points have
    // none, so both anchors go through world space. At scale 2, an anchor at x = 0.5 lies 1 unit
    // from the body.
    def.localAnchorA = bodyA->GetLocalPoint(b2Vec2(worldAnchorA.x, worldAnchorA.y));
    def.localAnchorB = bodyB->GetLocalPoint(b2Vec2(worldAnchor.x, worldAnchor.y));
    // The relative angle at creation becomes the joint's zero, so limits are measured from the
    // pose in which it was built.
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.enableLimit = j.useLimits_;
    // Limits may be given in either order, but Box2D needs lower <= upper: 30 and -10 become -10
    // to 30.
    def.lowerAngle = std::min(j.limits_.min, j.limits_.max) * kDeg2Rad;
    def.upperAngle = std::max(j.limits_.min, j.limits_.max) * kDeg2Rad;
    def.enableMotor = j.useMotor_;
    def.motorSpeed = j.motor_.motorSpeed * kDeg2Rad;
    def.maxMotorTorque = std::max(j.motor_.maxMotorTorque, 0.0f);
    def.collideConnected = j.enableCollision_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    Joint2D& n = *j.joint_;
    n.joint = static_cast<b2RevoluteJoint*>(world.CreateJoint(&def));
    n.connected = other;
    n.self = self;
}

// ---------------------------------------------------------------- layers

void World2D::ignoreLayers(int a, int b, bool ignore) {
    a = layerIndex(a);
    b = layerIndex(b);
    if (ignore) {
        // Both entries change together, so ShouldCollide gets the same answer whichever fixture
        // comes first. For layers 3 and 5 this clears bit 5 of entry 3 and bit 3 of entry 5.
        collide_[a] &= ~(1u << b);
        collide_[b] &= ~(1u << a);
    } else {
        collide_[a] |= 1u << b;
        collide_[b] |= 1u << a;
    }
    for (Shape2D* s : shapes_)
        for (b2Fixture* f : s->fixtures) f->Refilter();
}

bool World2D::layersCollide(int a, int b) const {
    return (collide_[layerIndex(a)] >> layerIndex(b)) & 1u;
}

bool World2D::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Shape2D* a = shapeOf(fa);
    const Shape2D* b = shapeOf(fb);
    // Uses the layer stored at the last sync, whereas accepts reads the object's current one.
    return (collide_[a->layer] >> b->layer) & 1u;
}

bool World2D::accepts(b2Fixture* f, uint32_t mask) const {
    if (f->IsSensor() && !queriesHitTriggers) return false;
    const Shape2D* s = shapeOf(f);
    return (mask >> layerIndex(s->owner->gameObject()->layer)) & 1u;
}

// ---------------------------------------------------------------- stepping

void World2D::step(float dt) {
    // Also turns away NaN. prepareBodies divides by dt, so zero must not get through.
    if (!(dt > 0)) return;
    lastDt_ = dt;
    sync();
    prepareBodies(dt);
    world.Step(dt, velocityIterations, positionIterations);
    finishBodies();
    reportContacts();
}

void World2D::prepareBodies(float dt) {
    b2Vec2 g = world.GetGravity();
    for (Body2D* b : bodies_) {
        b2Body* body = b->body;
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) {
            b->preVelocity.SetZero();
            b->preAngular = 0;
            continue;
        }
        if (b->moveP || b->moveA) {
            // A move borrows the body's velocity for one step; finishBodies gives the saved one
            // back.
            b->savedVelocity = body->GetLinearVelocity();
            b->savedAngular = body->GetAngularVelocity();
            bool dynamic = body->GetType() == b2_dynamicBody;
            if (b->moveP) {
                // The velocity that lands on the target after gravity and damping act.
                b2Vec2 v = (1.0f / dt) * (b->moveTarget - body->GetPosition());
                // Box2D adds gravity and then divides by 1 + dt * damping, so this applies the
                // inverse. To cover 0.1 in 0.02 s takes 5; with damping 0.5 that becomes 5.05, and
                // on y gravity of -9.81 adds about 0.196. Kinematic bodies feel neither.
                if (dynamic)
                    v = (1.0f + dt * body->GetLinearDamping()) * v - (dt * body->GetGravityScale()) * g;
                body->SetLinearVelocity(v);
            }
            if (b->moveA) {
                float w = angleDelta(body->GetAngle(), b->moveAngle) / dt;
                if (dynamic) w *= 1.0f + dt * body->GetAngularDamping();
                body->SetAngularVelocity(w);
            }
            body->SetAwake(true);
        }
        auto frozen = b->owner->settings_.constraints;
        bool fx = hasConstraint(frozen, RigidbodyConstraints2D::FreezePositionX);
        bool fy = hasConstraint(frozen, RigidbodyConstraints2D::FreezePositionY);
        if (fx || fy) {
            b2Vec2 v = body->GetLinearVelocity();
            // Done after the move is applied, so a frozen axis wins over a move target.
            if (fx) v.x = 0;
            if (fy) v.y = 0;
            body->SetLinearVelocity(v);
            // Contacts and gravity can still push the body during the solve, so finishBodies puts
            // the frozen axes back here.
            b->frozenAt = body->GetPosition();
        }
        // Taken last, so the impact speeds given to listeners include move velocities and frozen
        // axes.
        b->preVelocity = body->GetLinearVelocity();
        b->preAngular = body->GetAngularVelocity();
    }
}

void World2D::finishBodies() {
    for (Body2D* b : bodies_) {
        b2Body* body = b->body;
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
        if (b->moveP || b->moveA) {
            // Both velocities are restored even if only position or angle was moved, so whatever
            // the solver did to them in this step is discarded.
            body->SetLinearVelocity(b->savedVelocity);
            body->SetAngularVelocity(b->savedAngular);
            b->moveP = b->moveA = false;
        }
        auto frozen = b->owner->settings_.constraints;
        bool fx = hasConstraint(frozen, RigidbodyConstraints2D::FreezePositionX);
        bool fy = hasConstraint(frozen, RigidbodyConstraints2D::FreezePositionY);
        if (fx || fy) {
            b2Vec2 p = body->GetPosition();
            b2Vec2 v = body->GetLinearVelocity();
            if (fx) p.x = b->frozenAt.x, v.x = 0;
            if (fy) p.y = b->frozenAt.y, v.y = 0;
            if (!(p == body->GetPosition())) body->SetTransform(p, body->GetAngle());
            body->SetLinearVelocity(v);
        }
        if (body->IsAwake()) writeBack(*b);
    }
}

void World2D::writeBack(Body2D& b) {
    b2Vec2 p = b.body->GetPosition();
    float a = b.body->GetAngle();
    // The comparison is exact, so a body that is awake but still doesn't dirty its transform.
    if (p == b.poseP && a == b.poseA) return;
    b.poseP = p;
    b.poseA = a;
    Transform& t = b.owner->transform();
    // Only shapes that were up to date before this write are carried to the new stamp below. One
    // with an older stamp keeps it and is examined at the next sync.
    uint64_t before = t.changeStamp();
    // A root's depth is its local one; this spares rebuilding the world matrix per body.
    float z = t.parent() ? t.position().z : t.localPosition().z;
    float h = a * 0.5f;
    // A turn about z as a quaternion uses half the angle: a quarter turn gives z and w of about
    // 0.707. It replaces the whole rotation, so tilt about x or y is not kept.
    t.setPositionAndRotation({p.x, p.y, z}, Quat(0, 0, std::sin(h), std::cos(h)));
    b.syncedStamp = t.changeStamp();
    // Colliders on the body's own object keep their placement; no need to look at them again.
    for (Shape2D* s : b.shapes)
        if (s->syncedStamp == before && &s->owner->transform() == &t) s->syncedStamp = b.syncedStamp;
}

// ---------------------------------------------------------------- contacts

namespace {

// Contact points of `c` as seen from collider `a` of the pair (normals point toward a).
void pointsFromA(b2Contact* c, const Collider2D* a, std::vector<ContactPoint2D>& out) {
    const b2Manifold* m = c->GetManifold();
    // Sensor contacts have no manifold points, so nothing is appended for them.
    if (m->pointCount == 0) return;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    Shape2D* sa = World2D::shapeOf(c->GetFixtureA());
    Shape2D* sb = World2D::shapeOf(c->GetFixtureB());
    bool aIsA = sa->owner == a;
    b2Vec2 towardA = aIsA ? -wm.normal : wm.normal;  // Box2D's normal points from fixture A to B
    const Body2D* bodyA = aIsA ? sa->attached : sb->attached;
    const Body2D* bodyB = aIsA ? sb->attached : sa->attached;
    for (int i = 0; i < m->pointCount; ++i) {
        ContactPoint2D p;
        p.point = toVec(wm.points[i]);
        p.normal = toVec(towardA);
        p.separation = wm.separations[i];
        p.normalImpulse = m->points[i].normalImpulse;
        p.tangentImpulse = m->points[i].tangentImpulse;
        p.relativeVelocity = toVec(pointVelocity(bodyB, wm.points[i]) - pointVelocity(bodyA, wm.points[i]));
        out.push_back(p);
    }
}

}  // namespace

void World2D::BeginContact(b2Contact* contact) {
    Shape2D* sa = shapeOf(contact->GetFixtureA());
    Shape2D* sb = shapeOf(contact->GetFixtureB());
    if (sa->id > sb->id) std::swap(sa, sb);
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    uint64_t key = pairKey(sa->id, sb->id, trigger);
    auto [it, inserted] = pairs_.try_emplace(key);
    Pair2D& p = it->second;
    if (inserted) {
        p.a = sa->owner->ref<Collider2D>();
        p.b = sb->owner->ref<Collider2D>();
        p.trigger = trigger;
    }
    p.contacts.push_back(contact);
    // Colliders with several fixtures can have several contacts at once; only the first one starts
    // the touch.
    if (p.touching++ == 0) {
        changed_.push_back(key);
        // The contact may end before the report and take its manifold with it, so the points are
        // copied now for describe to fall back on.
        if (!p.reported && !trigger && CollisionListener2D::liveCount() > 0) {
            p.firstPoints.clear();
            pointsFromA(contact, sa->owner, p.firstPoints);
        }
    }
}

void World2D::EndContact(b2Contact* contact) {
    Shape2D* sa = shapeOf(contact->GetFixtureA());
    Shape2D* sb = shapeOf(contact->GetFixtureB());
    if (sa->id > sb->id) std::swap(sa, sb);
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    uint64_t key = pairKey(sa->id, sb->id, trigger);
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    Pair2D& p = it->second;
    auto& list = p.contacts;
    auto found = std::find(list.begin(), list.end(), contact);
    if (found != list.end()) {
        *found = list.back();
        list.pop_back();
    }
    // The pair stays until reportContacts so that its exit can be sent. If a contact begins again
    // before then, as when a touching shape is rebuilt, the count rises from zero and listeners
    // see an unbroken touch.
    if (--p.touching == 0) changed_.push_back(key);
}

void World2D::reportContacts() {
    ++reportCount_;
    bool listening = CollisionListener2D::liveCount() > 0 || TriggerListener2D::liveCount() > 0;
    if (!listening) {
        // Nobody to tell: keep the bookkeeping only.
        for (uint64_t key : changed_) {
            auto it = pairs_.find(key);
            // A key can be listed twice when a touch begins and ends between reports; the first
            // visit may already have erased the pair.
            if (it == pairs_.end()) continue;
            // Marking the touch as reported means a listener added later gets stays for it, not a
            // late enter.
            if (it->second.touching > 0)
                it->second.reported = true;
            else
                pairs_.erase(it);
        }
        changed_.clear();
        return;
    }
    changed_.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair2D& p = it->second;
        if (p.touching > 0) {
            if (!p.reported) {
                p.reported = true;
                emit(p, Event::Enter);
            } else {
                // Sleeping contacts stay quiet.
                b2Contact* c = p.contacts.front();
                // The pair's contacts all join the same two bodies, so the first one answers for
                // the rest.
                if (c->GetFixtureA()->GetBody()->IsAwake() || c->GetFixtureB()->GetBody()->IsAwake())
                    emit(p, Event::Stay);
            }
            ++it;
        } else {
            // A touch that began and ended within one step still reports both.
            if (!p.reported) emit(p, Event::Enter);
            emit(p, Event::Exit);
            it = pairs_.erase(it);
        }
    }
    std::vector<Event> events;
    // Callbacks may change the world and its pairs, so delivery waits until the walk above has
    // finished and works from a private list.
    events.swap(events_);
    for (const Event& e : events) deliver(e);
    events.clear();
    if (events_.empty()) events_.swap(events);  // keep the capacity
}

void World2D::scanListeners(Shape2D& s) {
    s.listeners.scan(s.owner->gameObject(), s.attached ? s.attached->owner->gameObject() : nullptr, reportCount_);
}

bool World2D::wants(Shape2D& s, bool trigger, bool stay) {
    scanListeners(s);
    return s.listeners.wants(trigger, stay);
}

Collision2D World2D::describe(const Pair2D& p, bool fromA) const {
    Collider2D* a = p.a.get();
    Collider2D* b = p.b.get();
    const Body2D* bodyA = a->shape_->attached;
    const Body2D* bodyB = b->shape_->attached;
    Collision2D c;
    c.collider = fromA ? p.b : p.a;
    c.otherCollider = fromA ? p.a : p.b;
    Ref<Rigidbody2D> rbA = bodyA ? bodyA->owner->ref<Rigidbody2D>() : Ref<Rigidbody2D>();
    Ref<Rigidbody2D> rbB = bodyB ? bodyB->owner->ref<Rigidbody2D>() : Ref<Rigidbody2D>();
    c.rigidbody = fromA ? rbB : rbA;
    c.otherRigidbody = fromA ? rbA : rbB;
    b2Vec2 va = bodyA && bodyA->body->GetType() != b2_staticBody ? bodyA->preVelocity : b2Vec2(0, 0);
    b2Vec2 vb = bodyB && bodyB->body->GetType() != b2_staticBody ? bodyB->preVelocity : b2Vec2(0, 0);
    // Seen from a, with a moving right at 3 and b at rest, this is -3: the other side approaches
    // from the right.
    c.relativeVelocity = toVec(fromA ? vb - va : va - vb);
    // No contact is left when the touch ended before the report, so the points saved at its start
    // are used.
    if (p.contacts.empty()) {
        c.contacts = p.firstPoints;
    } else {
        for (b2Contact* contact : p.contacts) pointsFromA(contact, a, c.contacts);
    }
    if (!fromA)
        for (ContactPoint2D& cp : c.contacts) {
            // Points are worked out from a's side; for b only the directed values flip, while
            // separation and impulses are the same for both.
            cp.normal = -cp.normal;
            cp.relativeVelocity = -cp.relativeVelocity;
        }
    return c;
}

void World2D::emit(Pair2D& p, Event::Kind kind) {
    Collider2D* a = p.a.get();
    Collider2D* b = p.b.get();
    if (!a || !b) return;  // the other side of a destroyed collider hears nothing
    for (int side = 0; side < 2; ++side) {
        Collider2D* receiver = side == 0 ? a : b;
        Collider2D* other = side == 0 ? b : a;
        Shape2D& s = *receiver->shape_;
        if (!wants(s, p.trigger, kind == Event::Stay)) continue;
        // The event holds refs and the rigidbody as of now, because an earlier callback in the
        // same batch may destroy or re-parent either object.
        Event e{kind,
                p.trigger,
                receiver->ref<Collider2D>(),
                other->ref<Collider2D>(),
                s.attached ? s.attached->owner->ref<Rigidbody2D>() : Ref<Rigidbody2D>(),
                {}};
        if (!p.trigger) e.collision = describe(p, side == 0);
        events_.push_back(std::move(e));
    }
}

void World2D::deliver(const Event& e) {
    using T = TriggerListener2D;
    using C = CollisionListener2D;
    // Calls through these member pointers are still virtual, so overrides in the listeners run.
    // The table is static and built once.
    static const ContactCalls<C, T, Collider2D, Collision2D> calls{
        {&T::onTriggerEnter2D, &T::onTriggerStay2D, &T::onTriggerExit2D},
        {&C::onCollisionEnter2D, &C::onCollisionStay2D, &C::onCollisionExit2D}};
    deliverContact(e, calls);
}

}  // namespace engine::detail
