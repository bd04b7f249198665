// Lathe and extrusion meshes, plane cuts and breaking into chunks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_cutting.h"
#include "engine/render/primitives.h"
#include "mesh_check.h"

using namespace engine;
using render_test::closedness;
using render_test::expectSaneAttributes;
using render_test::wrongWindings;

namespace {

// Builds meshes by revolving and extruding outlines, cuts them with planes and breaks them into
// chunks, checking the geometry without drawing anything. Tables of named cases supply a function
// that makes the mesh, and shared checks then look at closed edges, winding, normals, uvs and
// volume. The small profile functions feed both the builder and the cutting cases, so changing a
// shape moves expected numbers in several tests. The volume is the common thread: it is compared
// with a known figure for built shapes, and pieces or chunks must add up to the whole they came
// from.
std::vector<Vec2> halfCircle(float r, int steps) {
    std::vector<Vec2> p;
    // Runs to steps inclusive, giving steps + 1 points from the bottom pole up to the top one;
    // steps must be above 0.
    for (int i = 0; i <= steps; ++i) {
        // With r = 1 and steps = 2 the angles are -90, 0 and 90 degrees, giving (0, -1), (1, 0)
        // and (0, 1). Rounding leaves the end points a hair off x = 0, so revolve has to accept
        // nearly zero as lying on the axis.
        float a = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(steps);
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

// A cup: outer wall up, rim, inner wall down to a thick floor; touches the axis at both ends.
std::vector<Vec2> cupProfile() { return {{0, 0}, {0.5f, 0}, {0.6f, 1}, {0.55f, 1}, {0.45f, 0.1f}, {0, 0.1f}}; }

// Counter-clockwise, with its inward corner at (1, 1). The area is 2 + 1 = 3, so extruding it by 1
// gives a volume of 3.
std::vector<Vec2> lShape() { return {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}; }

// A shape to build and what to expect of it. The tolerance is a fraction of the volume, not an
// absolute amount.
struct BuiltCase {
    const char* name;
    std::function<MeshPtr()> make;
    float volume;  // expected, < 0 when not checked
    float tolerance;
};

// Round shapes are made of flat facets and hold less than the true solid, which the last factor
// allows for. The barrel is a 64-sided prism: its cross-section is sin(x) / x of the circle with x
// = 2 pi / 64, about 0.9984. The reversed profile and the clockwise outline run the other way
// round, and must still come out wound outwards.
std::vector<BuiltCase> builtCases() {
    const float pi = kPi;
    return {
        {"barrel (open profile, ends capped)", [] { return meshes::revolve({{0.5f, -1}, {0.5f, 1}}, {64}); },
         pi * 0.25f * 2 * 0.9984f, 0.002f},
        {"bulb (half circle to the axis)", [] { return meshes::revolve(halfCircle(1, 24), {48}); },
         4.0f / 3 * pi * 0.99f, 0.01f},
        {"cup (concave, creased)", [] { return meshes::revolve(cupProfile(), {40}); }, -1, 0},
        {"plate", [] { return meshes::revolve({{0, 0}, {0.8f, 0}, {1.2f, 0.15f}, {1.15f, 0.18f}, {0.75f, 0.05f}, {0, 0.05f}}); },
         -1, 0},
        {"pencil", [] { return meshes::revolve({{0, -3}, {0.35f, -3}, {0.35f, 2.4f}, {0.05f, 3}, {0, 3}}, {6, 30}); },
         -1, 0},
        {"reversed profile", [] {
             std::vector<Vec2> p = cupProfile();
             std::reverse(p.begin(), p.end());
             return meshes::revolve(p, {40});
         }, -1, 0},
        {"box by extrusion", [] { return meshes::extrude({{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {-1, 0.5f}}, 0.5f); }, 1.0f,
         1e-4f},
        {"wedge", [] { return meshes::extrude({{0, 0}, {2, 0}, {0, 1}}, 1.0f); }, 1.0f, 1e-4f},
        {"L outline (concave, clockwise)", [] {
             std::vector<Vec2> o = lShape();
             std::reverse(o.begin(), o.end());
             return meshes::extrude(o, 1.0f);
         }, 3.0f, 1e-4f},
        {"soap bar (bevel, smooth corners)",
         [] { return meshes::extrude(outlines::roundedRect(2, 1.2f, 0.4f, 8), 0.6f, {0.1f, 30}); }, -1, 0},
        {"sphere primitive", [] { return meshes::sphere(0.5f, 24, 12); }, 4.0f / 3 * pi * 0.125f * 0.97f, 0.02f},
        {"cube primitive", [] { return meshes::cube(); }, 1.0f, 1e-4f},
    };
}

TEST(MeshBuilders, AreClosedWoundOutwardsAndHaveSaneNormalsAndUvs) {
    for (const BuiltCase& c : builtCases()) {
        MeshPtr m = c.make();
        // Comes first because an empty mesh has no edges or triangles to complain about and would
        // pass the next checks.
        ASSERT_GT(m->triangleCount(), 0) << c.name;
        EXPECT_EQ(closedness(*m), "") << c.name;
        EXPECT_EQ(wrongWindings(*m), 0) << c.name;
        // The ASSERTs in this helper only leave the helper, so the volume checks below still run
        // after one fails.
        expectSaneAttributes(*m, c.name);
        float v = meshVolume(*m);
        // Also covers the shapes without an expected figure: a negative one marks the volume as
        // not compared, but it must still be positive.
        EXPECT_GT(v, 0) << c.name;
        if (c.volume > 0) {
            EXPECT_NEAR(v, c.volume, c.volume * c.tolerance) << c.name;
        }
    }
}

TEST(MeshBuilders, RevolvedNormalsAreSmoothCreasedAndPointAlongTheAxisAtPoles) {
    // On a unit sphere around the origin the true normal is the position itself. A dot product
    // above 0.98 allows about 11.5 degrees between the two.
    MeshPtr ball = meshes::revolve(halfCircle(1, 16), {24});
    for (size_t i = 0; i < ball->vertices().size(); ++i)
        EXPECT_GT(Vec3::dot(ball->normals()[i], ball->vertices()[i].normalized()), 0.98f) << i;

    // The cup's foot is a 90 degree bend: the floor keeps straight-down normals there.
    MeshPtr cup = meshes::revolve(cupProfile(), {16});
    int down = 0, outward = 0;
    for (size_t i = 0; i < cup->vertices().size(); ++i) {
        Vec3 p = cup->vertices()[i], n = cup->normals()[i];
        // Keeps only the foot ring, at height 0 and radius 0.5. That corner carries separate
        // vertices for the floor and for the wall, told apart by their normals.
        if (std::fabs(p.y) > 1e-5f || std::fabs(Vec2(p.x, p.z).length() - 0.5f) > 1e-4f) continue;
        if (n.y < -0.999f) ++down;
        // The wall rises from (0.5, 0) to (0.6, 1), so its normal leans slightly down, with y near
        // -0.1.
        if (n.y < 0.2f && n.y > -0.2f) ++outward;
    }
    // 16 segments need 17 columns, since the first and last share a place at the seam.
    EXPECT_EQ(down, 17);
    EXPECT_EQ(outward, 17);
    // Poles: the bottom centre looks straight down, the inside floor straight up.
    for (size_t i = 0; i < cup->vertices().size(); ++i) {
        Vec3 p = cup->vertices()[i];
        // Skips everything off the axis, leaving the foot's centre at y = 0 and the cup's inside
        // floor at y = 0.1; the 0.05 below separates them.
        if (Vec2(p.x, p.z).length() > 1e-6f) continue;
        EXPECT_NEAR(std::fabs(cup->normals()[i].y), 1.0f, 1e-5f);
        EXPECT_EQ(cup->normals()[i].y > 0, p.y > 0.05f);
    }
}

TEST(MeshBuilders, ExtrudedSidesAreFlatAndBevelsLeanOutwards) {
    MeshPtr wedge = meshes::extrude({{0, 0}, {2, 0}, {0, 1}}, 1.0f);
    for (size_t i = 0; i < wedge->vertices().size(); ++i) {
        Vec3 n = wedge->normals()[i];
        // A normal is either fully along z or has no z at all. Anything between would mean that a
        // face and a side share blended normals at their edge.
        bool face = std::fabs(std::fabs(n.z) - 1) < 1e-6f;
        bool side = std::fabs(n.z) < 1e-6f;
        EXPECT_TRUE(face || side) << i;
    }
    MeshPtr soap = meshes::extrude(outlines::roundedRect(2, 1, 0.3f, 4), 0.6f, {0.1f, 0});
    int leaning = 0;
    // Counts normals partly turned towards a face, as on a bevel; one at 45 degrees has a z of
    // about 0.71.
    for (const Vec3& n : soap->normals()) leaning += std::fabs(n.z) > 0.5f && std::fabs(n.z) < 0.9f;
    EXPECT_GT(leaning, 0);
    // The bevel is cut out of the shape and not added to it: width and depth stay as asked for.
    EXPECT_NEAR(soap->bounds().size().x, 2, 1e-4f);
    EXPECT_NEAR(soap->bounds().size().z, 0.6f, 1e-4f);
}

TEST(MeshBuilders, BadInputGivesAnEmptyMeshNotACrash) {
    EXPECT_EQ(meshes::revolve({})->triangleCount(), 0);
    EXPECT_EQ(meshes::revolve({{1, 0}})->triangleCount(), 0);
    EXPECT_EQ(meshes::revolve({{0, 0}, {0, 1}})->triangleCount(), 0);  // all on the axis
    EXPECT_EQ(meshes::extrude({{0, 0}, {1, 0}}, 1)->triangleCount(), 0);
    EXPECT_EQ(meshes::extrude({{0, 0}, {1, 0}, {0, 1}}, 0)->triangleCount(), 0);
    // A point that is not a number must not spoil the rest; the other three still make a triangle
    // to extrude.
    float nan = std::nanf("");
    EXPECT_GT(meshes::extrude({{0, 0}, {nan, 0}, {1, 0}, {0, 1}}, 1)->triangleCount(), 0);
}

// The plane is given by a point on it and a normal of any length; above is the side the normal
// points to.
struct CutCase {
    const char* name;
    std::function<MeshPtr()> make;
    Vec3 point, normal;
};

// Several planes pass exactly through corners or edges, where vertices lie on neither side. For
// the one-corner cube the plane is x + y - z = 0.5, which also meets (0.5, -0.5, -0.5) and (-0.5,
// 0.5, -0.5), and so takes off a small pyramid around (0.5, 0.5, -0.5). The cup cuts need caps
// with a hole or a deep notch.
std::vector<CutCase> cutCases() {
    return {
        {"sphere through its centre", [] { return meshes::sphere(0.5f, 24, 12); }, {0, 0, 0}, {0.3f, 1, 0.2f}},
        {"sphere off centre", [] { return meshes::sphere(0.5f, 24, 12); }, {0, 0.3f, 0}, {0, 1, 0}},
        {"cube through four corners", [] { return meshes::cube(); }, {0, 0, 0}, {1, 1, 0}},
        {"cube through one corner", [] { return meshes::cube(); }, {0.5f, 0.5f, 0.5f}, {1, 1, -1}},
        {"cube through two opposite edges", [] { return meshes::cube(); }, {0, 0, 0}, {1, 0, -1}},
        {"cup across its walls (a ring)", [] { return meshes::revolve(cupProfile(), {32}); }, {0, 0.5f, 0}, {0, 1, 0}},
        {"cup down its middle (a U)", [] { return meshes::revolve(cupProfile(), {32}); }, {0, 0, 0}, {1, 0, 0.1f}},
        {"L across both arms", [] { return meshes::extrude(lShape(), 1.0f); }, {0, 0.5f, 0}, {1, 1, 0}},
        {"soap bar", [] { return meshes::extrude(outlines::roundedRect(2, 1.2f, 0.4f, 8), 0.6f, {0.1f, 30}); },
         {0.2f, 0, 0}, {1, 0.1f, 0.3f}},
    };
}

TEST(MeshCutting, PiecesAreClosedOnTheirSidesAndAddUpToTheWhole) {
    for (const CutCase& c : cutCases()) {
        MeshPtr m = c.make();
        MeshCut cut = cutMesh(*m, c.point, c.normal);
        // Both pieces are dereferenced below, so a cut that did not happen has to end the test.
        ASSERT_TRUE(cut.cut()) << c.name;
        Vec3 n = c.normal.normalized();
        // The sign flips the distance for the lower piece, so that one comparison serves both: no
        // vertex may lie more than 1e-4 past the plane.
        for (const auto& [piece, sign] : {std::pair{cut.above, 1.0f}, std::pair{cut.below, -1.0f}}) {
            EXPECT_EQ(closedness(*piece), "") << c.name << (sign > 0 ? " above" : " below");
            expectSaneAttributes(*piece, c.name, false);  // cut faces are mapped by size
            for (const Vec3& p : piece->vertices()) EXPECT_GE(sign * Vec3::dot(n, p - c.point), -1e-4f) << c.name;
        }
        float whole = meshVolume(*m), a = meshVolume(*cut.above), b = meshVolume(*cut.below);
        EXPECT_GT(a, 0) << c.name;
        EXPECT_GT(b, 0) << c.name;
        // Holds only if both pieces are capped along the same section. The tolerance is relative,
        // as the shapes differ in size.
        EXPECT_NEAR(a + b, whole, whole * 1e-4f) << c.name;
    }
}

TEST(MeshCutting, APlaneAlongAConcaveStepStillSplitsTheVolume) {
    // The step's face lies in the plane: the upper piece keeps it as a thin doubled sheet.
    MeshPtr l = meshes::extrude(lShape(), 1.0f);
    MeshCut cut = cutMesh(*l, {0, 1, 0}, {0, 1, 0});
    ASSERT_TRUE(cut.cut());
    // Below y = 1 lies a bar of 2 by 1 by 1, above it a block of 1 by 1 by 1. Only the lower piece
    // is tested for closedness, as the doubled sheet on the upper one can use an edge more than
    // once.
    EXPECT_NEAR(meshVolume(*cut.below), 2.0f, 1e-4f);
    EXPECT_NEAR(meshVolume(*cut.above), 1.0f, 1e-4f);
    EXPECT_EQ(closedness(*cut.below), "");
}

TEST(MeshCutting, CapsFaceAwayFromTheirPieceAndCarryTheCapColour) {
    MeshPtr ball = meshes::sphere(0.5f, 24, 12);
    CutOptions o;
    // A colour the ball itself does not use, so cap vertices can be picked out of the pieces by
    // it.
    o.capColor = Color::hex(0xF08080);
    MeshCut cut = cutMesh(*ball, {0, 0.1f, 0}, {0, 1, 0}, o);
    ASSERT_TRUE(cut.cut());
    // The upper piece's cap looks down and the lower one's looks up, out of the solid in both
    // cases.
    for (const auto& [piece, outward] : {std::pair{cut.above, -1.0f}, std::pair{cut.below, 1.0f}}) {
        // Colours are read by vertex index below, so there must be one for each vertex even though
        // the ball was given none here.
        ASSERT_EQ(piece->colors().size(), piece->vertices().size());
        int capVertices = 0;
        for (size_t i = 0; i < piece->vertices().size(); ++i) {
            bool cap = piece->colors()[i] == Color::hex(0xF08080);
            if (!cap) continue;
            ++capVertices;
            EXPECT_NEAR(piece->normals()[i].y, outward, 1e-6f);
            EXPECT_NEAR(piece->vertices()[i].y, 0.1f, 1e-5f);
        }
        // The ball has 24 segments around, and a level cut crosses at least one edge of each.
        EXPECT_GE(capVertices, 24);
        EXPECT_EQ(wrongWindings(*piece), 0);
    }
}

TEST(MeshCutting, APlaneThatMissesOrOnlyTouchesGivesOnePiece) {
    MeshPtr cube = meshes::cube();
    // above tells which side receives the whole mesh. Touching counts as a miss: the top face lies
    // in the plane y = 0.5 and x + y + z = 1.5 meets only one corner, so the cube stays below. A
    // plane that makes no sense hands it to above.
    struct Miss {
        const char* name;
        Vec3 point, normal;
        bool above;
    } misses[] = {
        {"far above", {0, 5, 0}, {0, 1, 0}, false},
        {"far below", {0, -5, 0}, {0, 1, 0}, true},
        {"on the top face", {0, 0.5f, 0}, {0, 1, 0}, false},
        {"through one corner from outside", {0.5f, 0.5f, 0.5f}, {1, 1, 1}, false},
        {"zero normal", {0, 0, 0}, {0, 0, 0}, true},
        {"not a number", {std::nanf(""), 0, 0}, {0, 1, 0}, true},
    };
    for (const Miss& m : misses) {
        MeshCut cut = cutMesh(*cube, m.point, m.normal);
        EXPECT_FALSE(cut.cut()) << m.name;
        MeshPtr whole = m.above ? cut.above : cut.below;
        ASSERT_TRUE(whole) << m.name;
        EXPECT_EQ(whole->triangleCount(), cube->triangleCount()) << m.name;
    }
    Mesh broken;
    broken.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Index 7 is past the three vertices. The good triangle has one corner beyond x = 0.5, so it
    // splits into one triangle above and a four-sided rest of two triangles below, 3 in all.
    broken.setTriangles({0, 1, 7, 0, 1, 2});
    MeshCut cut = cutMesh(broken, {0.5f, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(cut.cut());  // the bad triangle is left out, the open sheet gets no cap
    EXPECT_EQ(cut.below->triangleCount() + cut.above->triangleCount(), 3);
}

TEST(MeshCutting, CrossingVerticesBlendTheirEdgesAttributes) {
    MeshPtr q = meshes::quad(2, 2);  // uv (0,0) at (-1,-1), (1,1) at (1,1)
    MeshCut cut = cutMesh(*q, {0.5f, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(cut.cut());
    for (size_t i = 0; i < cut.below->vertices().size(); ++i) {
        Vec3 p = cut.below->vertices()[i];
        // In this quad u is (x + 1) / 2, so new vertices on the cut at x = 0.5 must get u = 0.75.
        // The formula holds for old and new vertices alike, so there is no need to tell them
        // apart.
        EXPECT_NEAR(cut.below->uvs()[i].x, (p.x + 1) / 2, 1e-5f);
        EXPECT_NEAR(cut.below->uvs()[i].y, (p.y + 1) / 2, 1e-5f);
        EXPECT_NEAR(cut.below->normals()[i].z, -1, 1e-5f);
    }
}

// True when no point lies more than eps in front of any triangle's plane. Points and mesh must be
// in the same space. The first offender is reported and ends the search.
bool convex(const Mesh& m, const std::vector<Vec3>& points, float eps) {
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    for (size_t k = 0; k + 2 < t.size(); k += 3) {
        Vec3 face = Vec3::cross(v[t[k + 1]] - v[t[k]], v[t[k + 2]] - v[t[k]]);
        // The cross product's length is twice the area, so triangles smaller than 0.0005 are
        // passed over.
        if (face.length() < 1e-3f) continue;  // a cut's slivers have no trustworthy facing
        face = face.normalized();
        for (Vec3 p : points)
            if (Vec3::dot(face, p - v[t[k]]) > eps) {
                ADD_FAILURE() << "point " << Vec3::dot(face, p - v[t[k]]) << " in front of triangle " << k / 3
                              << " area " << Vec3::cross(v[t[k + 1]] - v[t[k]], v[t[k + 2]] - v[t[k]]).length();
                return false;
            }
    }
    return true;
}

TEST(MeshBreaking, GivesClosedConvexChunksThatAddUpAndRepeatWithTheSeed) {
    // Flat faces all round, so exactly convex (a rounded box's curved patches are not quite).
    MeshPtr box = meshes::extrude(outlines::roundedRect(1, 0.6f, 0.15f, 3), 0.8f);
    // Two generators with one seed, so that the second break starts from the same state and not
    // from where the first one left off.
    Random r1(42), r2(42);
    std::vector<MeshChunk> a = breakMesh(*box, 6, r1), b = breakMesh(*box, 6, r2);
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(b.size(), 6u);
    float sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const MeshChunk& c = a[i];
        sum += c.volume;
        EXPECT_EQ(closedness(*c.mesh), "") << i;
        EXPECT_NEAR(meshVolume(*c.mesh), c.volume, c.volume * 1e-3f) << i;
        // Centred on its own middle, and where it was in the whole.
        Vec3 centroid = meshCentroid(*c.mesh);
        // The chunk's vertices are relative to its own centre of mass, while center tells where to
        // put it in the whole.
        EXPECT_LT(centroid.length(), 1e-3f) << i;
        EXPECT_TRUE(box->bounds().contains(c.center)) << i;
        // Fewer than four points cannot enclose a volume.
        EXPECT_GE(c.hull.size(), 4u) << i;
        EXPECT_TRUE(convex(*c.mesh, c.hull, 1e-4f)) << i;
        // Exact repeat: the same seed must give the same chunks in the same order.
        EXPECT_TRUE(c.center == b[i].center) << i;
    }
    EXPECT_NEAR(sum, meshVolume(*box), meshVolume(*box) * 1e-3f);
    Random r3(43);
    // Guards against a break that ignores the generator, which would pass the repeat check above.
    EXPECT_FALSE(breakMesh(*box, 6, r3)[0].center == a[0].center);
}

TEST(MeshBreaking, OnePieceOrAnEmptyMeshIsLeftWhole) {
    Random r(1);
    MeshPtr cube = meshes::cube();
    std::vector<MeshChunk> one = breakMesh(*cube, 1, r);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].mesh->triangleCount(), cube->triangleCount());
    Mesh empty;
    std::vector<MeshChunk> none = breakMesh(empty, 5, r);
    // An empty mesh still gives one chunk, with no triangles, even when five were asked for, so
    // the result can be indexed at 0.
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].mesh->triangleCount(), 0);
}

}  // namespace
