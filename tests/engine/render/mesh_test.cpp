/*
 * Checks the generated meshes and the Mesh and MeshRenderer types around them. A table pairs each
 * shape with the size its bounds should have, and one loop runs every entry through the same
 * checks on counts, bounds and winding. The Mesh tests then edit geometry by hand and watch the
 * version, bounds and normals respond. The last test goes through a RenderWorld, where a
 * renderer's bounds must follow the object's transform.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "render_fixture.h"

using namespace engine;
using render_test::expectNear;
using render_test::RenderWorld;

namespace {

struct PrimitiveCase {
    const char* name;
    MeshPtr mesh;
    Vec3 size;  // expected bounds size
};

std::vector<PrimitiveCase> primitives() {
    return {
        {"cube", meshes::cube(), {1, 1, 1}},
        {"rounded box", meshes::roundedBox({2, 1, 0.5f}, 0.2f, 4), {2, 1, 0.5f}},
        {"sharp rounded box", meshes::roundedBox({1, 1, 1}, 0, 2), {1, 1, 1}},
        {"sphere", meshes::sphere(), {1, 1, 1}},
        {"cylinder", meshes::cylinder(), {1, 2, 1}},
        {"capsule", meshes::capsule(), {1, 2, 1}},
        {"torus", meshes::torus(0.5f, 0.15f), {1.3f, 0.3f, 1.3f}},
        {"plane", meshes::plane(), {10, 0, 10}},
        {"quad", meshes::quad(), {1, 1, 0}},
    };
}

TEST(Primitives, HaveTheirSizesAndFrontsFacingOutwards) {
    for (const PrimitiveCase& c : primitives()) {
        const Mesh& m = *c.mesh;
        ASSERT_GT(m.triangleCount(), 0) << c.name;
        EXPECT_EQ(m.normals().size(), m.vertices().size()) << c.name;
        EXPECT_EQ(m.uvs().size(), m.vertices().size()) << c.name;
        expectNear(m.bounds().size(), c.size, 1e-3f, c.name);
        expectNear(m.bounds().center, {}, 1e-3f, c.name);
        // The winding's normal (clockwise fronts) must agree with the vertex normals, or
        // back-face culling would hide the outside.
        int wrong = 0;
        for (int t = 0; t < m.triangleCount(); ++t) {
            uint32_t a = m.triangles()[t * 3], b = m.triangles()[t * 3 + 1], d = m.triangles()[t * 3 + 2];
            // Stops the test before an index past the vertices is used for the reads below.
            ASSERT_LT(std::max({a, b, d}), static_cast<uint32_t>(m.vertexCount())) << c.name;
            Vec3 face = Vec3::cross(m.vertices()[b] - m.vertices()[a], m.vertices()[d] - m.vertices()[a]);
            // Only the sign of the dot product matters, so the three normals are summed without
            // normalizing. A zero-area triangle has a zero cross product and would count as wrong
            // too.
            Vec3 n = m.normals()[a] + m.normals()[b] + m.normals()[d];
            if (Vec3::dot(face, n) <= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

TEST(Primitives, QuadFacesACameraLookingAlongZ) {
    MeshPtr q = meshes::quad();
    for (const Vec3& n : q->normals()) expectNear(n, {0, 0, -1}, 1e-6f);
    // Its picture is upright: v grows with y.
    for (size_t i = 0; i < q->vertices().size(); ++i)
        EXPECT_FLOAT_EQ(q->uvs()[i].y, q->vertices()[i].y + 0.5f);
}

TEST(Mesh, RecalculatedNormalsMatchTheSmoothSurface) {
    MeshPtr s = meshes::sphere(2.0f, 24, 12);
    // Works on a copy by value, so the sphere behind the pointer keeps its generated normals.
    Mesh copy = *s;
    copy.recalculateNormals();
    std::vector<bool> used(copy.vertices().size(), false);
    for (uint32_t i : copy.triangles()) used[i] = true;
    for (size_t i = 0; i < copy.vertices().size(); ++i) {
        if (!used[i]) continue;  // a pole copy that only degenerate triangles touched
        Vec3 expected = copy.vertices()[i].normalized();
        // On a sphere about the origin the exact normal is the vertex's own direction. A dot
        // product of 0.97 allows roughly 14 degrees of error from the flat facets.
        EXPECT_GT(Vec3::dot(copy.normals()[i], expected), 0.97f) << i;
    }
}

TEST(Mesh, VersionMovesWithEveryChangeAndBadIndicesAreHarmless) {
    Mesh m;
    uint64_t v0 = m.version();
    m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_GT(m.version(), v0);
    // The bounds are already right here, without a call to recalculateBounds().
    expectNear(m.bounds().center, {0.5f, 0.5f, 0}, 1e-6f);
    uint64_t v1 = m.version();
    m.setTriangles({0, 1, 2, 0, 1, 7});  // the second triangle points past the vertices
    m.recalculateNormals();
    EXPECT_GT(m.version(), v1);
    // Vertices 0 and 1 belong to both triangles, so a contribution from the bad one would show in
    // their normals. The good one gives (0,1,0) x (1,0,0) = (0,0,-1).
    for (const Vec3& n : m.normals()) expectNear(n, {0, 0, -1}, 1e-6f);
    uint64_t v2 = m.version();
    // Writes straight into the vertex array, so the change is announced and the bounds are
    // recomputed by the two calls that follow.
    m.editVertices()[1].y = 3;
    m.markChanged();
    m.recalculateBounds();
    EXPECT_GT(m.version(), v2);
    EXPECT_FLOAT_EQ(m.bounds().max().y, 3);
    m.clear();
    EXPECT_EQ(m.vertexCount(), 0);
    expectNear(m.bounds().extents, {}, 0);
}

TEST(MeshRenderer, BoundsFollowTheTransform) {
    RenderWorld rw;
    GameObject* o = createPrimitive(rw.world, PrimitiveType::Cube);
    auto* r = o->getComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(o->name, "Cube");
    o->transform().setPosition({1, 2, 3});
    o->transform().setLocalScale({2, 4, 1});
    Bounds b = r->bounds();
    expectNear(b.center, {1, 2, 3}, 1e-5f);
    // Extents are half sizes: the unit cube scaled by 2, 4 and 1 reaches 1, 2 and 0.5 from its
    // centre.
    expectNear(b.extents, {1, 2, 0.5f}, 1e-5f);
    // Turned 45 degrees about y, the unit-deep box spreads over x and z.
    o->transform().setLocalScale({1, 1, 1});
    o->transform().setEulerAngles({0, 45, 0});
    // Half the diagonal of a unit square, about 0.707, which is how far the turned corners reach
    // along x and z.
    float e = std::sqrt(2.0f) * 0.5f;
    expectNear(r->bounds().extents, {e, 0.5f, e}, 1e-5f);
}

}  // namespace
