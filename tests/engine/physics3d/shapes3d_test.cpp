// Collider shapes: capsule axes, meshes, scale and centre, and shapes that cannot be built.
#include <cmath>

#include "engine/core/log.h"
#include "tests/engine/physics3d/fixture3d.h"

namespace calmbox_test {
namespace {

class Shapes3D : public World3DTest {
protected:
    float distanceDownTo(Vec3 from) {
        RaycastHit h = physics().raycast(Ray(from, Vec3::down()));
        return h ? h.distance : -1;
    }
    float distanceAlong(Vec3 from, Vec3 dir) {
        RaycastHit h = physics().raycast(Ray(from, dir));
        return h ? h.distance : -1;
    }
};

TEST_F(Shapes3D, CapsuleLiesAlongItsDirection) {
    struct Case {
        int direction;
        Vec3 tipRayFrom, tipRayDir;
    };
    const Case cases[] = {{0, {5, 0, 0}, {-1, 0, 0}}, {1, {0, 5, 0}, {0, -1, 0}}, {2, {0, 0, 5}, {0, 0, -1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        World w;
        GameObject* o = w.createObject("Capsule");
        auto* cap = o->addComponent<CapsuleCollider>();
        cap->setRadius(0.5f);
        cap->setHeight(3);
        cap->setDirection(c.direction);
        RaycastHit h = w.system<Physics3D>().raycast(Ray(c.tipRayFrom, c.tipRayDir));
        ASSERT_TRUE(h);
        EXPECT_NEAR(h.distance, 5 - 1.5f, 2e-3f);  // the round end is half the height out
    }
}

TEST_F(Shapes3D, ScaleAndCentreMoveAndGrowShapes) {
    GameObject* o = object("Box", {0, 0, 0});
    o->transform().setLocalScale({2, 3, 1});
    auto* box = o->addComponent<BoxCollider>();
    EXPECT_NEAR(distanceDownTo({0, 5, 0}), 5 - 1.5f, 2e-3f);
    box->setCenter({0, 1, 0});  // scaled by the transform too
    EXPECT_NEAR(distanceDownTo({0, 5, 0}), 5 - 4.5f, 2e-3f);
    Bounds b = box->bounds();
    EXPECT_NEAR(b.center.y, 3, 2e-3f);
    EXPECT_NEAR(b.extents.x, 1, 2e-3f);

    GameObject* s = object("Sphere", {10, 0, 0});
    s->transform().setLocalScale({1, 4, 1});
    s->addComponent<SphereCollider>();
    EXPECT_NEAR(distanceAlong({15, 0, 0}, {-1, 0, 0}), 5 - 2, 2e-3f);  // radius times the largest scale
}

TEST_F(Shapes3D, ConvexMeshIsItsHullAndATriangleMeshIsOpen) {
    // A tetrahedron with a notch would be concave; a cup-like open mesh shows the difference.
    std::vector<Vec3> v{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 2, 0}};
    std::vector<int> t{0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0};  // the four sides, no floor
    GameObject* open = object("Open", {0, 0, 0});
    open->addComponent<MeshCollider>()->setMesh(v, t);
    GameObject* hull = object("Hull", {10, 0, 0});
    auto* hm = hull->addComponent<MeshCollider>();
    hm->setMesh(v, t);
    hm->setConvex(true);
    // Up from below: the open mesh has no floor to stop the ray until the sides.
    EXPECT_GT(distanceAlong({0, -5, 0}, Vec3::up()), 5.5f);
    EXPECT_NEAR(distanceAlong({10, -5, 0}, Vec3::up()), 5, 0.02f);
}

TEST_F(Shapes3D, MeshesThatCannotBeBuiltAreRefusedWithAWarning) {
    LogCounts before = logCounts();
    GameObject* bad = object("Bad", {0, 0, 0});
    bad->addComponent<MeshCollider>()->setMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 7});
    GameObject* thin = object("Thin", {5, 0, 0});
    thin->addComponent<BoxCollider>()->setSize({1, 0, 1});
    step(2);
    EXPECT_EQ(distanceDownTo({0, 5, 0.2f}), -1);
    EXPECT_EQ(distanceDownTo({5, 5, 0}), -1);
    EXPECT_GE(logCounts().warnings - before.warnings, 2);
    EXPECT_EQ(logCounts().errors, before.errors);
}

TEST_F(Shapes3D, DynamicBodyWithATriangleMeshUsesTheHull) {
    ground();
    GameObject* o = object("Rock", {0, 3, 0});
    o->addComponent<Rigidbody>();
    std::vector<Vec3> v{{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0}};
    o->addComponent<MeshCollider>()->setMesh(v, {0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0, 0, 1, 2, 0, 2, 3});
    step(100);
    EXPECT_NEAR(o->transform().position().y, 0, 0.05f);  // rests on its base, on the ground
}

}  // namespace
}  // namespace calmbox_test
