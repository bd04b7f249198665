/*
 * Turns a list of points into a flat ribbon that faces the camera. Collecting takes the points in
 * world space, measures the length up to each one, and emits a pair of vertices per point, pushed
 * apart at right angles to both line and view. Width, colour and texture u all follow the same
 * fraction of the length.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/draw_collector.h"

namespace engine {

std::vector<Vec3> LineRenderer::worldPoints() const {
    if (useWorldSpace) return points;
    std::vector<Vec3> out;
    out.reserve(points.size());
    const Mat4& m = transform().localToWorld();
    for (const Vec3& p : points) out.push_back(m.multiplyPoint3x4(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    std::vector<Vec3> pts = worldPoints();
    if (pts.empty()) return {transform().position(), {}};
    Bounds b{pts[0], {}};
    for (const Vec3& p : pts) b.encapsulate(p);
    float pad = std::max(startWidth, endWidth) * 0.5f;
    b.extents += Vec3{pad, pad, pad};
    return b;
}

void LineRenderer::collect(DrawCollector& out) const {
    std::vector<Vec3> pts = worldPoints();
    if (pts.size() < 2) return;
    // The repeated first point gets its own vertices with t = 1, so the closing segment is built
    // like the others.
    if (loop) pts.push_back(pts[0]);
    const CameraView& view = out.view();
    size_t n = pts.size();

    // Cumulative length decides how far along the colour and width ramps each point sits.
    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vec3::distance(pts[i], pts[i - 1]);
    // Points that all coincide have no length; dividing by 1 instead keeps t at 0.
    float total = along[n - 1] > 0 ? along[n - 1] : 1.0f;

    auto sideOf = [&](Vec3 a, Vec3 b) {
        // An orthographic camera sees every segment from the same direction; otherwise the
        // direction is taken from the segment's midpoint.
        Vec3 toCamera = view.orthographic ? -view.forward : (view.position - (a + b) * 0.5f);
        Vec3 s = Vec3::cross(b - a, toCamera).normalized();
        return s;
    };

    out.beginTriangles(texture, blend, bounds().center);
    for (size_t i = 0; i < n; ++i) {
        Vec3 prev = i > 0 ? sideOf(pts[i - 1], pts[i]) : Vec3{};
        Vec3 next = i + 1 < n ? sideOf(pts[i], pts[i + 1]) : Vec3{};
        if (loop && (i == 0 || i + 1 == n)) {
            // The joint where the loop closes uses both of its segments.
            prev = sideOf(pts[n - 2], pts[n - 1]);
            next = sideOf(pts[0], pts[1]);
        }
        Vec3 side = (prev + next).normalized();
        // The sum vanishes when the line folds straight back on itself, so one segment's side is
        // used alone.
        if (side.sqrLength() == 0) side = prev.sqrLength() > 0 ? prev : next;
        // Mitre: widen at the corner so both segments keep their width, within a limit.
        Vec3 ref = next.sqrLength() > 0 ? next : prev;
        float cosHalf = Vec3::dot(side, ref);
        // A right-angle turn has a cosine of about 0.707 and widens by 1.41. The floor of 0.5 caps
        // widening at 2, reached at a 120 degree turn.
        float mitre = 1.0f / std::max(cosHalf, 0.5f);
        float t = along[i] / total;
        float half = mathf::lerpUnclamped(startWidth, endWidth, t) * 0.5f * mitre;
        Color c = Color::lerp(startColor, endColor, t);
        out.vertex({pts[i] - side * half, {t, 1}, c});
        out.vertex({pts[i] + side * half, {t, 0}, c});
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1, so this segment's quad also uses 2i + 2 and 2i
            // + 3 from the next point.
            uint32_t a = static_cast<uint32_t>(i * 2);
            out.index(a);
            out.index(a + 1);
            out.index(a + 3);
            out.index(a);
            out.index(a + 3);
            out.index(a + 2);
        }
    }
    out.endTriangles();
}

}  // namespace engine
