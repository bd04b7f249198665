// Ray casts and overlap queries: nearest hits, layer masks, lengths, and what a hit tells.
#include <cmath>

#include "tests/engine/physics3d/fixture3d.h"

namespace calmbox_test {
namespace {

// Rays, spheres and boxes are sent into a row of three cubes, and the colliders they find are
// compared by name, count and distance. The row is laid out before each test, and tests add their
// own objects beside or in front of it. The world is never stepped here, so a query has to take in
// new colliders, moved transforms and changed layers or switches by itself. Expected distances
// come from the cube faces, which lie 0.5 before and behind each centre.
class Queries3D : public World3DTest {
protected:
    // Three unit cubes along +z at 2 (layer 8), 4 (layer 9) and 6 (layer 8).
    void SetUp() override {
        block("Near", {0, 0, 2}, {1, 1, 1})->layer = 8;
        block("Middle", {0, 0, 4}, {1, 1, 1})->layer = 9;
        block("Far", {0, 0, 6}, {1, 1, 1})->layer = 8;
    }
    // A miss converts to false and has no object to name, so it is turned into a word the tests
    // can compare.
    static std::string nameOf(const RaycastHit& h) { return h ? h.gameObject()->name : "none"; }
};

// Near's front face is at z = 1.5, Middle's at 3.5 and Far's at 5.5. From z = 3 the ray on layer 8
// therefore meets Far after 2.5, passing Middle. The lengths 1.4 and 1.6 lie on either side of
// Near's face.
TEST_F(Queries3D, RayHitsTheNearestColliderOfAnAllowedLayerWithinItsLength) {
    struct Case {
        const char* name;
        Vec3 origin, direction;
        float distance;
        uint32_t mask;
        const char* expected;
        float expectedDistance;
    };
    const uint32_t all = Physics3D::kAllLayers;
    const float inf = Physics3D::kInfinity;
    const Case cases[] = {
        {"all layers", {0, 0, 0}, {0, 0, 1}, inf, all, "Near", 1.5f},
        {"unnormalised direction", {0, 0, 0}, {0, 0, 9}, inf, all, "Near", 1.5f},
        {"near layer masked out", {0, 0, 0}, {0, 0, 1}, inf, 1u << 9, "Middle", 3.5f},
        {"layer 8 from between", {0, 0, 3}, {0, 0, 1}, inf, 1u << 8, "Far", 2.5f},
        {"too short", {0, 0, 0}, {0, 0, 1}, 1.4f, all, "none", 0},
        {"just long enough", {0, 0, 0}, {0, 0, 1}, 1.6f, all, "Near", 1.5f},
        {"from far away", {0, 0, -500}, {0, 0, 1}, inf, all, "Near", 501.5f},
        {"down onto the top", {0, 10, 4}, {0, -1, 0}, inf, all, "Middle", 9.5f},
        {"passes beside", {0.6f, 0, 0}, {0, 0, 1}, inf, all, "none", 0},
        {"points away", {0, 0, 0}, {0, 0, -1}, inf, all, "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction is passed as written, so the case with length 9 shows that distances are
        // in world units and not in multiples of the direction.
        RaycastHit hit = physics().raycast(Ray(c.origin, c.direction), c.distance, c.mask);
        EXPECT_EQ(nameOf(hit), c.expected);
        // The fields below mean something only for a hit.
        if (!hit) continue;
        Vec3 d = c.direction.normalized();
        EXPECT_NEAR(hit.distance, c.expectedDistance, 2e-3f);
        EXPECT_TRUE(Vec3::distance(hit.point, c.origin + d * c.expectedDistance) < 2e-3f);
        EXPECT_NEAR(Vec3::dot(hit.normal, d), -1, 1e-3f);  // the face the ray came through
        EXPECT_FALSE(hit.rigidbody);
    }
}

// The last call combines both filters: within length 4 lie Near and Middle, the mask drops Middle,
// and Far is on the right layer but starts at 5.5, so one hit is left.
TEST_F(Queries3D, RaycastAllListsHitsNearestFirst) {
    auto hits = physics().raycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(nameOf(hits[0]), "Near");
    EXPECT_EQ(nameOf(hits[1]), "Middle");
    EXPECT_EQ(nameOf(hits[2]), "Far");
    EXPECT_EQ(physics().raycastAll(Ray({0, 0, 0}, {0, 0, 1}), 4, 1u << 8).size(), 1u);
}

// The direction is the full offset to the ball's centre, about 20.25 long, so the ray enters the
// sphere head on, one radius short of that. At the depth of the cubes the line is already more
// than 1.7 to the side and misses them.
TEST_F(Queries3D, CameraRayStraightIntoAColliderHitsIt) {
    // What a camera helper does: a ray from the eye through a screen point.
    GameObject* target = ball("Target", {3, 2, 10}, 1);
    target->getComponent<Rigidbody>()->setUseGravity(false);
    Vec3 eye{0, 1, -10};
    RaycastHit hit = physics().raycast(Ray(eye, target->transform().position() - eye));
    ASSERT_EQ(nameOf(hit), "Target");
    EXPECT_EQ(hit.rigidbody.get(), target->getComponent<Rigidbody>());
    EXPECT_EQ(hit.collider.get(), target->getComponent<Collider>());
    EXPECT_NEAR(hit.distance, Vec3::distance(eye, target->transform().position()) - 1, 1e-3f);
}

// A hit names the child whose collider was struck, but the Rigidbody of the parent. Right's face
// is at z = 1.5, so a ray from z = 5 travels 3.5. With layer 3 masked out the same ray goes
// through Right and reaches Left.
TEST_F(Queries3D, PartsOfABodyAreHitOneByOne) {
    GameObject* body = object("Body", {10, 0, 0});
    auto* rb = body->addComponent<Rigidbody>();
    rb->setKinematic(true);
    GameObject* left = object("Left", {10, 0, -1}, body);
    left->addComponent<BoxCollider>();
    GameObject* right = object("Right", {10, 0, 1}, body);
    right->addComponent<BoxCollider>();
    right->layer = 3;
    RaycastHit hit = physics().raycast(Ray({10, 0, 5}, {0, 0, -1}));
    EXPECT_EQ(nameOf(hit), "Right");
    EXPECT_EQ(hit.rigidbody.get(), rb);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    // Each part keeps its own layer for queries.
    EXPECT_EQ(nameOf(physics().raycast(Ray({10, 0, 5}, {0, 0, -1}), 100, ~(1u << 3))), "Left");
}

// The zone spans z 0.9 to 1.1, in front of Near. With triggers off, the ray passes on to Near. The
// sphere reaches only to z = 1.3, so the zone is all it could have found.
TEST_F(Queries3D, TriggersAreHitUnlessTurnedOff) {
    GameObject* zone = block("Zone", {0, 0, 1}, {4, 4, 0.2f});
    zone->getComponent<Collider>()->setTrigger(true);
    EXPECT_EQ(nameOf(physics().raycast(Ray({0, 0, 0}, {0, 0, 1}))), "Zone");
    physics().queriesHitTriggers = false;
    EXPECT_EQ(nameOf(physics().raycast(Ray({0, 0, 0}, {0, 0, 1}))), "Near");
    EXPECT_TRUE(physics().overlapSphere({0, 0, 1}, 0.3f).empty());
}

// The two triangles share the diagonal x = z. The point (3, -4) has x above z and lies in the
// first, (-3, 4) in the second, so the index follows the order of the index list.
TEST_F(Queries3D, TriangleMeshHitsTellTheTriangle) {
    GameObject* ramp = object("Ramp", {0, -5, 0});
    ramp->addComponent<MeshCollider>()->setMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                                {0, 2, 1, 0, 3, 2});
    RaycastHit a = physics().raycast(Ray({3, 0, -4}, {0, -1, 0}));
    RaycastHit b = physics().raycast(Ray({-3, 0, 4}, {0, -1, 0}));
    ASSERT_EQ(nameOf(a), "Ramp");
    ASSERT_EQ(nameOf(b), "Ramp");
    EXPECT_NEAR(a.distance, 5, 1e-3f);
    // Only the size is checked, so either side of the sheet may be reported as facing.
    EXPECT_NEAR(std::fabs(a.normal.y), 1, 1e-3f);
    EXPECT_EQ(a.triangleIndex, 0);
    EXPECT_EQ(b.triangleIndex, 1);
}

// A radius of 0.6 around z = 3 covers 2.4 to 3.6 and just reaches Near, which ends at 2.5, and
// Middle, which begins at 3.5. With 0.4 it fits into the gap between them.
TEST_F(Queries3D, OverlapSphereFindsCollidersOfAllowedLayers) {
    EXPECT_EQ(physics().overlapSphere({0, 0, 3}, 0.6f).size(), 2u);
    EXPECT_EQ(physics().overlapSphere({0, 0, 3}, 0.4f).size(), 0u);
    auto only = physics().overlapSphere({0, 0, 3}, 0.6f, 1u << 9);
    ASSERT_EQ(only.size(), 1u);
    EXPECT_EQ(only[0]->gameObject()->name, "Middle");
    EXPECT_EQ(physics().overlapSphere({0, 0, 4}, 10).size(), 3u);
}

// Sizes are half extents: 0.7 around z = 3 covers 2.3 to 3.7.
TEST_F(Queries3D, OverlapBoxFindsCollidersOfAllowedLayersInsideItsTurnedShape) {
    // Near spans z 1.5..2.5, Middle 3.5..4.5. A long thin box along z reaches both...
    EXPECT_EQ(physics().overlapBox({0, 0, 3}, {0.1f, 0.1f, 0.7f}).size(), 2u);
    // ...but turned a quarter about y it lies across the gap and touches neither.
    Quat across = Quat::euler(0, 90, 0);
    EXPECT_EQ(physics().overlapBox({0, 0, 3}, {0.1f, 0.1f, 0.7f}, across).size(), 0u);
    // Turned 45 degrees about z, a flat box's corner pokes up into a cube above it that
    // its axis-aligned footprint would miss.
    block("Above", {0, 1.1f, 8}, {1, 1, 1})->layer = 9;
    // Above begins at y = 0.6 and the upright box ends at 0.5. Turned by 45 degrees, its corner
    // rises to about 0.71 and touches.
    EXPECT_EQ(physics().overlapBox({0, 0, 8}, {0.5f, 0.5f, 0.5f}).size(), 0u);
    auto tilted = physics().overlapBox({0, 0, 8}, {0.5f, 0.5f, 0.5f}, Quat::euler(0, 0, 45));
    ASSERT_EQ(tilted.size(), 1u);
    EXPECT_EQ(tilted[0]->gameObject()->name, "Above");
    // The same touching pose, with a mask that leaves out Above's layer.
    EXPECT_EQ(physics().overlapBox({0, 0, 8}, {0.5f, 0.5f, 0.5f}, Quat::euler(0, 0, 45), 1u << 8).size(), 0u);
    // Layer masks and a box around everything.
    auto only = physics().overlapBox({0, 0, 4}, {0.5f, 0.5f, 2.5f}, Quat::identity(), 1u << 8);
    // The box spans z 1.5 to 6.5 and so meets Middle too, which the mask removes.
    ASSERT_EQ(only.size(), 2u);
    for (Collider* c : only) EXPECT_EQ(c->gameObject()->layer, 8);
    // Three cubes from the set-up plus Above.
    EXPECT_EQ(physics().overlapBox({0, 0, 5}, {5, 5, 5}).size(), 4u);
    // Nothing far away, and nonsense sizes find nothing without trouble.
    EXPECT_TRUE(physics().overlapBox({20, 0, 0}, {1, 1, 1}).empty());
    EXPECT_TRUE(physics().overlapBox({0, 0, 2}, {std::nanf(""), 1, 1}).empty());
    EXPECT_EQ(physics().overlapBox({0, 0, 2}, {0, 0, 0}).size(), 1u);  // a point inside Near
}

// The box covers z 0.8 to 1.2 and stays short of Near at 1.5, so the zone alone decides the count.
TEST_F(Queries3D, OverlapBoxSkipsTriggersWhenQueriesDo) {
    GameObject* zone = block("Zone", {0, 0, 1}, {4, 4, 0.2f});
    zone->getComponent<Collider>()->setTrigger(true);
    EXPECT_EQ(physics().overlapBox({0, 0, 1}, {0.2f, 0.2f, 0.2f}).size(), 1u);
    physics().queriesHitTriggers = false;
    EXPECT_TRUE(physics().overlapBox({0, 0, 1}, {0.2f, 0.2f, 0.2f}).empty());
}

// Near goes behind the origin with no step in between. The forward ray must no longer find it at
// its old place, and the backward ray must find it at the new one. Switching off its collider has
// to take effect just as soon.
TEST_F(Queries3D, QueriesSeeTransformsMovedThisFrame) {
    GameObject* near = world.find("Near");
    near->transform().setPosition({0, 0, -3});
    EXPECT_EQ(nameOf(physics().raycast(Ray({0, 0, 0}, {0, 0, 1}))), "Middle");
    EXPECT_EQ(nameOf(physics().raycast(Ray({0, 0, 0}, {0, 0, -1}))), "Near");
    near->getComponent<Collider>()->setEnabled(false);
    EXPECT_EQ(nameOf(physics().raycast(Ray({0, 0, 0}, {0, 0, -1}))), "none");
}

}  // namespace
}  // namespace calmbox_test
