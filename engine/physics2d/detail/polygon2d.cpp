/*
 * Turns a polygon outline into convex, counter-clockwise pieces small enough for Box2D.
 * convexPieces drives the work: it welds and straightens the outline, makes the winding
 * counter-clockwise, then fans out a convex outline or clips ears from a concave one. If the
 * outline crosses itself or the clipping gets stuck, the partial result is thrown away and the
 * convex hull is split instead. The convexity, inside and ear tests rely on the counter-clockwise
 * order, where a positive cross product means a left turn.
 */
#include "engine/physics2d/detail/polygon2d.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a, zero when the three are in line.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Drops points that sit on (or too near) the previous one, and points on a straight run.
std::vector<Vec2> simplify(const std::vector<Vec2>& in, float weld) {
    std::vector<Vec2> out;
    for (Vec2 p : in)
        if (out.empty() || (p - out.back()).sqrLength() > weld * weld) out.push_back(p);
    while (out.size() > 1 && (out.front() - out.back()).sqrLength() <= weld * weld) out.pop_back();
    bool changed = true;
    while (changed && out.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < out.size(); ++i) {
            Vec2 a = out[(i + out.size() - 1) % out.size()], b = out[i], c = out[(i + 1) % out.size()];
            float len = (c - a).length();
            // cross over len is the height of b above the line from a to c; below half the weld
            // distance the corner is dropped. The scan then restarts, since the neighbours now
            // form new corners.
            if (len <= 0 || std::fabs(cross(a, b, c)) / len < weld * 0.5f) {
                out.erase(out.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    return out;
}

bool isConvex(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) return false;
    return true;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on an edge count as inside, so a vertex touching the cut blocks the ear.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    // Both tests are strict, so segments that just touch or overlap in line do not count.
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool selfIntersects(const std::vector<Vec2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            // The first and last edges share vertex 0 and are neighbours.
            if (i == 0 && j == n - 1) continue;
            if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

// Counter-clockwise simple polygon to triangles; false when no ear can be found.
bool earClip(std::vector<Vec2> p, std::vector<std::vector<Vec2>>& out) {
    while (p.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            size_t ia = (i + p.size() - 1) % p.size(), ic = (i + 1) % p.size();
            Vec2 a = p[ia], b = p[i], c = p[ic];
            if (cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t k = 0; k < p.size() && empty; ++k)
                if (k != ia && k != i && k != ic && insideTriangle(p[k], a, b, c)) empty = false;
            if (!empty) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) return false;
    }
    out.push_back(p);
    return true;
}

void splitConvex(const std::vector<Vec2>& p, int maxVertices, std::vector<std::vector<Vec2>>& out) {
    if (static_cast<int>(p.size()) <= maxVertices) {
        out.push_back(p);
        return;
    }
    // A fan from the first vertex, maxVertices at a time.
    size_t step = static_cast<size_t>(maxVertices - 2);
    // Neighbouring pieces share a spoke: 10 points with a limit of 8 give vertex 0 with 1 to 7,
    // then vertex 0 with 7 to 9.
    for (size_t i = 1; i + 1 < p.size(); i += step) {
        std::vector<Vec2> piece{p[0]};
        for (size_t k = i; k < p.size() && k <= i + step; ++k) piece.push_back(p[k]);
        if (piece.size() >= 3) out.push_back(piece);
    }
}

}  // namespace

float signedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

std::vector<Vec2> convexHull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    std::vector<Vec2> h(p.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The second pass goes back for the upper side; t keeps it from popping the finished lower
    // side.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The walk ends on the starting point again, so the last entry is dropped.
    h.resize(k - 1);
    return h;
}

std::vector<std::vector<Vec2>> convexPieces(std::vector<Vec2> points, int maxVertices, float weld,
                                            float minArea) {
    std::vector<std::vector<Vec2>> pieces;
    std::vector<Vec2> p = simplify(points, weld);
    if (p.size() < 3) return pieces;
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (isConvex(p)) {
        splitConvex(p, maxVertices, pieces);
    } else if (selfIntersects(p) || !earClip(p, pieces)) {
        pieces.clear();
        std::vector<Vec2> hull = simplify(convexHull(p), weld);
        if (hull.size() >= 3) splitConvex(hull, maxVertices, pieces);
    }
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                [&](const std::vector<Vec2>& q) { return signedArea(q) <= minArea; }),
                 pieces.end());
    return pieces;
}

}  // namespace engine::detail
