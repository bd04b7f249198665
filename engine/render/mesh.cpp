/*
 * Stores the geometry arrays and counts their changes so that users can tell when a copy is stale.
 * Each setter replaces one array and raises the version; new triangles also raise the index
 * version. Bounds follow new vertices by themselves, but normals do not: recalculate them after
 * both vertices and triangles are in place.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

void Mesh::setVertices(std::vector<Vec3> v) {
    vertices_ = std::move(v);
    recalculateBounds();
    ++version_;
}

void Mesh::setNormals(std::vector<Vec3> n) {
    normals_ = std::move(n);
    ++version_;
}

void Mesh::setUVs(std::vector<Vec2> uv) {
    uvs_ = std::move(uv);
    ++version_;
}

void Mesh::setColors(std::vector<Color> c) {
    colors_ = std::move(c);
    ++version_;
}

void Mesh::setTriangles(std::vector<uint32_t> t) {
    triangles_ = std::move(t);
    ++version_;
    ++indexVersion_;
}

void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = {};
    // The counters go on rising instead of restarting, so an emptied mesh is not mistaken for an
    // earlier state.
    ++version_;
    ++indexVersion_;
}

void Mesh::recalculateNormals() {
    // Zeroes one normal per vertex, because the loop below adds to them.
    normals_.assign(vertices_.size(), Vec3{});
    // Plain pointers: the compiler need not reload the arrays after every store.
    Vec3* n = normals_.data();
    const Vec3* p = vertices_.data();
    const uint32_t* t = triangles_.data();
    const size_t count = vertices_.size(), indices = triangles_.size();
    // A trailing incomplete triangle is ignored: seven indices give two triangles.
    for (size_t i = 0; i + 2 < indices; i += 3) {
        uint32_t a = t[i], b = t[i + 1], c = t[i + 2];
        if (a >= count || b >= count || c >= count) continue;
        // Unnormalised: the cross product's length is twice the area, which weights it.
        Vec3 face = Vec3::cross(p[b] - p[a], p[c] - p[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (auto& v : normals_) v = v.normalized();
    ++version_;
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box unless the shape reaches it.
    Vec3 lo = vertices_[0], hi = vertices_[0];
    for (const Vec3& v : vertices_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds_.center = (lo + hi) * 0.5f;
    // Extents are half sizes: x from -1 to 3 gives centre 1 and extent 2.
    bounds_.extents = (hi - lo) * 0.5f;
}

}  // namespace engine
