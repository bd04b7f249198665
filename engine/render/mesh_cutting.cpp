/*
 * Splits an indexed triangle mesh by a plane and measures or breaks up the results. cutMesh snaps
 * vertex distances, deals the triangles out to two Pieces, and records a directed segment for each
 * triangle the plane crosses. Those segments are chained into loops, flattened into the plane and
 * triangulated as caps for both sides, so the crossings have to be complete before the caps start.
 * The volume and centroid functions sum signed tetrahedra, and breakMesh uses them to pick, aim
 * and accept repeated cuts of its largest part.
 */
#include "engine/render/mesh_cutting.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "engine/render/triangulate.h"

namespace engine {
namespace {

// An output vertex's place: an original vertex (a, a) or the crossing of the edge from
// below-vertex a to above-vertex b. Two corners with the same place make a sliver.
uint64_t placeKey(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

// The longest side of the bounds, the scale for the joining distances. The floor keeps those
// distances above zero for an empty or single-point mesh.
float sizeOf(const Mesh& m) {
    Vec3 s = m.bounds().size();
    return std::max({s.x, s.y, s.z, 1e-6f});
}

// One piece being assembled.
struct Piece {
    std::vector<Vec3> v, n;
    std::vector<Vec2> uv;
    std::vector<Color> col;
    // Runs parallel to v. Lets triangle() compare corners by where they came from instead of by
    // rounded positions.
    std::vector<uint64_t> place;
    std::vector<uint32_t> t;
    std::vector<int32_t> fromOriginal;  // original vertex -> ours, -1 while unused

    void triangle(uint32_t a, uint32_t b, uint32_t c) {
        // A crossing at an on-plane vertex carries that vertex's own key. With a below, b on the
        // plane and c above, the upper triangle (ab, b, c) has two equal places and is dropped,
        // while (ab, c, ac) stays.
        if (place[a] == place[b] || place[b] == place[c] || place[a] == place[c]) return;
        t.insert(t.end(), {a, b, c});
    }
    uint32_t add(Vec3 p, Vec3 normal, Vec2 texcoord, Color c, uint64_t key) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(texcoord);
        col.push_back(c);
        place.push_back(key);
        return static_cast<uint32_t>(v.size() - 1);
    }
    // Moves the arrays out, so a piece can be finished once and is spent afterwards.
    MeshPtr finish(const std::string& name, bool normals, bool colors) {
        auto m = std::make_shared<Mesh>();
        m->name = name;
        m->setVertices(std::move(v));
        m->setUVs(std::move(uv));
        if (colors) m->setColors(std::move(col));
        m->setTriangles(std::move(t));
        // A source without normals left zero vectors in n for its surface vertices, so they are
        // worked out from the triangles instead.
        if (normals)
            m->setNormals(std::move(n));
        else
            m->recalculateNormals();
        return m;
    }
};

struct Segment {
    uint32_t from, to;  // cut points
};

// A zero vector stays zero instead of dividing by zero; cutMesh relies on this to notice a zero
// normal.
Vec3 unit(Vec3 v) {
    float l = v.length();
    return l > 0 ? v / l : Vec3{};
}

// Indices of points closer than eps joined to the smallest of their group.
std::vector<uint32_t> joinNear(const std::vector<Vec3>& p, float eps) {
    std::vector<uint32_t> root(p.size());
    std::iota(root.begin(), root.end(), 0u);
    // Follows links to the group's root, shortening the path on the way so later lookups are
    // quick.
    auto find = [&](uint32_t i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    std::vector<uint32_t> order(p.size());
    std::iota(order.begin(), order.end(), 0u);
    // Sorting by x lets the inner loop stop at the first point more than eps further along,
    // instead of comparing all pairs.
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return p[a].x < p[b].x; });
    for (size_t i = 0; i < order.size(); ++i)
        for (size_t j = i + 1; j < order.size() && p[order[j]].x - p[order[i]].x <= eps; ++j) {
            Vec3 d = p[order[j]] - p[order[i]];
            // Nearness is tested per axis and passes along chains: points at x = 0, 0.8 eps and
            // 1.6 eps end up in one group although the outer two are further apart than eps.
            if (std::fabs(d.y) <= eps && std::fabs(d.z) <= eps) {
                uint32_t a = find(order[i]), b = find(order[j]);
                // The smaller index becomes the root, so a point is its group's representative
                // exactly when its entry equals its own index. breakMesh picks hull points by
                // that.
                root[std::max(a, b)] = std::min(a, b);
            }
        }
    for (uint32_t i = 0; i < p.size(); ++i) root[i] = find(i);
    return root;
}

}  // namespace

MeshCut cutMesh(const Mesh& mesh, Vec3 point, Vec3 normal, const CutOptions& options) {
    MeshCut out;
    const Vec3 nrm = unit(normal);
    const auto& V = mesh.vertices();
    const uint32_t count = static_cast<uint32_t>(V.size());
    const float size = sizeOf(mesh);
    const float eps = 1e-5f * size;
    bool finite = std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z) &&
                  std::isfinite(nrm.x) && std::isfinite(nrm.y) && std::isfinite(nrm.z);
    // Without a usable plane the mesh is handed back whole as the upper side, before any distance
    // is computed from bad numbers.
    if (nrm.sqrLength() == 0 || !finite) {
        out.above = std::make_shared<Mesh>(mesh);
        return out;
    }

    // Which side each vertex is on; within eps of the plane counts as on it, and on it counts as above.
    std::vector<float> dist(count);
    bool anyAbove = false, anyBelow = false;
    for (uint32_t i = 0; i < count; ++i) {
        float d = Vec3::dot(nrm, V[i] - point);
        // Snapping to exactly zero lets the later comparisons with 0 decide reliably whether a
        // vertex lies on the plane.
        if (std::fabs(d) <= eps) d = 0;
        dist[i] = d;
        anyAbove = anyAbove || d > 0;
        anyBelow = anyBelow || d < 0;
    }
    // On-plane vertices set neither flag, so a mesh that merely touches the plane is returned
    // whole, and one lying entirely in it goes above.
    if (!anyBelow || !anyAbove) {
        (anyBelow ? out.below : out.above) = std::make_shared<Mesh>(mesh);
        return out;
    }

    // An attribute counts as present when it has one entry per vertex; otherwise the lambdas below
    // supply a zero normal, zero uv or white.
    const bool hasN = mesh.normals().size() == count, hasUV = mesh.uvs().size() == count;
    const bool hasCol = mesh.colors().size() == count, colors = hasCol || options.capColor.has_value();
    auto normalOf = [&](uint32_t i) { return hasN ? mesh.normals()[i] : Vec3{}; };
    auto uvOf = [&](uint32_t i) { return hasUV ? mesh.uvs()[i] : Vec2{}; };
    auto colorOf = [&](uint32_t i) { return hasCol ? mesh.colors()[i] : Color::white(); };

    Piece above, below;
    above.fromOriginal.assign(count, -1);
    below.fromOriginal.assign(count, -1);
    // Copies a source vertex into a piece at its first use and returns the same index afterwards.
    // Vertices a piece doesn't use are never copied, and shared ones stay shared.
    auto original = [&](Piece& p, uint32_t i) {
        if (p.fromOriginal[i] < 0)
            p.fromOriginal[i] = static_cast<int32_t>(p.add(V[i], normalOf(i), uvOf(i), colorOf(i), placeKey(i, i)));
        return static_cast<uint32_t>(p.fromOriginal[i]);
    };

    // Where an edge meets the plane: one vertex on each piece, and one cut point.
    struct Crossing {
        uint32_t above, below, point;
    };
    // Keyed by (below, above) vertex pair, so two triangles sharing an edge get the same vertices
    // whichever way they run along it. Edges duplicated at a seam have other indices and make
    // separate cut points, which joinNear merges later.
    std::unordered_map<uint64_t, Crossing> crossings;
    std::vector<Vec3> cutPoints;
    // Needs exactly one of a and b below the plane; otherwise the division for t could be by zero.
    auto crossing = [&](uint32_t a, uint32_t b) -> Crossing {
        uint32_t lo = dist[a] < 0 ? a : b, hi = lo == a ? b : a;  // lo below, hi above or on the plane
        uint64_t key = dist[hi] == 0 ? placeKey(hi, hi) : placeKey(lo, hi);
        uint64_t edge = placeKey(lo, hi);
        auto it = crossings.find(edge);
        if (it != crossings.end()) return it->second;
        // Always from the lower end, so both triangles of an edge get the very same point.
        float t = dist[lo] / (dist[lo] - dist[hi]);
        // Distances of -1 and 3 give t = 0.25, a quarter of the way up from lo. An on-plane hi
        // gives t = 1, and its position is copied directly to avoid rounding.
        Vec3 p = dist[hi] == 0 ? V[hi] : Vec3::lerp(V[lo], V[hi], t);
        // A blend of two unit normals is shorter than one, so it is scaled back.
        Vec3 nn = unit(Vec3::lerp(normalOf(lo), normalOf(hi), t));
        Vec2 uv = Vec2::lerp(uvOf(lo), uvOf(hi), t);
        Color c = Color::lerp(colorOf(lo), colorOf(hi), t);
        Crossing x{above.add(p, nn, uv, c, key), below.add(p, nn, uv, c, key), static_cast<uint32_t>(cutPoints.size())};
        cutPoints.push_back(p);
        crossings.emplace(edge, x);
        return x;
    };

    // Cut edges, each running the way the below piece's cap must run it back.
    std::vector<Segment> segments;
    const auto& T = mesh.triangles();
    for (size_t k = 0; k + 2 < T.size(); k += 3) {
        uint32_t c3[3] = {T[k], T[k + 1], T[k + 2]};
        // Triangles with an index past the vertices are skipped, since dist and the attribute
        // arrays would be read out of range.
        if (c3[0] >= count || c3[1] >= count || c3[2] >= count) continue;
        int belowCount = (dist[c3[0]] < 0) + (dist[c3[1]] < 0) + (dist[c3[2]] < 0);
        if (belowCount == 0 || belowCount == 3) {
            Piece& p = belowCount == 0 ? above : below;
            p.triangle(original(p, c3[0]), original(p, c3[1]), original(p, c3[2]));
            continue;
        }
        // Turn the corners so the lone one (alone on its side) comes first, keeping the winding.
        bool loneBelow = belowCount == 1;
        int lone = 0;
        for (int j = 0; j < 3; ++j)
            if ((dist[c3[j]] < 0) == loneBelow) lone = j;
        // Rotating keeps the winding: if corner 1 is alone, (a, b, c) becomes corners (1, 2, 0).
        uint32_t a = c3[lone], b = c3[(lone + 1) % 3], c = c3[(lone + 2) % 3];
        Crossing ab = crossing(a, b), ac = crossing(a, c);
        Piece& loneSide = loneBelow ? below : above;
        Piece& other = loneBelow ? above : below;
        auto pick = [&](const Crossing& x, const Piece& p) { return &p == &above ? x.above : x.below; };
        // The lone corner keeps a triangle; the four-sided rest is split in two along the diagonal
        // from ab to c.
        loneSide.triangle(original(loneSide, a), pick(ab, loneSide), pick(ac, loneSide));
        other.triangle(pick(ab, other), original(other, b), original(other, c));
        other.triangle(pick(ab, other), original(other, c), pick(ac, other));
        // The lower piece's new edge runs ab to ac when its corner is alone, and ac to ab
        // otherwise. The cap shares that edge and must run it the opposite way to face outward.
        if (loneBelow)
            segments.push_back({ac.point, ab.point});
        else
            segments.push_back({ab.point, ac.point});
    }

    // Chain the cut edges into loops (points within eps are one).
    std::vector<uint32_t> same = joinNear(cutPoints, eps);
    std::vector<std::vector<uint32_t>> outgoing(cutPoints.size());
    for (uint32_t s = 0; s < segments.size(); ++s) {
        Segment& g = segments[s];
        g.from = same[g.from];
        g.to = same[g.to];
        // A triangle with two corners below and its third on the plane yields two cut points at
        // one spot. Once joined, its segment has no length and would only disturb the chaining.
        if (g.from != g.to) outgoing[g.from].push_back(s);
    }
    std::vector<bool> used(segments.size(), false);
    std::vector<std::vector<uint32_t>> loops;
    for (uint32_t s = 0; s < segments.size(); ++s) {
        if (used[s] || segments[s].from == segments[s].to) continue;
        std::vector<uint32_t> loop;
        uint32_t start = segments[s].from, at = s;
        bool closed = false;
        // Follows unused segments end to start until the walk returns to its first point. Marking
        // each as used guarantees it stops, and a run that dead-ends is dropped.
        while (true) {
            used[at] = true;
            loop.push_back(segments[at].from);
            uint32_t next = segments[at].to;
            if (next == start) {
                closed = true;
                break;
            }
            uint32_t found = UINT32_MAX;
            for (uint32_t o : outgoing[next])
                if (!used[o]) {
                    found = o;
                    break;
                }
            if (found == UINT32_MAX) break;  // an open surface: no cap for this run
            at = found;
        }
        if (closed && loop.size() >= 3) loops.push_back(std::move(loop));
    }

    // The caps: loops seen in the plane, outlines with the holes they hold.
    Vec3 helper = std::fabs(nrm.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    Vec3 U = unit(Vec3::cross(nrm, helper));
    Vec3 W = Vec3::cross(nrm, U);  // cross(U, W) = nrm
    std::vector<std::vector<Vec2>> flat(loops.size());
    for (size_t l = 0; l < loops.size(); ++l)
        for (uint32_t q : loops[l]) {
            Vec3 d = cutPoints[q] - point;
            flat[l].push_back({Vec3::dot(d, U), Vec3::dot(d, W)});
        }
    // Depth counts the other loops around a loop's first point: even is an outline, odd a hole. A
    // cup's wall gives 0 and 1, and a rod standing inside it would be 2, an outline of its own.
    std::vector<int> depth(loops.size(), 0), parent(loops.size(), -1);
    for (size_t l = 0; l < loops.size(); ++l)
        for (size_t o = 0; o < loops.size(); ++o)
            if (o != l && insidePolygon(flat[o], flat[l].front())) ++depth[l];
    for (size_t l = 0; l < loops.size(); ++l) {
        if (depth[l] % 2 == 0) continue;
        // A hole belongs to the outline around it that lies one level up.
        for (size_t o = 0; o < loops.size(); ++o)
            if (depth[o] == depth[l] - 1 && insidePolygon(flat[o], flat[l].front())) parent[l] = static_cast<int>(o);
    }
    Color capColor = options.capColor.value_or(Color::white());
    for (size_t l = 0; l < loops.size(); ++l) {
        if (depth[l] % 2 != 0) continue;
        std::vector<std::vector<Vec2>> holes;
        // Outline first, then holes in the order they are passed on, because the triangle indices
        // count through the points in that sequence.
        std::vector<size_t> members{l};
        for (size_t h = 0; h < loops.size(); ++h)
            if (parent[h] == static_cast<int>(l)) {
                holes.push_back(flat[h]);
                members.push_back(h);
            }
        std::vector<uint32_t> tris = triangulatePolygon(flat[l], holes);
        // Both pieces get the same cap with opposite normals and winding: the lower one faces
        // along the plane's normal, the upper one against it.
        for (int side = 0; side < 2; ++side) {
            Piece& p = side == 0 ? below : above;
            Vec3 faceN = side == 0 ? nrm : -nrm;
            std::vector<uint32_t> ids;
            for (size_t mIdx : members)
                for (size_t q = 0; q < loops[mIdx].size(); ++q) {
                    Vec2 f = flat[mIdx][q];
                    // The plane's point lands on (0.5, 0.5); at scale 1, a point 0.25 units along
                    // U has u = 0.75.
                    Vec2 uv{f.x * options.capUvScale + 0.5f, f.y * options.capUvScale + 0.5f};
                    // The cap gets vertices of its own, so its flat normal and colour don't bleed
                    // into the surface around the cut.
                    ids.push_back(p.add(cutPoints[loops[mIdx][q]], faceN, uv, capColor,
                                        placeKey(0xFFFFFFFFu, loops[mIdx][q])));
                }
            for (size_t t = 0; t + 2 < tris.size(); t += 3) {
                uint32_t a = ids[tris[t]], b = ids[tris[t + 1]], c = ids[tris[t + 2]];
                // Counter-clockwise in the plane means a cross product along the normal.
                if (side == 0)
                    p.t.insert(p.t.end(), {a, b, c});
                else
                    p.t.insert(p.t.end(), {a, c, b});
            }
        }
    }
    out.above = above.finish(mesh.name, hasN, colors);
    out.below = below.finish(mesh.name, hasN, colors);
    return out;
}

float meshVolume(const Mesh& mesh) {
    const auto& V = mesh.vertices();
    const auto& T = mesh.triangles();
    double sum = 0;
    for (size_t k = 0; k + 2 < T.size(); k += 3) {
        if (T[k] >= V.size() || T[k + 1] >= V.size() || T[k + 2] >= V.size()) continue;
        Vec3 a = V[T[k]], b = V[T[k + 1]], c = V[T[k + 2]];
        // Six times the signed volume of the tetrahedron from the origin; corners (1,0,0),
        // (0,1,0), (0,0,1) add 1, a volume of 1/6. On a closed mesh the parts outside it cancel,
        // wherever the origin is.
        sum += Vec3::dot(a, Vec3::cross(b, c));
    }
    return static_cast<float>(sum / 6.0);
}

Vec3 meshCentroid(const Mesh& mesh) {
    const auto& V = mesh.vertices();
    const auto& T = mesh.triangles();
    double vol = 0, cx = 0, cy = 0, cz = 0;
    for (size_t k = 0; k + 2 < T.size(); k += 3) {
        if (T[k] >= V.size() || T[k + 1] >= V.size() || T[k + 2] >= V.size()) continue;
        Vec3 a = V[T[k]], b = V[T[k + 1]], c = V[T[k + 2]];
        // The factor of six is left in, as it divides out of the weighted average along with the
        // sign, so inward winding gives the same centre.
        double v = Vec3::dot(a, Vec3::cross(b, c));
        vol += v;
        Vec3 s = a + b + c;  // the tetrahedron with the origin has its centre at s / 4
        cx += v * s.x;
        cy += v * s.y;
        cz += v * s.z;
    }
    // A flat or open mesh can sum to almost nothing, which would throw the quotient far off, so
    // the middle of the box stands in.
    if (std::fabs(vol) < 1e-12) return mesh.bounds().center;
    return {static_cast<float>(cx / (4 * vol)), static_cast<float>(cy / (4 * vol)), static_cast<float>(cz / (4 * vol))};
}

std::vector<MeshChunk> breakMesh(const Mesh& mesh, int pieces, Random& random, const CutOptions& options) {
    pieces = std::clamp(pieces, 1, 64);
    // Starts from a copy because parts are moved in place at the end; the caller's mesh stays
    // untouched even when no cut succeeds.
    std::vector<MeshPtr> parts{std::make_shared<Mesh>(mesh)};
    std::vector<float> volumes{std::fabs(meshVolume(mesh))};
    // The attempt limit ends the loop when cuts keep being rejected, so fewer chunks than asked
    // for can come back.
    for (int attempt = 0; static_cast<int>(parts.size()) < pieces && attempt < pieces * 8; ++attempt) {
        size_t k = static_cast<size_t>(std::max_element(volumes.begin(), volumes.end()) - volumes.begin());
        const Mesh& m = *parts[k];
        Vec3 e = m.bounds().extents;
        // Braces evaluate left to right, so the three draws have a fixed order and a given random
        // state repeats the same cut.
        Vec3 at = meshCentroid(m) + Vec3{random.floatInclusive(-0.3f, 0.3f) * e.x, random.floatInclusive(-0.3f, 0.3f) * e.y,
                                         random.floatInclusive(-0.3f, 0.3f) * e.z};
        MeshCut cut = cutMesh(m, at, random.onUnitSphere(), options);
        if (!cut.cut()) continue;
        float va = std::fabs(meshVolume(*cut.above)), vb = std::fabs(meshVolume(*cut.below));
        // From a volume of 10, a cut leaving less than 0.5 on one side is refused. The part stays
        // as it was and the next attempt draws a new plane.
        if (std::min(va, vb) < 0.05f * volumes[k]) continue;  // no slivers
        // Replacing this pointer can free the mesh m refers to, so m must not be read from here
        // on.
        parts[k] = cut.above;
        volumes[k] = va;
        parts.push_back(cut.below);
        volumes.push_back(vb);
    }
    std::vector<MeshChunk> chunks;
    for (size_t k = 0; k < parts.size(); ++k) {
        MeshChunk c;
        c.center = meshCentroid(*parts[k]);
        c.volume = volumes[k];
        std::vector<Vec3> v = parts[k]->vertices();
        // Shifted before the hull points are taken, so mesh and hull share the chunk's centre as
        // origin.
        for (Vec3& p : v) p -= c.center;
        std::vector<uint32_t> same = joinNear(v, 1e-5f * sizeOf(*parts[k]));
        for (uint32_t i = 0; i < v.size(); ++i)
            if (same[i] == i) c.hull.push_back(v[i]);
        parts[k]->setVertices(std::move(v));
        c.mesh = parts[k];
        chunks.push_back(std::move(c));
    }
    return chunks;
}

}  // namespace engine
