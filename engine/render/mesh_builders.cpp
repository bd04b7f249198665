/*
 * Generates solid meshes from 2D outlines, either by turning a profile around the y axis or by
 * pushing an outline along z, and also makes rounded rectangles to use as outlines. Both builders
 * first drop unusable points, then fix the walking direction so that the normal to the right of
 * each edge points outwards. Later steps depend on that order: edge normals decide where corners
 * are smooth or sharp, and rings of vertices are then joined into triangles in a shared collector.
 * Input too small to form a shape ends early with nothing collected.
 */
#include "engine/render/mesh_builders.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_collector.h"
#include "engine/render/triangulate.h"

namespace engine {
namespace {

Vec2 unit(Vec2 v) {
    float l = std::sqrt(v.x * v.x + v.y * v.y);
    // A zero-length vector stays zero, which avoids a division that would give NaN.
    return l > 0 ? v / l : Vec2{};
}

Vec3 unit(Vec3 v) {
    float l = v.length();
    return l > 0 ? v / l : Vec3{};
}

// Finite points without repeats (a closing copy of the first included when `closed`).
std::vector<Vec2> cleaned(const std::vector<Vec2>& in, bool closed) {
    float size = 0;
    for (Vec2 p : in)
        if (std::isfinite(p.x) && std::isfinite(p.y)) size = std::max({size, std::fabs(p.x), std::fabs(p.y)});
    // The tolerance grows with the shape: coordinates up to 500 give 0.0005, and small shapes use
    // 0.000001.
    float eps = 1e-6f * std::max(size, 1.0f);
    std::vector<Vec2> out;
    for (Vec2 p : in) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        // Compares with the last point kept, not the last one read, so a run of tiny steps
        // collapses into one point until it has moved far enough.
        if (!out.empty() && (p - out.back()).length() <= eps) continue;
        out.push_back(p);
    }
    if (closed)
        while (out.size() > 1 && (out.back() - out.front()).length() <= eps) out.pop_back();
    return out;
}

}  // namespace

namespace meshes {

MeshPtr revolve(const std::vector<Vec2>& profileIn, const RevolveOptions& options) {
    const int segments = std::max(3, options.segments);
    std::vector<Vec2> p = cleaned(profileIn, false);
    float size = 0;
    for (Vec2& q : p) {
        // Negative radii are pulled onto the axis, so the profile cannot cross it.
        q.x = std::max(q.x, 0.0f);
        size = std::max({size, q.x, std::fabs(q.y)});
    }
    const float axisEps = 1e-6f * std::max(size, 1.0f);
    // Snapping to exactly zero lets the code below recognise a pole with a plain x == 0 test.
    for (Vec2& q : p)
        if (q.x <= axisEps) q.x = 0;
    detail::MeshCollector b;
    if (p.size() < 2) return b.finish("Revolve");
    // Closed through the axis, the half-section runs counter-clockwise when the outside
    // is on the right of the walk.
    std::vector<Vec2> section = p;
    section.push_back({0, p.back().y});
    section.push_back({0, p.front().y});
    // Only p is reversed; section serves just to find the direction. A profile going up from (1,
    // 0) to (1, 2) has positive area and stays as it is.
    if (signedArea2(section) < 0) std::reverse(p.begin(), p.end());
    if (options.closeEnds) {
        // A point on the axis at the same height turns the open end into a flat cap. This must
        // follow the direction test and precede the sizing of the arrays below.
        if (p.front().x > 0) p.insert(p.begin(), Vec2{0, p.front().y});
        if (p.back().x > 0) p.push_back({0, p.back().y});
    }

    const size_t m = p.size();
    std::vector<Vec2> segN(m - 1);
    std::vector<float> along(m, 0.0f);
    for (size_t i = 0; i + 1 < m; ++i) {
        Vec2 d = p[i + 1] - p[i];
        // The right-hand normal: an upward step (0, 2) gives (1, 0), away from the axis.
        segN[i] = unit(Vec2{d.y, -d.x});
        along[i + 1] = along[i] + d.length();
    }
    const float total = along.back() > 0 ? along.back() : 1.0f;
    // A smaller angle has a larger cosine, so a join is smooth when its dot product is at least
    // this value. At 30 degrees the limit is about 0.866, and a square rim with dot product 0 is
    // split.
    const float creaseCos = std::cos(std::clamp(options.creaseAngle, 0.0f, 180.0f) * kDeg2Rad);

    // One ring of vertices per profile point, two where the profile creases.
    std::vector<uint32_t> startRing(m), endRing(m);
    auto ring = [&](size_t i, Vec2 normal) {
        if (p[i].x == 0 && normal.y != 0) normal = {0, normal.y > 0 ? 1.0f : -1.0f};  // a pole looks along the axis
        uint32_t first = static_cast<uint32_t>(b.v.size());
        // A pole needs no seam copy: each fan triangle uses the point of its own step.
        int last = p[i].x == 0 ? segments - 1 : segments;
        for (int s = 0; s <= last; ++s) {
            // The modulo puts the last vertex of a full ring exactly on the first, so the seam has
            // no gap while u still reaches 1.
            float phi = 2 * kPi * static_cast<float>(s % segments) / static_cast<float>(segments);
            float c = std::cos(phi), sn = std::sin(phi);
            // A pole vertex sits at the middle of its step: with 8 segments the first has u =
            // 0.0625.
            float u = (static_cast<float>(s) + (p[i].x == 0 ? 0.5f : 0.0f)) / static_cast<float>(segments);
            b.vertex({p[i].x * c, p[i].y, p[i].x * sn}, unit(Vec3{normal.x * c, normal.y, normal.x * sn}),
                     {u, along[i] / total});
        }
        return first;
    };
    for (size_t i = 0; i < m; ++i) {
        if (i == 0) {
            startRing[i] = endRing[i] = ring(i, segN[0]);
        } else if (i == m - 1) {
            startRing[i] = endRing[i] = ring(i, segN[m - 2]);
        } else if (Vec2::dot(segN[i - 1], segN[i]) >= creaseCos) {
            startRing[i] = endRing[i] = ring(i, unit(segN[i - 1] + segN[i]));
        } else {
            // At a crease the segment arriving here ends on one ring and the segment leaving
            // starts on another, each with its own flat normal.
            endRing[i] = ring(i, segN[i - 1]);
            startRing[i] = ring(i, segN[i]);
        }
    }
    for (size_t i = 0; i + 1 < m; ++i) {
        bool poleA = p[i].x == 0, poleB = p[i + 1].x == 0;
        // A segment lying along the axis has no surface.
        if (poleA && poleB) continue;
        uint32_t A = startRing[i], B = endRing[i + 1];
        for (int s = 0; s < segments; ++s) {
            float phi = 2 * kPi * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
            // The segment's normal turned to the middle of this step, given to the collector with
            // both triangles as their outward direction.
            Vec3 out{segN[i].x * std::cos(phi), segN[i].y, segN[i].x * std::sin(phi)};
            uint32_t a0 = A + static_cast<uint32_t>(s), a1 = a0 + 1, b0 = B + static_cast<uint32_t>(s), b1 = b0 + 1;
            // On the last step a pole's ring has no vertex for s + 1, so a1 and b1 are used only
            // where that end is a full ring. A step touching a pole therefore yields one triangle
            // instead of two.
            if (!poleA) b.triangle(a0, a1, poleB ? b0 : b1, out);
            if (!poleB) b.triangle(a0, b1, b0, out);
        }
    }
    return b.finish("Revolve");
}

MeshPtr extrude(const std::vector<Vec2>& outlineIn, float depth, const ExtrudeOptions& options) {
    detail::MeshCollector b;
    std::vector<Vec2> o = cleaned(outlineIn, true);
    // Writing the test as !(depth > 0) also rejects NaN, which a depth <= 0 test would let
    // through.
    if (o.size() < 3 || !(depth > 0) || !std::isfinite(depth)) return b.finish("Extrude");
    if (signedArea2(o) < 0) std::reverse(o.begin(), o.end());
    const size_t n = o.size();
    const float h = depth * 0.5f;

    Vec2 lo = o[0], hi = o[0];
    for (Vec2 q : o) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    // The floor prevents division by zero when the face texture coordinates are scaled.
    Vec2 span{std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f)};

    std::vector<Vec2> edgeN(n);
    // One entry more than there are points lets the last edge end at u = 1 instead of running back
    // to 0.
    std::vector<float> around(n + 1, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        Vec2 d = o[(i + 1) % n] - o[i];
        edgeN[i] = unit(Vec2{d.y, -d.x});
        around[i + 1] = around[i] + d.length();
    }
    const float perimeter = around[n] > 0 ? around[n] : 1.0f;

    float bevel = std::isfinite(options.bevel) ? std::max(options.bevel, 0.0f) : 0.0f;
    // Keeps some wall between the two bevels and stops opposite sides of a rectangle from meeting.
    // A 10 by 4 outline allows at most 1.8, which leaves 0.4 of the shorter side.
    bevel = std::min({bevel, h * 0.95f, 0.45f * std::min(span.x, span.y)});
    std::vector<Vec2> inset = o;
    if (bevel > 0)
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = edgeN[(i + n - 1) % n], c = edgeN[i];
            // Moves the corner so that both edges shift by the full bevel: normals (1, 0) and (0,
            // 1) give (1, 1). The floor of 0.1 keeps the division bounded where the outline nearly
            // doubles back.
            Vec2 miter = (a + c) / std::max(1.0f + Vec2::dot(a, c), 0.1f);
            if (miter.length() > 4.0f) miter = unit(miter) * 4.0f;  // sharp corners
            inset[i] = o[i] - miter * bevel;
        }
    struct Ring {
        // Points at o or inset instead of copying, so both vectors must stay unchanged while the
        // rings are in use.
        const std::vector<Vec2>* points;
        float z;
    };
    std::vector<Ring> rings;
    if (bevel > 0)
        rings = {{&inset, -h}, {&o, -h + bevel}, {&o, h - bevel}, {&inset, h}};
    else
        rings = {{&o, -h}, {&o, h}};

    const float smoothCos = std::cos(std::clamp(options.smoothAngle, 0.0f, 180.0f) * kDeg2Rad);
    auto smoothAt = [&](size_t i) {  // corner i joins edges i-1 and i
        // An angle of 0 keeps each corner sharp. At 30 degrees the 22.5 degree turns of a regular
        // 16-sided outline are smoothed, and square corners are not.
        return options.smoothAngle > 0 && Vec2::dot(edgeN[(i + n - 1) % n], edgeN[i]) > smoothCos;
    };
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        const std::vector<Vec2>& r0 = *rings[k].points;
        const std::vector<Vec2>& r1 = *rings[k + 1].points;
        float z0 = rings[k].z, z1 = rings[k + 1].z;
        auto corner = [&](const std::vector<Vec2>& r, size_t i, float z) { return Vec3{r[i % n].x, r[i % n].y, z}; };
        std::vector<Vec3> faceN(n);
        for (size_t i = 0; i < n; ++i) {
            Vec3 f = unit(Vec3::cross(corner(r0, i + 1, z0) - corner(r0, i, z0), corner(r1, i, z1) - corner(r0, i, z0)));
            // Insetting can reverse a short edge and flip the cross product; the outline's own
            // edge normal decides which side is outside.
            if (f.x * edgeN[i].x + f.y * edgeN[i].y < 0) f = -f;
            faceN[i] = f;
        }
        for (size_t i = 0; i < n; ++i) {
            size_t j = (i + 1) % n;
            // Only faces of the same band are averaged, so the edge between bevel and wall stays
            // sharp even where corners along the outline are smooth.
            Vec3 nStart = smoothAt(i) ? unit(faceN[(i + n - 1) % n] + faceN[i]) : faceN[i];
            Vec3 nEnd = smoothAt(j) ? unit(faceN[i] + faceN[j]) : faceN[i];
            float u0 = around[i] / perimeter, u1 = around[i + 1] / perimeter;
            float v0 = (z0 + h) / depth, v1 = (z1 + h) / depth;
            uint32_t a = b.vertex(corner(r0, i, z0), nStart, {u0, v0});
            uint32_t c = b.vertex(corner(r0, j, z0), nEnd, {u1, v0});
            uint32_t d = b.vertex(corner(r1, j, z1), nEnd, {u1, v1});
            uint32_t e = b.vertex(corner(r1, i, z1), nStart, {u0, v1});
            b.triangle(a, c, d, faceN[i]);
            b.triangle(a, d, e, faceN[i]);
        }
    }
    // The two faces, from the outline's triangles (counter-clockwise, so their cross
    // product points along +z). Written as they come so that thin slivers keep the rim closed.
    const std::vector<Vec2>& face = *rings.front().points;
    std::vector<uint32_t> tris = triangulatePolygon(face);
    for (int side = 0; side < 2; ++side) {
        float z = side == 0 ? -h : h;
        Vec3 normal{0, 0, side == 0 ? -1.0f : 1.0f};
        // The triangulation counts from the first point of the face, so its indices need this
        // offset.
        uint32_t first = static_cast<uint32_t>(b.v.size());
        for (Vec2 q : face) {
            float u = (q.x - lo.x) / span.x;
            // The u coordinate is mirrored on the +z side, where x runs the other way for a viewer
            // facing that side, so the picture is not reversed.
            b.vertex({q.x, q.y, z}, normal, {side == 0 ? u : 1.0f - u, (q.y - lo.y) / span.y});
        }
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            uint32_t a = first + tris[t], c = first + tris[t + 1], d = first + tris[t + 2];
            // Swapping two corners reverses the winding, so the cross product points along -z, out
            // of the solid on this side.
            if (side == 0) std::swap(c, d);
            b.t.insert(b.t.end(), {a, c, d});
        }
    }
    return b.finish("Extrude");
}

}  // namespace meshes

std::vector<Vec2> outlines::roundedRect(float width, float height, float radius, int segments) {
    segments = std::max(1, segments);
    float hw = std::fabs(width) * 0.5f, hh = std::fabs(height) * 0.5f;
    // The radius stops at half the shorter side, where neighbouring arcs meet. Points that then
    // coincide are removed when the outline is extruded.
    float r = std::clamp(radius, 0.0f, std::min(hw, hh));
    std::vector<Vec2> out;
    const Vec2 centres[4] = {{hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}, {hw - r, -hh + r}};
    for (int c = 0; c < 4; ++c) {
        // A square corner needs a single point; the arc loop would repeat it segments + 1 times.
        if (r == 0) {
            out.push_back(centres[c]);
            continue;
        }
        for (int s = 0; s <= segments; ++s) {
            // Corner c covers the quarter turn from c * 90 degrees, so the outline runs
            // counter-clockwise from the right side. With 4 segments each corner has 5 points, 20
            // in all.
            float a = (static_cast<float>(c) + static_cast<float>(s) / static_cast<float>(segments)) * kPi * 0.5f;
            out.push_back(centres[c] + Vec2{std::cos(a), std::sin(a)} * r);
        }
    }
    return out;
}

}  // namespace engine
