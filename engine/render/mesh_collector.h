#pragma once
// Collects the vertices and triangles of a generated mesh (the primitives, the lathe and
// the extrusion) and winds every triangle so that its front faces outward, whatever
// order the generator listed its corners in.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/mesh.h"

namespace engine::detail {

struct MeshCollector {
    std::vector<Vec3> v, n;
    std::vector<Vec2> uv;
    std::vector<uint32_t> t;

    uint32_t vertex(Vec3 p, Vec3 normal, Vec2 texcoord) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<uint32_t>(v.size() - 1);
    }
    // Fronts along the corners' normals; a degenerate sliver (a pole's) is left out, since
    // it draws nothing and would spoil recomputed normals.
    void triangle(uint32_t a, uint32_t b, uint32_t c) {
        Vec3 ab = v[b] - v[a], ac = v[c] - v[a];
        Vec3 face = Vec3::cross(ab, ac);
        if (face.sqrLength() <= 1e-10f * ab.sqrLength() * ac.sqrLength()) return;
        if (Vec3::dot(face, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    // Fronts along `outward` (clockwise fronts: cross(b - a, c - a) . outward > 0).
    void triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
        Vec3 face = Vec3::cross(v[b] - v[a], v[c] - v[a]);
        if (Vec3::dot(face, outward) < 0) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    MeshPtr finish(std::string name) {
        auto m = std::make_shared<Mesh>();
        m->name = std::move(name);
        m->setVertices(std::move(v));
        m->setNormals(std::move(n));
        m->setUVs(std::move(uv));
        m->setTriangles(std::move(t));
        return m;
    }
};

}  // namespace engine::detail
