/*
 * Represents a shape as a distance function paired with a bounding rectangle. The factories
 * capture their parameters in a lambda; the modifiers copy the stored function, wrap it in another
 * and derive new bounds, leaving the source shape unchanged. Chained modifiers therefore nest, and
 * each adds work to every distance query. Both halves must change together, because the painters
 * visit only pixels near the bounds. Modifiers expect valid shapes, as their wrappers call the
 * stored functions without testing them.
 */
#include "engine/art/shape.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

Rect around(Vec2 c, float rx, float ry) { return {c.x - rx, c.y - ry, rx * 2.0f, ry * 2.0f}; }

Rect grow(Rect r, float by) { return {r.x - by, r.y - by, r.width + by * 2.0f, r.height + by * 2.0f}; }

Rect unionOf(Rect a, Rect b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect intersectionOf(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that don't meet get size zero instead of a negative one: spans 0 to 10 and 20 to
    // 30 give x 20, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float len2 = ba.sqrLength();
    // h is the nearest point's place along the segment, held to its ends. From (3, 4) to the
    // segment (0, 0)-(10, 0) it is 0.3 and the distance 4. Equal end points act as a single point,
    // so such a capsule becomes a circle.
    float h = len2 > 0 ? mathf::clamp01(Vec2::dot(pa, ba) / len2) : 0.0f;
    return (pa - ba * h).length();
}

// Needs at least one point, which Shape::polygon ensures by requiring three. Squared distances are
// compared across the edges so that one square root at the end is enough.
float polygonDistance(const std::vector<Vec2>& v, Vec2 p) {
    size_t n = v.size();
    float d = Vec2::dot(p - v[0], p - v[0]);
    // Flips at each edge crossed by a ray running right from p, so an odd count means inside.
    // Horizontal edges fail the y test, which also keeps the crossing formula from dividing by
    // zero.
    bool inside = false;
    // j trails i and starts at the last vertex, so the closing edge is included.
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        float len2 = e.sqrLength();
        float h = len2 > 0 ? mathf::clamp01(Vec2::dot(w, e) / len2) : 0.0f;
        Vec2 b = w - e * h;
        d = std::min(d, b.sqrLength());
        // Crossing test for the inside/outside sign.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

}  // namespace

float coverageAt(float d, float softness) {
    // The ramp is w pixels wide and centred on the edge, where coverage is 0.5. With softness 0 a
    // distance of -0.25 gives 0.75; negative softness counts as 0.
    float w = 1.0f + std::max(0.0f, softness);
    float t = mathf::clamp01(0.5f - d / w);
    // Smooth the wide ramps; a one-pixel ramp stays linear (the area under a straight edge).
    return softness > 0.0f ? t * t * (3.0f - 2.0f * t) : t;
}

Shape Shape::circle(Vec2 c, float r) {
    return {[c, r](Vec2 p) { return (p - c).length() - r; }, around(c, r, r)};
}

Shape Shape::ellipse(Vec2 c, Vec2 radii) {
    // The floor keeps zero or negative radii from reaching the divisions below.
    float rx = std::max(radii.x, 1e-3f), ry = std::max(radii.y, 1e-3f);
    if (std::fabs(rx - ry) < 1e-4f) return circle(c, rx);
    return {[c, rx, ry](Vec2 p) {
                // First-order distance to the implicit curve: exact on the edge, fine for anti-aliasing.
                Vec2 q = p - c;
                // k0 is 1 on the edge, and k1 scales the difference back to pixels. For radii 10
                // and 5, a point 12 right of the centre has k0 1.2 and k1 0.12, giving 1.2 * 0.2 /
                // 0.12 = 2.
                float k0 = Vec2{q.x / rx, q.y / ry}.length();
                float k1 = Vec2{q.x / (rx * rx), q.y / (ry * ry)}.length();
                // At the centre the formula becomes 0 / 0, so the depth along the shorter radius
                // is returned.
                if (k1 < 1e-6f) return -std::min(rx, ry);
                return k0 * (k0 - 1.0f) / k1;
            },
            around(c, rx, ry)};
}

Shape Shape::roundedRect(Rect r, float cornerRadius) {
    Vec2 c = r.center();
    Vec2 half{r.width * 0.5f, r.height * 0.5f};
    float rad = mathf::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    return {[c, half, rad](Vec2 p) {
                // Folds the point into one quadrant and measures from the corner arc's centre.
                // With half size (10, 5) and radius 2, a point 12 right of the centre gives q =
                // (4, -3) and distance 4 - 2 = 2; the centre itself gives -3 - 2 = -5.
                Vec2 q{std::fabs(p.x - c.x) - half.x + rad, std::fabs(p.y - c.y) - half.y + rad};
                Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - rad;
            },
            r};
}

Shape Shape::capsule(Vec2 a, Vec2 b, float radius) {
    Rect bounds{std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::fabs(a.x - b.x) + radius * 2.0f,
                std::fabs(a.y - b.y) + radius * 2.0f};
    return {[a, b, radius](Vec2 p) { return segmentDistance(p, a, b) - radius; }, bounds};
}

Shape Shape::ring(Vec2 c, float radius, float thickness) {
    float half = thickness * 0.5f;
    // Radius 20 and thickness 4 cover 18 to 22 pixels from the centre.
    return {[c, radius, half](Vec2 p) { return std::fabs((p - c).length() - radius) - half; },
            around(c, radius + half, radius + half)};
}

Shape Shape::polygon(std::vector<Vec2> points) {
    // The empty Shape reports valid() as false, and the painting functions then return without
    // drawing.
    if (points.size() < 3) return {};
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (Vec2 v : points) {
        x0 = std::min(x0, v.x); y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x); y1 = std::max(y1, v.y);
    }
    // The points can be moved because the bounds are already computed. Copying the Shape, or
    // deriving another from it, copies the list.
    return {[pts = std::move(points)](Vec2 p) { return polygonDistance(pts, p); }, Rect{x0, y0, x1 - x0, y1 - y0}};
}

Shape Shape::star(Vec2 c, float outerRadius, float innerRadius, int points, float rotationDeg) {
    points = std::max(points, 2);
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate every 180 / points degrees, 36 for five tips. Angle 0 gives
        // (c.x, c.y - r), straight up.
        float a = (rotationDeg + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kDeg2Rad;
        float r = i % 2 == 0 ? outerRadius : innerRadius;
        v.push_back({c.x + std::sin(a) * r, c.y - std::cos(a) * r});
    }
    return polygon(std::move(v));
}

Shape Shape::heart(Vec2 c, float size) {
    // Two circles and the cone under them, in a unit space y up with the point at the origin;
    // that heart is 1.207 wide and 1.104 tall.
    float s = size / 1.2071f;
    // Moves from the centre down to the tip by half the unit height of 1.104, scaled.
    Vec2 origin{c.x, c.y + 0.5518f * s};
    return {[origin, s](Vec2 p) {
                Vec2 q{std::fabs(p.x - origin.x) / s, (origin.y - p.y) / s};
                float d;
                // The line x + y = 1 divides the folded half: beyond it the round lobe is nearest,
                // below it the notch at (0, 1) or the diagonal side.
                if (q.y + q.x > 1.0f) {
                    d = (q - Vec2{0.25f, 0.75f}).length() - std::sqrt(2.0f) / 4.0f;
                } else {
                    float a = (q - Vec2{0.0f, 1.0f}).sqrLength();
                    // Nearest point on the diagonal, stopped at the tip. For q = (0, 0.5) m is
                    // 0.25 and the distance 0.354, made negative because x < y means inside.
                    float m = 0.5f * std::max(q.x + q.y, 0.0f);
                    float b = (q - Vec2{m, m}).sqrLength();
                    d = std::sqrt(std::min(a, b)) * mathf::sign(q.x - q.y);
                }
                // Distances were measured in unit space; scaling by s returns them to pixels.
                return d * s;
            },
            Rect{c.x - size * 0.5f - 1.0f, c.y - 0.5518f * s - 1.0f, size + 2.0f, 1.104f * s + 2.0f}};
}

Shape Shape::offset(float amount) const {
    Distance d = distance_;
    // Subtracting moves the edge outwards: with amount 3, a point at distance 2 becomes -1.
    // Shrinking keeps the old bounds, which are larger than needed but still contain the shape.
    return {[d, amount](Vec2 p) { return d(p) - amount; }, grow(bounds_, std::max(amount, 0.0f))};
}

Shape Shape::outline(float width) const {
    Distance d = distance_;
    float half = width * 0.5f;
    // The absolute value makes both sides of the edge positive, so the band reaches `half` each
    // way and the interior becomes empty.
    return {[d, half](Vec2 p) { return std::fabs(d(p)) - half; }, grow(bounds_, half)};
}

Shape Shape::translated(Vec2 delta) const {
    Distance d = distance_;
    // The query point moves backwards instead of the shape: after a shift of (5, 0), asking at
    // (12, 0) reads the original at (7, 0).
    return {[d, delta](Vec2 p) { return d(p - delta); }, Rect{bounds_.x + delta.x, bounds_.y + delta.y, bounds_.width, bounds_.height}};
}

Shape Shape::rotated(float degrees, Vec2 pivot) const {
    Distance d = distance_;
    float a = degrees * kDeg2Rad, ca = std::cos(a), sa = std::sin(a);
    // The inverse turn maps a point back into the unrotated shape; bounds turn as their corners do.
    auto turn = [=](Vec2 p, float s) {
        Vec2 q = p - pivot;
        return pivot + Vec2{q.x * ca - q.y * s, q.x * s + q.y * ca};
    };
    const Rect& b = bounds_;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // The new bounds enclose the turned corners, so they can be loose: a 10-pixel square turned 45
    // degrees needs about 14.1, and repeated turns keep growing them.
    for (Vec2 corner : {Vec2{b.x, b.y}, Vec2{b.xMax(), b.y}, Vec2{b.x, b.yMax()}, Vec2{b.xMax(), b.yMax()}}) {
        Vec2 t = turn(corner, sa);
        x0 = std::min(x0, t.x); y0 = std::min(y0, t.y);
        x1 = std::max(x1, t.x); y1 = std::max(y1, t.y);
    }
    // Negating only the sine gives the inverse turn, since the cosine is the same for both
    // directions.
    return {[d, turn, sa](Vec2 p) { return d(turn(p, -sa)); }, Rect{x0, y0, x1 - x0, y1 - y0}};
}

Shape Shape::unite(const Shape& other) const {
    Distance a = distance_, b = other.distance_;
    // The minimum puts the edge in the right place but can understate depth where the shapes
    // overlap, which affects insets and bevels made from the result.
    return {[a, b](Vec2 p) { return std::min(a(p), b(p)); }, unionOf(bounds_, other.bounds_)};
}

Shape Shape::intersect(const Shape& other) const {
    Distance a = distance_, b = other.distance_;
    // A point must be inside both for the maximum to be negative. Outside a corner where the edges
    // cross, the result can be less than the true distance.
    return {[a, b](Vec2 p) { return std::max(a(p), b(p)); }, intersectionOf(bounds_, other.bounds_)};
}

Shape Shape::subtract(const Shape& other) const {
    Distance a = distance_, b = other.distance_;
    // Negating b swaps its inside and outside. Cutting can't extend the shape, so the original
    // bounds still hold.
    return {[a, b](Vec2 p) { return std::max(a(p), -b(p)); }, bounds_};
}

}  // namespace engine

