/*
 * Stores the pose relative to the parent and derives world values by climbing the parent chain.
 * World setters convert into the parent's space and end in the local setters, which invalidate the
 * subtree. Only the world matrix is cached, rebuilt on the next read; world rotation and scale are
 * worked out on each call.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

// Goes through the whole subtree even if it is already dirty, because every descendant's stamp has
// to grow with each change.
void Transform::invalidate() {
    worldDirty_ = true;
    ++changeStamp_;
    for (const auto& child : owner_->children()) child->transform().invalidate();
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    invalidate();
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = q.normalized();
    invalidate();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    invalidate();
}

const Mat4& Transform::localToWorld() const {
    if (worldDirty_) {
        Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
        Transform* p = parent();
        // The parent refreshes its own matrix first if needed, so one read brings the whole chain
        // above up to date.
        world_ = p ? p->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    const Mat4& m = localToWorld();
    return {m.m[12], m.m[13], m.m[14]};
}

Quat Transform::rotation() const {
    Transform* p = parent();
    // Built from the quaternions and not from the matrix, so scale in the chain can't distort it.
    // Normalizing stops rounding errors from building up with depth.
    return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    // Multiplies axis by axis, so skew from a rotated child under an unevenly scaled parent isn't
    // represented.
    return p ? Vec3::scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(Vec3 p) {
    Transform* par = parent();
    setLocalPosition(par ? par->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quat q) {
    Transform* par = parent();
    // Undoes the parent's rotation on the left, so that parent times local gives q again.
    setLocalRotation(par ? par->rotation().inverse() * q : q);
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

void Transform::translate(Vec3 delta, Space space) {
    if (space == Space::World)
        setPosition(position() + delta);
    else
        setPosition(position() + transformDirection(delta));
}

void Transform::rotate(Vec3 euler, Space space) {
    Quat r = Quat::euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * r);
    else
        setRotation(r * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat q = Quat::angleAxis(degrees, axis);
    // Swings the offset from the pivot, then turns the object by the same amount, so it keeps its
    // side towards the point.
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (d.sqrLength() < 1e-12f) return;
    setRotation(Quat::lookRotation(d, up));
}

}  // namespace engine
