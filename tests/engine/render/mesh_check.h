#pragma once
// Checks on whole meshes shared by the builder and cutting tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/render/mesh.h"

namespace render_test {

// Vertex ids joined by position (within eps), so split seams count as one corner.
inline std::vector<int> weldedIds(const engine::Mesh& m, float eps = 1e-4f) {
    std::vector<int> id(m.vertices().size());
    std::vector<engine::Vec3> seen;
    for (size_t i = 0; i < m.vertices().size(); ++i) {
        engine::Vec3 p = m.vertices()[i];
        int found = -1;
        for (size_t k = 0; k < seen.size() && found < 0; ++k)
            if ((seen[k] - p).sqrLength() <= eps * eps) found = static_cast<int>(k);
        if (found < 0) {
            found = static_cast<int>(seen.size());
            seen.push_back(p);
        }
        id[i] = found;
    }
    return id;
}

// Empty when every edge is met exactly once the other way round (closed and consistently
// wound); otherwise says which edge is not.
inline std::string closedness(const engine::Mesh& m) {
    std::vector<int> id = weldedIds(m);
    std::map<std::pair<int, int>, int> edges;
    const auto& t = m.triangles();
    for (size_t k = 0; k + 2 < t.size(); k += 3) {
        int c[3] = {id[t[k]], id[t[k + 1]], id[t[k + 2]]};
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) continue;
        for (int j = 0; j < 3; ++j) ++edges[{c[j], c[(j + 1) % 3]}];
    }
    for (const auto& [e, n] : edges) {
        auto back = edges.find({e.second, e.first});
        int other = back == edges.end() ? 0 : back->second;
        if (n != 1 || other != 1)
            return "edge " + std::to_string(e.first) + "-" + std::to_string(e.second) + " used " + std::to_string(n) +
                   " times, back " + std::to_string(other);
    }
    return "";
}

// Triangles whose winding disagrees with their vertex normals (slivers skipped).
inline int wrongWindings(const engine::Mesh& m) {
    int wrong = 0;
    const auto& t = m.triangles();
    const auto& v = m.vertices();
    for (size_t k = 0; k + 2 < t.size(); k += 3) {
        engine::Vec3 face = engine::Vec3::cross(v[t[k + 1]] - v[t[k]], v[t[k + 2]] - v[t[k]]);
        if (face.sqrLength() < 1e-14f) continue;
        engine::Vec3 n = m.normals()[t[k]] + m.normals()[t[k + 1]] + m.normals()[t[k + 2]];
        if (engine::Vec3::dot(face, n) <= 0) ++wrong;
    }
    return wrong;
}

// Normals of unit length and finite uvs (in [0, 1] unless told), one of each per vertex.
inline void expectSaneAttributes(const engine::Mesh& m, const std::string& what, bool unitUvs = true) {
    ASSERT_EQ(m.normals().size(), m.vertices().size()) << what;
    ASSERT_EQ(m.uvs().size(), m.vertices().size()) << what;
    for (const engine::Vec3& n : m.normals()) EXPECT_NEAR(n.length(), 1.0f, 1e-3f) << what;
    for (const engine::Vec2& uv : m.uvs()) {
        EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y)) << what;
        if (!unitUvs) continue;
        EXPECT_TRUE(uv.x >= -1e-4f && uv.x <= 1 + 1e-4f && uv.y >= -1e-4f && uv.y <= 1 + 1e-4f)
            << what << " uv " << uv.x << "," << uv.y;
    }
}

}  // namespace render_test
