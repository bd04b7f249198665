// Collider shapes: polygons split into convex pieces, chains, edges, offsets, scale, mass.
#include <cmath>

#include "engine/physics2d/detail/polygon2d.h"
#include "tests/engine/physics2d/fixture2d.h"

namespace calmbox_test {
namespace {

class Shapes2D : public World2DTest {};

float totalArea(const std::vector<std::vector<Vec2>>& pieces) {
    float a = 0;
    // Signed area is positive for counter-clockwise pieces, so a piece wound the wrong way would
    // lower the sum instead of passing unnoticed.
    for (const auto& p : pieces) a += detail::signedArea(p);
    return a;
}

TEST(ConvexPieces, SplitsWhatBox2DCannotTake) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        float area;
        bool singlePiece;
    };
    std::vector<Vec2> dodecagon;
    // Corners every 30 degrees on a unit circle give twelve triangles of area sin(30°) / 2 = 0.25,
    // hence the expected 3. Twelve corners exceed the limit of 8 per piece, so this shape must be
    // split although it is convex.
    for (int i = 0; i < 12; ++i) dodecagon.push_back({std::cos(i * kPi / 6), std::sin(i * kPi / 6)});
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, true},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, true},
        {"square with a repeated point and a point on an edge",
         {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}},
         1,
         true},
        {"convex with twelve corners", dodecagon, 3, false},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, false},
        {"bow tie falls back to its hull", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 1, true},
        {"all on a line", {{0, 0}, {1, 0}, {2, 0}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bow tie crosses itself and has no usable inside; the hull of its four points is the
        // unit square, area 1. Points on a line enclose nothing, so an empty result passes with a
        // total of 0.
        auto pieces = detail::convexPieces(c.points, 8, 0.005f, 1e-5f);
        EXPECT_NEAR(totalArea(pieces), c.area, 1e-4f);
        // A false flag leaves the number of pieces open, so a different way of splitting still
        // passes as long as area, winding and corner limit hold.
        if (c.singlePiece) {
            EXPECT_EQ(pieces.size(), 1u);
        }
        for (const auto& p : pieces) {
            EXPECT_LE(p.size(), 8u);
            EXPECT_GT(detail::signedArea(p), 0);  // counter-clockwise
        }
    }
}

TEST_F(Shapes2D, ConcavePolygonLeavesItsNotchEmpty) {
    GameObject* o = object("L", {0, 0});
    auto* poly = o->addComponent<PolygonCollider2D>();
    // The missing square runs from (1, 1) to (2, 2). A hull of these points would cover part of
    // it, including the tested corner side, so the shape has to be made of several pieces.
    poly->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(poly->overlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(poly->overlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(poly->overlapPoint({1.5f, 1.5f}));
    Bounds b = poly->bounds();
    EXPECT_NEAR(b.center.x, 1, 1e-4f);
    EXPECT_NEAR(b.extents.y, 1, 0.011f);  // Box2D's polygon skin is part of the shape
}

TEST_F(Shapes2D, OffsetAndScaleMoveAndGrowTheShape) {
    GameObject* o = object("Circle", {0, 0});
    // Scale 2 on one axis makes the radius 0.5 * 2 = 1, and (0.9, 0.3) is about 0.95 from the
    // centre. The later offset of 1 becomes 2, so the circle spans x from 1 to 3. Back at scale 1
    // it spans 0.5 to 1.5, and 2.9 falls outside.
    o->transform().setLocalScale({2, 1, 1});
    auto* circle = o->addComponent<CircleCollider2D>();
    EXPECT_TRUE(circle->overlapPoint({0.9f, 0.3f}));  // radius 0.5 times the larger scale
    circle->setOffset({1, 0});
    EXPECT_TRUE(circle->overlapPoint({2.9f, 0}));  // the offset is scaled too
    EXPECT_FALSE(circle->overlapPoint({-0.5f, 0}));
    o->transform().setLocalScale({1, 1, 1});
    EXPECT_FALSE(circle->overlapPoint({2.9f, 0}));
}

TEST_F(Shapes2D, ClockwiseChainLoopKeepsBallsIn) {
    GameObject* box = object("Tray", {0, 0});
    auto* chain = box->addComponent<ChainCollider2D>();
    chain->setPoints({{-2, -2}, {-2, 2}, {2, 2}, {2, -2}});  // clockwise
    GameObject* b = ball("Ball", {0, 0}, 0.25f);
    auto* rb = b->getComponent<Rigidbody2D>();
    // At 15 units per second the ball covers 0.3 per step, more than its radius of 0.25, so a wall
    // that missed fast contacts or faced one way would let it out.
    rb->setVelocity({15, 4});
    step(200);
    Vec2 p = rb->position();
    EXPECT_LT(std::fabs(p.x), 2);
    EXPECT_GT(p.y, -2);
    // The bottom edge at -2 plus the radius of 0.25 gives the resting height.
    EXPECT_NEAR(p.y, -1.75f, 0.05f);  // resting on the bottom edge, inside
}

TEST_F(Shapes2D, EdgeColliderIsSolidFromBothSides) {
    GameObject* line = object("Line", {0, 0});
    line->addComponent<EdgeCollider2D>()->setPoints({{-3, 0}, {0, 0.5f}, {3, 0}});
    GameObject* above = ball("Above", {-1.5f, 3}, 0.25f);
    GameObject* below = ball("Below", {1.5f, -1}, 0.25f);
    below->getComponent<Rigidbody2D>()->setGravityScale(-1);  // falls upward into it
    // Height of the bent line at x: 0.5 at the middle, falling by 1/6 per unit to 0 at x = -3 and
    // x = 3.
    auto lineY = [](float x) { return 0.5f - std::fabs(x) / 6; };
    // While over the line, neither ball ever gets to the other side of it.
    for (int i = 0; i < 100; ++i) {
        step();
        Vec3 a = above->transform().position(), b = below->transform().position();
        // Past the ends there is no line to hold the ball, so it may cross that height freely
        // there.
        if (std::fabs(a.x) < 3) {
            EXPECT_GT(a.y, lineY(a.x)) << "step " << i;
        }
        if (std::fabs(b.x) < 3) {
            EXPECT_LT(b.y, lineY(b.x)) << "step " << i;
        }
    }
    // Upward gravity pushes the lower ball along the slope toward the peak at x = 0, so it must
    // still be caught beneath the peak's height of 0.5.
    EXPECT_LT(below->transform().position().y, 0.5f);
}

TEST_F(Shapes2D, MassIsSetNotComputedAndTriggersAddNone) {
    physics().setGravity({0, 0});
    GameObject* big = ball("Big", {0, 0}, 2);
    GameObject* small = ball("Small", {10, 0}, 0.1f);
    GameObject* sensor = object("Sensor", {0, 0}, small);
    auto* sc = sensor->addComponent<CircleCollider2D>();
    sc->setRadius(5);
    sc->setTrigger(true);
    // An impulse of 3 gives both bodies speed 3 despite radii of 2 and 0.1, which holds only if
    // their mass is 1 and does not grow with the shape.
    for (GameObject* o : {big, small}) o->getComponent<Rigidbody2D>()->addForce({3, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(big->getComponent<Rigidbody2D>()->velocity().x, 3, 1e-5f);
    EXPECT_NEAR(small->getComponent<Rigidbody2D>()->velocity().x, 3, 1e-5f);
    step();
    // The trigger is counted as attached, next to the ball's own circle, yet it must not shift the
    // centre of mass checked below.
    EXPECT_EQ(small->getComponent<Rigidbody2D>()->attachedColliderCount(), 2);
    EXPECT_NEAR(small->getComponent<Rigidbody2D>()->worldCenterOfMass().x, small->transform().position().x,
                1e-4f);
}

TEST_F(Shapes2D, FrictionDecidesHowFarABoxSlides) {
    struct Case {
        const char* name;
        float friction;
        bool stops;
    };
    const Case cases[] = {{"ice", 0, false}, {"rubber", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate world per case keeps the floor and box of the previous case out of this one.
        World w;
        GameObject* floor = w.createObject("Floor");
        floor->transform().setPosition({0, -0.5f, 0});
        auto* fc = floor->addComponent<BoxCollider2D>();
        fc->setSize({100, 1});
        fc->setMaterial(PhysicsMaterial2D{c.friction, 0});
        GameObject* box = w.createObject("Box");
        box->transform().setPosition({0, 0.5f, 0});
        auto* rb = box->addComponent<Rigidbody2D>();
        rb->setMaterial(PhysicsMaterial2D{c.friction, 0});  // the body's surface for its colliders
        box->addComponent<BoxCollider2D>();
        rb->setVelocity({4, 0});
        for (int i = 0; i < 100; ++i) w.frame(kStep);
        // 100 frames are 2 seconds. The ice box keeps its speed of 4 and slides about 8 units,
        // still on the floor, which reaches to x = 50.
        EXPECT_NEAR(rb->velocity().x, c.stops ? 0.0f : 4.0f, c.stops ? 1e-3f : 1e-2f);
    }
}

TEST_F(Shapes2D, ChildColliderFollowsItsLocalMoves) {
    physics().setGravity({0, 0});
    GameObject* body = object("Body", {0, 0});
    body->addComponent<Rigidbody2D>();
    GameObject* part = object("Part", {1, 0}, body);
    auto* box = part->addComponent<BoxCollider2D>();
    box->setSize({0.5f, 0.5f});
    // A collider without a body of its own attaches to the one on its parent, so moving the child
    // changes the shape's place within that body.
    EXPECT_EQ(box->attachedRigidbody(), body->getComponent<Rigidbody2D>());
    EXPECT_TRUE(box->overlapPoint({1, 0}));
    part->transform().setLocalPosition({0, 2, 0});
    EXPECT_TRUE(box->overlapPoint({0, 2}));
    EXPECT_FALSE(box->overlapPoint({1, 0}));
    // Without its body the collider stands alone where it is.
    body->getComponent<Rigidbody2D>()->setEnabled(false);
    // Turning the body off detaches the collider at once, without waiting for a frame, and the
    // shape stays where the child is.
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_TRUE(box->overlapPoint({0, 2}));
    step(5);
    EXPECT_NEAR(part->transform().position().y, 2, 1e-5f);
}

}  // namespace
}  // namespace calmbox_test
