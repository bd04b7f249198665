/*
 * Connects collider components to the Bullet shapes held by World3D. Enabling adds the shape and
 * disabling removes it; in between, setters store the new value and mark the shape dirty instead
 * of rebuilding it. Each concrete collider describes its geometry at a given scale to a sink
 * through buildShape, while centre, trigger flag and material stay in the base class.
 */
#include "engine/physics3d/collider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/detail/world3d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"

namespace engine {

Collider::Collider() : shape_(std::make_unique<detail::Shape3D>()) {}

Collider::~Collider() = default;

void Collider::onEnable() {
    world3d_ = &world().system<Physics3D>().impl();
    world3d_->addShape(*this);
}

void Collider::onDisable() {
    if (world3d_) world3d_->removeShape(*this);
    world3d_ = nullptr;
}

void Collider::shapeChanged() {
    shape_->dirty = true;
}

void Collider::setTrigger(bool trigger) {
    // Setting the same value again leaves the shape clean and avoids a needless rebuild.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider::setCenter(Vec3 center) {
    center_ = center;
    shapeChanged();
}

void Collider::setMaterial(std::optional<PhysicMaterial> material) {
    material_ = material;
    shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!gameObject()) return nullptr;
    // Searched for on each call, without needing world3d_, so it also works while the collider is
    // disabled.
    detail::Body3D* b = detail::World3D::nearestBody(*this);
    return b ? b->owner : nullptr;
}

Bounds Collider::bounds() const {
    Bounds out;
    if (!world3d_) return out;
    world3d_->syncIfAuto();
    const detail::Shape3D& s = *shape_;
    if (!s.shape) return out;
    btTransform pose;
    // A shape with its own collision object has its world pose there; one carried by a body
    // combines the body's pose with its local offset.
    if (s.object) {
        pose = s.object->getWorldTransform();
    } else if (s.carrier && s.carrier->body) {
        pose = world3d_->objectPose(*s.carrier) * s.local;
    } else {
        return out;
    }
    btVector3 lo, hi;
    s.shape->getAabb(pose, lo, hi);
    // Corners at 1 and 5 on an axis give centre 3 and extent 2, a half size.
    out.center = detail::toVec((lo + hi) * 0.5f);
    out.extents = detail::toVec((hi - lo) * 0.5f);
    return out;
}

void Collider::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["isTrigger"] = isTrigger_;
}

void BoxCollider::setSize(Vec3 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider::buildShape(detail::ShapeSink3D& sink, Vec3 scale) const {
    // The sink takes half sizes: size 2 at scale 3 gives 3.
    sink.box(Vec3::scale(size_, scale) * 0.5f);
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void SphereCollider::buildShape(detail::ShapeSink3D& sink, Vec3 scale) const {
    // A sphere cannot stretch, so the largest absolute scale wins: (1, -3, 2) turns radius 0.5
    // into 1.5.
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    sink.sphere(radius_ * s);
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    // Keeps the axis a valid index for buildShape: 5 becomes 2.
    direction_ = std::clamp(axis, 0, 2);
    shapeChanged();
}

void CapsuleCollider::buildShape(detail::ShapeSink3D& sink, Vec3 scale) const {
    Vec3 a{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    float along = a[direction_];
    // The modulo picks the two other axes. For direction 1 and scale (2, 3, 1), height 2 becomes 6
    // and radius 0.5 becomes 1.
    float across = std::max(a[(direction_ + 1) % 3], a[(direction_ + 2) % 3]);
    sink.capsule(radius_ * across, height_ * along, direction_);
}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
    convex_ = convex;
    shapeChanged();
}

void MeshCollider::buildShape(detail::ShapeSink3D& sink, Vec3 scale) const {
    // Scales a copy, so the stored vertices stay unscaled for the next build.
    std::vector<Vec3> scaled;
    scaled.reserve(vertices_.size());
    for (Vec3 v : vertices_) scaled.push_back(Vec3::scale(v, scale));
    sink.mesh(scaled, triangles_, convex_);
}

}  // namespace engine
