/*
 * Holds the settings of the 2D colliders and passes them to the physics world, which builds the
 * Box2D fixtures from them. Enabling a collider registers it with World2D; setters then store a
 * value and mark the shape dirty, and the world calls buildShape when it next syncs. The bounds
 * and point queries read the fixtures left by that sync, so they call syncIfAuto first while the
 * collider is enabled.
 */
#include "engine/physics2d/collider2d.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics2d/detail/world2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

// The constructor and destructor are defined here because unique_ptr needs the complete Shape2D to
// delete it, and the header just declares that type.
Collider2D::Collider2D() : shape_(std::make_unique<detail::Shape2D>()) {}

Collider2D::~Collider2D() = default;

void Collider2D::onEnable() {
    world2d_ = &world().system<Physics2D>().impl();
    world2d_->addShape(*this);
}

void Collider2D::onDisable() {
    if (world2d_) world2d_->removeShape(*this);
    world2d_ = nullptr;
}

void Collider2D::shapeChanged() {
    // A dirty shape is rebuilt once in the next syncShape, however many setters ran before it.
    shape_->dirty = true;
}

void Collider2D::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider2D::setMaterial(std::optional<PhysicsMaterial2D> material) {
    material_ = material;
    shapeChanged();
}

PhysicsMaterial2D Collider2D::effectiveMaterial() const {
    if (material_) return *material_;
    if (Rigidbody2D* rb = attachedRigidbody(); rb && rb->material()) return *rb->material();
    return {};
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (!gameObject()) return nullptr;
    detail::Body2D* b = detail::World2D::nearestBody(*this);
    return b ? b->owner : nullptr;
}

Bounds Collider2D::bounds() const {
    if (world2d_) world2d_->syncIfAuto();
    Bounds out;
    bool any = false;
    b2AABB box;
    for (b2Fixture* f : shape_->fixtures) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        // A chain fixture has one child for each segment, so the children are combined to cover
        // the whole line.
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB part;
            f->GetShape()->ComputeAABB(&part, xf, i);
            if (any) {
                box.Combine(part);
            } else {
                // b2AABB starts uninitialised, so the first part is assigned and later ones are
                // merged into it.
                box = part;
                any = true;
            }
        }
    }
    if (!any) return out;
    float z = transform().position().z;
    // The centre is the midpoint and the extents are half sizes: x from 1 to 4 gives 2.5 and 1.5.
    out.center = {(box.lowerBound.x + box.upperBound.x) * 0.5f, (box.lowerBound.y + box.upperBound.y) * 0.5f,
                  z};
    out.extents = {(box.upperBound.x - box.lowerBound.x) * 0.5f, (box.upperBound.y - box.lowerBound.y) * 0.5f,
                   0};
    return out;
}

bool Collider2D::overlapPoint(Vec2 p) const {
    if (world2d_) world2d_->syncIfAuto();
    for (b2Fixture* f : shape_->fixtures)
        if (f->TestPoint(b2Vec2(p.x, p.y))) return true;
    return false;
}

void Collider2D::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["isTrigger"] = isTrigger_;
    fields["offset"] = {offset_.x, offset_.y};
}

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::buildShape(detail::ShapeSink2D& sink) const {
    sink.box(offset(), size_);
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::buildShape(detail::ShapeSink2D& sink) const {
    sink.circle(offset(), radius_);
}

namespace {
// The offset is added before the sink applies the scale, so an offset of 1 under a scale of 2
// moves the shape by 2 units.
std::vector<Vec2> shifted(const std::vector<Vec2>& points, Vec2 by) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(p + by);
    return out;
}
}  // namespace

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void PolygonCollider2D::buildShape(detail::ShapeSink2D& sink) const {
    sink.polygon(shifted(points_, offset()));
}

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider2D::buildShape(detail::ShapeSink2D& sink) const {
    sink.edges(shifted(points_, offset()));
}

void ChainCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void ChainCollider2D::setLoop(bool loop) {
    loop_ = loop;
    shapeChanged();
}

void ChainCollider2D::buildShape(detail::ShapeSink2D& sink) const {
    sink.chain(shifted(points_, offset()), loop_);
}

}  // namespace engine
