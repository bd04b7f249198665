/*
 * Turns points between world, camera, viewport (0 to 1 across the picture) and screen pixels, and
 * builds the matrices and picking rays that go with them. Cameras join the RenderSystem's list on
 * waking, and the lookups walk that list. Screen conversions pass through viewport space, where
 * pixelRect() supplies the pixel side and the lens fields the world side. Results are worked out
 * afresh from the current transform, fields and target size, so a resize or move shows in the next
 * call.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {
// Keeps points on the camera plane from dividing by zero.
constexpr float kMinDepth = 1e-6f;

// Keeps the sign, so a point just behind the camera stays behind; exactly 0 becomes +kMinDepth.
float safeDepth(float z) {
    if (std::fabs(z) >= kMinDepth) return z;
    return z < 0 ? -kMinDepth : kMinDepth;
}
}  // namespace

void Camera::awake() { world().system<RenderSystem>().add(this); }

void Camera::onDestroy() {
    if (RenderSystem* rs = RenderSystem::of(world())) rs->remove(this);
}

Camera* Camera::main() {
    World* w = World::current();
    return w ? main(*w) : nullptr;
}

// The first active camera tagged MainCamera wins, in list order; failing that the first active
// one, and null when none is active.
Camera* Camera::main(const World& world) {
    RenderSystem* rs = RenderSystem::of(world);
    if (!rs) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : rs->cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras(const World& world) {
    std::vector<Camera*> out;
    if (RenderSystem* rs = RenderSystem::of(world))
        for (Camera* c : rs->cameras())
            if (c->isActiveAndEnabled()) out.push_back(c);
    // A stable sort keeps cameras of equal depth in list order.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Vec2 Camera::targetSize() const {
    if (targetTexture)
        return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    const Screen& s = world().screen;
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

Rect Camera::pixelRect() const {
    // A screen camera draws in the scene's play area (a portrait scene's column).
    Vec2 size = targetSize();
    Rect area = targetTexture ? Rect(0, 0, size.x, size.y) : world().playArea();
    // Widens to the full target width but keeps the play area's vertical extent.
    if (spansWindow && !targetTexture) area = Rect(0, area.y, size.x, area.height);
    // Both edges are clamped, not the size, so a viewport hanging off the side is cut rather than
    // shifted: x -0.25 with width 0.75 covers 0 to 0.5, half the area.
    float x0 = mathf::clamp01(viewport.x), y0 = mathf::clamp01(viewport.y);
    float x1 = mathf::clamp01(viewport.xMax()), y1 = mathf::clamp01(viewport.yMax());
    return {area.x + x0 * area.width, area.y + y0 * area.height, std::max(0.0f, x1 - x0) * area.width,
            std::max(0.0f, y1 - y0) * area.height};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Must agree with worldToView(): move first, then undo the rotation. The transform's scale
    // plays no part.
    return Mat4::rotate(t.rotation().inverse()) * Mat4::translate(-t.position());
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic()) return Mat4::orthographic(orthographicSize, aspect(), nearClipPlane, farClipPlane);
    return Mat4::perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Mat4 Camera::obliqueNearPlane(const Mat4& projection, Vec4 plane) {
    // The plane in clip space tells which far corner lies on its far side; the new near
    // plane (row 3 + row 4 of the matrix) becomes a scaled copy of `plane`, and the far
    // plane is tilted to pass through that corner, so nothing the old far plane kept is lost.
    const Mat4 inverse = projection.inverse();
    // Planes transform by the inverse transpose of the matrix that moves points.
    const Vec4 clipPlane = inverse.transposed() * plane;
    auto sign = [](float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); };
    const Vec4 corner = inverse * Vec4{sign(clipPlane.x), sign(clipPlane.y), 1.0f, 1.0f};
    const Vec4 row4{projection.at(3, 0), projection.at(3, 1), projection.at(3, 2), projection.at(3, 3)};
    const float dotPlane = plane.x * corner.x + plane.y * corner.y + plane.z * corner.z + plane.w * corner.w;
    const float dotRow4 = row4.x * corner.x + row4.y * corner.y + row4.z * corner.z + row4.w * corner.w;
    if (std::fabs(dotPlane) < 1e-12f) return projection;  // the plane passes through the corner
    // The far plane is row 4 minus row 3, which becomes 2 * row4 - a * plane; this factor makes it
    // zero at the corner.
    const float a = 2.0f * dotRow4 / dotPlane;
    Mat4 out = projection;
    out.at(2, 0) = a * plane.x - row4.x;
    out.at(2, 1) = a * plane.y - row4.y;
    out.at(2, 2) = a * plane.z - row4.z;
    out.at(2, 3) = a * plane.w - row4.w;
    return out;
}

Vec3 Camera::worldToView(Vec3 w) const {
    const Transform& t = transform();
    return t.rotation().inverse() * (w - t.position());
}

Vec3 Camera::viewToWorld(Vec3 v) const {
    const Transform& t = transform();
    return t.rotation() * v + t.position();
}

// The z returned is the true view depth, not the guarded one, so viewportToWorldPoint() can undo
// the result. With a 90 degree field and aspect 1, view point x 5 at depth 10 lands at 0.75.
// Behind a perspective camera z is negative and x and y come out mirrored, so check z first.
Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    Vec3 v = worldToView(world);
    float a = aspect();
    if (orthographic())
        return {0.5f + 0.5f * v.x / (orthographicSize * a), 0.5f + 0.5f * v.y / orthographicSize, v.z};
    float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    float z = safeDepth(v.z);
    return {0.5f + 0.5f * v.x / (z * tanHalf * a), 0.5f + 0.5f * v.y / (z * tanHalf), v.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 vp) const {
    float a = aspect();
    float sx = 2 * vp.x - 1, sy = 2 * vp.y - 1;
    if (orthographic()) return viewToWorld({sx * orthographicSize * a, sy * orthographicSize, vp.z});
    float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    // Depth scales the offset, so at z 0 every viewport point falls on the camera's position.
    return viewToWorld({sx * tanHalf * a * vp.z, sy * tanHalf * vp.z, vp.z});
}

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
    Rect r = pixelRect();
    // Points outside the rectangle give values outside 0 to 1; an empty side gives 0 instead of
    // dividing by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 vp) const {
    Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }
Vec3 Camera::screenToWorldPoint(Vec3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Ray Camera::viewportPointToRay(Vec2 vp) const {
    Vec3 origin = viewportToWorldPoint({vp.x, vp.y, nearClipPlane});
    if (orthographic()) return Ray(origin, transform().forward());
    // Needs a near plane above zero: at zero the origin is the camera's position and no direction
    // is left.
    return Ray(origin, origin - transform().position());
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    Vec3 vp = screenToViewportPoint({screen.x, screen.y, 0});
    return viewportPointToRay(vp.xy());
}

float Camera::worldUnitsPerPixel(float distance) const {
    Rect r = pixelRect();
    if (r.height <= 0) return 0;
    // Distance does not matter here: size 5 over 1000 pixels is 0.01 units per pixel at any depth.
    if (orthographic()) return 2 * orthographicSize / r.height;
    return 2 * distance * std::tan(fieldOfView * kDeg2Rad * 0.5f) / r.height;
}

}  // namespace engine
