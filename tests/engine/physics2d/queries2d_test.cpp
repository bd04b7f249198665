// Ray casts and overlap queries: nearest hits, layer masks, lengths and camera rays.
#include <cmath>

#include "tests/engine/physics2d/fixture2d.h"

namespace calmbox_test {
namespace {

class Queries2D : public World2DTest {
protected:
    // Three unit boxes on the x axis at 2 (layer 8), 4 (layer 9) and 6 (layer 8).
    void SetUp() override {
        // With unit widths the left faces lie at x = 1.5, 3.5 and 5.5, which the expected
        // distances below are measured to.
        wall("Near", {2, 0}, {1, 1})->layer = 8;
        wall("Middle", {4, 0}, {1, 1})->layer = 9;
        wall("Far", {6, 0}, {1, 1})->layer = 8;
    }
    // A miss converts to false and is named "none", so its game object is not touched.
    static std::string nameOf(const RaycastHit2D& h) { return h ? h.gameObject()->name : "none"; }
};

TEST_F(Queries2D, RayHitsTheNearestColliderOfAnAllowedLayerWithinItsLength) {
    struct Case {
        const char* name;
        Vec2 origin, direction;
        float distance;
        uint32_t mask;
        const char* expected;
        float expectedDistance;
    };
    const uint32_t all = Physics2D::kAllLayers;
    const Case cases[] = {
        {"all layers", {0, 0}, {1, 0}, Physics2D::kInfinity, all, "Near", 1.5f},
        {"unnormalised direction", {0, 0}, {7, 0}, Physics2D::kInfinity, all, "Near", 1.5f},
        {"near layer masked out", {0, 0}, {1, 0}, Physics2D::kInfinity, 1u << 9, "Middle", 3.5f},
        {"only layer 8 from between", {3, 0}, {1, 0}, Physics2D::kInfinity, 1u << 8, "Far", 2.5f},
        {"too short", {0, 0}, {1, 0}, 1.4f, all, "none", 0},
        {"just long enough", {0, 0}, {1, 0}, 1.6f, all, "Near", 1.5f},
        {"backwards", {3, 0}, {-1, 0}, Physics2D::kInfinity, all, "Near", 0.5f},
        {"empty mask", {0, 0}, {1, 0}, Physics2D::kInfinity, 0, "none", 0},
        {"passes above", {0, 0.6f}, {1, 0}, Physics2D::kInfinity, all, "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From x = 0 the near face is 1.5 away, so a length of 1.4 misses and 1.6 hits. From x = 3
        // the far box's face at 5.5 is 2.5 away, while going backwards the near box's right face
        // at 2.5 is 0.5 away. A ray at y = 0.6 clears the tops at 0.5.
        RaycastHit2D hit = physics().raycast(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(nameOf(hit), c.expected);
        if (hit) {
            EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
            // The normal points back against the ray: -1 when travelling right, 1 when travelling
            // left.
            EXPECT_NEAR(hit.normal.x, c.direction.x > 0 ? -1 : 1, 1e-4f);
            EXPECT_NEAR(hit.point.x, c.origin.x + c.expectedDistance * (c.direction.x > 0 ? 1 : -1), 1e-4f);
        }
    }
}

TEST_F(Queries2D, RaycastAllListsHitsNearestFirstOncePerCollider) {
    auto hits = physics().raycastAll({0, 0}, {1, 0});
    // An assertion that stops the test is needed here, since the lines below index three hits.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(nameOf(hits[0]), "Near");
    EXPECT_EQ(nameOf(hits[1]), "Middle");
    EXPECT_EQ(nameOf(hits[2]), "Far");
    // Length and mask both cut the list: Middle is on layer 9 and Far begins at 5.5, beyond the
    // length of 4, which leaves Near.
    EXPECT_EQ(physics().raycastAll({0, 0}, {1, 0}, 4, 1u << 8).size(), 1u);
}

TEST_F(Queries2D, RaysStartingInsideAColliderReportItAtZero) {
    RaycastHit2D hit = physics().raycast({2, 0}, {1, 0});
    EXPECT_EQ(nameOf(hit), "Near");
    EXPECT_FLOAT_EQ(hit.distance, 0);
    // A zero-length ray is a point test.
    EXPECT_EQ(nameOf(physics().raycast({4, 0.2f}, {0, 0}, 0)), "Middle");
    // Near contains the origin, so with this switch off it is passed over and the ray goes on to
    // Middle.
    physics().queriesStartInColliders = false;
    EXPECT_EQ(nameOf(physics().raycast({2, 0}, {1, 0})), "Middle");
}

TEST_F(Queries2D, TriggersAreHitUnlessTurnedOff) {
    // The zone spans x from 0.75 to 1.25, in front of Near's face at 1.5, so it is the first hit
    // as long as triggers count. It is tall enough to contain (1, 1), a point outside the three
    // boxes.
    GameObject* zone = wall("Zone", {1, 0}, {0.5f, 4});
    zone->getComponent<Collider2D>()->setTrigger(true);
    EXPECT_EQ(nameOf(physics().raycast({0, 0}, {1, 0})), "Zone");
    physics().queriesHitTriggers = false;
    EXPECT_EQ(nameOf(physics().raycast({0, 0}, {1, 0})), "Near");
    EXPECT_EQ(physics().overlapPoint({1, 1}), nullptr);
}

TEST_F(Queries2D, LongRaysMeasureDistanceExactly) {
    wall("Distant", {5000, 10}, {1, 1});
    RaycastHit2D hit = physics().raycast({0, 10}, {1, 0});
    ASSERT_EQ(nameOf(hit), "Distant");
    // Floats near 5000 are about 0.0005 apart, so this tolerance allows roughly two representable
    // steps. A distance rebuilt from a coarse fraction of a very long ray would miss it.
    EXPECT_NEAR(hit.distance, 4999.5f, 1e-3f);
}

TEST_F(Queries2D, CameraRayThroughAPointHitsTheColliderUnderIt) {
    // A "sprite" in front of another one further back, as an orthographic camera sees them.
    GameObject* front = wall("Front", {10, 10}, {2, 2});
    front->transform().setPosition({10, 10, 1});
    GameObject* back = wall("Back", {10.5f, 10}, {2, 2});
    back->transform().setPosition({10.5f, 10, 5});

    Ray straight({10.2f, 10.3f, -10}, {0, 0, 1});
    RaycastHit2D hit = physics().getRayIntersection(straight);
    EXPECT_EQ(nameOf(hit), "Front");
    // The distance runs along the 3D ray, from z = -10 to the object's plane at z = 1, which is
    // 11.
    EXPECT_NEAR(hit.distance, 11, 1e-4f);
    EXPECT_NEAR(hit.point.x, 10.2f, 1e-4f);
    EXPECT_EQ(physics().getRayIntersectionAll(straight).size(), 2u);
    EXPECT_EQ(nameOf(physics().getRayIntersection(straight, 100, 1u << 3)), "none");
    EXPECT_EQ(nameOf(physics().getRayIntersection(straight, 5)), "none");  // stops short of z = 1
    EXPECT_EQ(nameOf(physics().getRayIntersection(Ray({11.3f, 10, -10}, {0, 0, 1}))), "Back");
    EXPECT_EQ(nameOf(physics().getRayIntersection(Ray({20, 20, -10}, {0, 0, 1}))), "none");
    // A perspective ray from a camera off to the side.
    Ray slanted({0, 10, -9}, Vec3(10.2f, 10, 1) - Vec3(0, 10, -9));
    // The ray meets z = 1 at x = 10.2, inside Front. By z = 5 it has reached x = 14.28, well past
    // Back, so the crossing point has to be worked out at each object's own depth.
    EXPECT_EQ(nameOf(physics().getRayIntersection(slanted)), "Front");
}

TEST_F(Queries2D, OverlapsFindCollidersOfAllowedLayers) {
    EXPECT_EQ(physics().overlapPoint({2.4f, 0.4f})->gameObject()->name, "Near");
    EXPECT_EQ(physics().overlapPoint({2.6f, 0}), nullptr);
    EXPECT_EQ(physics().overlapPoint({2, 0}, 1u << 9), nullptr);
    // The circle's centre is 0.5 from both Near's right face and Middle's left face, so a radius
    // of 0.6 touches the two and 0.4 touches neither.
    EXPECT_EQ(physics().overlapCircleAll({3, 0}, 0.6f).size(), 2u);
    EXPECT_EQ(physics().overlapCircleAll({3, 0}, 0.4f).size(), 0u);
    EXPECT_EQ(physics().overlapCircle({3, 0}, 0.6f, 1u << 9)->gameObject()->name, "Middle");
    // Five units wide around x = 4 spans 1.5 to 6.5 and meets the three boxes. Turned by 90
    // degrees it spans 3.9 to 4.1, within Middle.
    EXPECT_EQ(physics().overlapBoxAll({4, 0}, {5, 0.2f}, 0).size(), 3u);
    EXPECT_EQ(physics().overlapBoxAll({4, 0}, {5, 0.2f}, 90).size(), 1u);  // turned upright
}

TEST_F(Queries2D, QueriesSeeTransformsMovedThisFrame) {
    GameObject* near = world.find("Near");
    // No frame runs between the move and the queries, so they have to pick up the new transform
    // themselves. Disabling the collider further down must show just as promptly.
    near->transform().setPosition({-3, 0, 0});
    EXPECT_EQ(physics().overlapPoint({-3, 0}), near->getComponent<Collider2D>());
    EXPECT_EQ(nameOf(physics().raycast({0, 0}, {1, 0})), "Middle");
    near->getComponent<Collider2D>()->setEnabled(false);
    EXPECT_EQ(physics().overlapPoint({-3, 0}), nullptr);
}

}  // namespace
}  // namespace calmbox_test
