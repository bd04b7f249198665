/*
 * Covers a flat outline with holes by first making one ring of them and then cutting corners off
 * that ring. Each usable hole is wound against the outline and spliced in by a two-way cut, so the
 * ring passes both ends of the cut twice. The clipping loop keeps the ring as a linked list and
 * emits one triangle for each corner it removes. Points carry the caller's index with them,
 * because reversing and splicing change their places in the lists.
 */
#include "engine/render/triangulate.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

struct Pt {
    double x, y;
    uint32_t id;
};

// Above zero for a left turn at b, zero when the three lie on one line. For (0,0), (1,0), (1,1) it
// is 1, twice the triangle's area.
double cross(const Pt& a, const Pt& b, const Pt& c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
bool samePlace(const Pt& a, const Pt& b) { return a.x == b.x && a.y == b.y; }

double area2(const std::vector<Pt>& p) {
    double s = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) s += (p[j].x * p[i].y - p[i].x * p[j].y);
    return s;
}

std::vector<Pt> points(const std::vector<Vec2>& v, uint32_t firstId, bool counterClockwise) {
    std::vector<Pt> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) out.push_back({v[i].x, v[i].y, firstId + static_cast<uint32_t>(i)});
    if (out.size() >= 3 && (area2(out) > 0) != counterClockwise) std::reverse(out.begin(), out.end());
    return out;
}

// Segments a-b and c-d cross at a point inside both (touching at an end does not count).
bool properlyCross(const Pt& a, const Pt& b, const Pt& c, const Pt& d) {
    double d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Edges touching either end of a-b are skipped by place, not by id, since earlier bridges leave
// several points at one spot.
bool crossesAny(const Pt& a, const Pt& b, const std::vector<Pt>& loop) {
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const Pt& c = loop[j];
        const Pt& d = loop[i];
        if (samePlace(c, a) || samePlace(c, b) || samePlace(d, a) || samePlace(d, b)) continue;
        if (properlyCross(a, b, c, d)) return true;
    }
    return false;
}

// Joins a hole to the outline by a two-way cut from the hole's rightmost point to the
// nearest outline point it can see.
void bridge(std::vector<Pt>& outline, const std::vector<Pt>& hole, const std::vector<std::vector<Pt>>& others) {
    size_t m = 0;
    for (size_t i = 1; i < hole.size(); ++i)
        if (hole[i].x > hole[m].x || (hole[i].x == hole[m].x && hole[i].y < hole[m].y)) m = i;
    const Pt& M = hole[m];
    std::vector<size_t> order(outline.size());
    std::iota(order.begin(), order.end(), size_t{0});
    auto dist2 = [&](size_t j) {
        double dx = outline[j].x - M.x, dy = outline[j].y - M.y;
        return dx * dx + dy * dy;
    };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return dist2(a) < dist2(b); });
    // If every candidate is blocked, the nearest point stays chosen and the hole is still joined.
    size_t chosen = order.front();
    for (size_t j : order) {
        const Pt& V = outline[j];
        bool blocked = crossesAny(M, V, outline) || crossesAny(M, V, hole);
        for (const auto& o : others) blocked = blocked || crossesAny(M, V, o);
        if (!blocked) {
            chosen = j;
            break;
        }
    }
    // Both ends of the cut appear twice, hence the 2 extra places. With outline ids 0 1 2 3 cut at
    // 1 and a hole 7 6 5 4 whose rightmost point is 6, the ring becomes 0 1 6 5 4 7 6 1 2 3.
    std::vector<Pt> joined;
    joined.reserve(outline.size() + hole.size() + 2);
    joined.insert(joined.end(), outline.begin(), outline.begin() + static_cast<long>(chosen) + 1);
    for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(m + k) % hole.size()]);
    joined.insert(joined.end(), outline.begin() + static_cast<long>(chosen), outline.end());
    outline = std::move(joined);
}

// Expects a, b, c counter-clockwise. A point on an edge counts as inside and blocks the ear; one
// at a corner does not, or the doubled bridge points would block the ears beside them.
bool insideTriangle(const Pt& a, const Pt& b, const Pt& c, const Pt& p) {
    if (samePlace(p, a) || samePlace(p, b) || samePlace(p, c)) return false;
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

double signedArea2(const std::vector<Vec2>& polygon) {
    double s = 0;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        s += static_cast<double>(polygon[j].x) * polygon[i].y - static_cast<double>(polygon[i].x) * polygon[j].y;
    return polygon.size() < 3 ? 0.0 : s;
}

bool insidePolygon(const std::vector<Vec2>& polygon, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 &a = polygon[i], &b = polygon[j];
        // One end must be above p and the other not, so a corner level with p counts once where
        // the outline passes it going up or down, and the division never sees b.y equal to a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

std::vector<uint32_t> triangulatePolygon(const std::vector<Vec2>& outline, const std::vector<std::vector<Vec2>>& holes) {
    std::vector<uint32_t> out;
    if (outline.size() < 3) return out;
    std::vector<Pt> poly = points(outline, 0, true);
    std::vector<std::vector<Pt>> rest;
    uint32_t next = static_cast<uint32_t>(outline.size());
    for (const auto& h : holes) {
        if (h.size() >= 3) rest.push_back(points(h, next, false));
        // Skipped holes still use up their numbers: with an outline of 4 and holes of 2 and 3
        // points, the second hole starts at 6.
        next += static_cast<uint32_t>(h.size());
    }
    // Rightmost holes first, so each bridge only has to avoid the holes still waiting.
    auto maxX = [](const std::vector<Pt>& l) {
        double m = l.front().x;
        for (const Pt& p : l) m = std::max(m, p.x);
        return m;
    };
    std::sort(rest.begin(), rest.end(), [&](const auto& a, const auto& b) { return maxX(a) > maxX(b); });
    while (!rest.empty()) {
        std::vector<Pt> hole = std::move(rest.front());
        rest.erase(rest.begin());
        bridge(poly, hole, rest);
    }

    const size_t n = poly.size();
    std::vector<size_t> prev(n), nxt(n);
    for (size_t i = 0; i < n; ++i) {
        prev[i] = (i + n - 1) % n;
        nxt[i] = (i + 1) % n;
    }
    out.reserve((n - 2) * 3);
    auto emit = [&](size_t a, size_t b, size_t c) {
        out.push_back(poly[a].id);
        out.push_back(poly[b].id);
        out.push_back(poly[c].id);
    };
    auto isEar = [&](size_t i) {
        const Pt &a = poly[prev[i]], &b = poly[i], &c = poly[nxt[i]];
        if (cross(a, b, c) <= 0) return false;
        // Walks the points still in the ring from beyond c round to a, so the ear's own corners
        // are not tested.
        for (size_t k = nxt[nxt[i]]; k != prev[i]; k = nxt[k])
            if (insideTriangle(a, b, c, poly[k])) return false;
        return true;
    };
    size_t remaining = n, cur = 0;
    while (remaining > 3) {
        size_t pick = n, flat = n, best = cur;
        double bestTurn = -1e300;
        size_t i = cur;
        for (size_t k = 0; k < remaining; ++k, i = nxt[i]) {
            if (isEar(i)) {
                pick = i;
                break;
            }
            const Pt &a = poly[prev[i]], &b = poly[i], &c = poly[nxt[i]];
            double turn = cross(a, b, c);
            // The turn grows with the square of the edge lengths, so the flatness limit does too
            // and suits small and large polygons alike.
            double scale = std::max({std::abs(b.x - a.x) + std::abs(b.y - a.y), std::abs(c.x - b.x) + std::abs(c.y - b.y)});
            if (flat == n && std::abs(turn) <= 1e-9 * scale * scale) flat = i;
            if (turn > bestTurn) {
                bestTurn = turn;
                best = i;
            }
        }
        // No clean ear: a corner on a straight run costs nothing to cut off; failing that
        // (a polygon crossing itself) the most convex corner.
        if (pick == n) pick = flat != n ? flat : best;
        emit(prev[pick], pick, nxt[pick]);
        nxt[prev[pick]] = nxt[pick];
        prev[nxt[pick]] = prev[pick];
        cur = nxt[pick];
        --remaining;
    }
    // The last three corners bring the total to n - 2 triangles: a square with a square hole has n
    // = 10 and gets 8.
    emit(prev[cur], cur, nxt[cur]);
    return out;
}

}  // namespace engine
