/*
 * Checks shapes as signed distances: negative inside, zero on the edge and positive outside. The
 * table from cases() feeds the coverage, area and bounds tests, where each shape is painted in
 * opaque white on a 64 by 64 image and compared with its own distance function or a formula. The
 * remaining tests probe distances at single points. Pixels are judged at their centres, hence the
 * 0.5 added to x and y.
 */
#include "engine/art/shape.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/art/paint.h"

namespace engine {
namespace {

struct ShapeCase {
    const char* name;
    Shape shape;
    Vec2 inside;         // a point well inside
    float expectedArea;  // 0: not checked
};

// Shoelace area of a polygon.
float polygonArea(const std::vector<Vec2>& v) {
    float a = 0;
    // j trails i and starts at the last vertex, so the closing edge is included; an empty list
    // never enters the loop.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) a += v[j].x * v[i].y - v[i].x * v[j].y;
    // The sum is negative for one winding direction, so the sign is dropped.
    return std::fabs(a) * 0.5f;
}

// Works out a star's corners separately from Shape::star to get an expected area. Even points use
// the outer radius ro and odd ones ri, each pi / n further round, and the first points straight up
// because y grows downward.
std::vector<Vec2> starPoints(Vec2 c, float ro, float ri, int n) {
    std::vector<Vec2> v;
    for (int i = 0; i < n * 2; ++i) {
        float a = kPi * static_cast<float>(i) / static_cast<float>(n);
        float r = i % 2 == 0 ? ro : ri;
        v.push_back({c.x + std::sin(a) * r, c.y - std::cos(a) * r});
    }
    return v;
}

std::vector<ShapeCase> cases() {
    Vec2 c{32, 32};
    std::vector<Vec2> tri{{10, 50}, {54, 50}, {32, 12}};
    // Each shape must fit within the 64 by 64 image, or the painted area would fall short of the
    // formula. The rounded rect loses (4 - pi) * 10 * 10, about 86, at its corners. The capsule is
    // a 13 wide bar plus one full circle for its two ends. The ring's inside point is on its band,
    // as its centre is hollow.
    return {
        {"circle", Shape::circle(c, 20.3f), c, kPi * 20.3f * 20.3f},
        {"ellipse", Shape::ellipse(c, {25.0f, 12.5f}), c, kPi * 25.0f * 12.5f},
        {"rect", Shape::rect({8.25f, 10.5f, 40.0f, 30.0f}), c, 1200.0f},
        {"rounded rect", Shape::roundedRect({6, 12, 50, 36}, 10), c, 50 * 36 - (4 - kPi) * 100},
        {"capsule", Shape::capsule({14, 40}, {50, 22}, 6.5f), {32, 31}, 2 * 6.5f * std::sqrt(36.f * 36 + 18 * 18) + kPi * 6.5f * 6.5f},
        {"ring", Shape::ring(c, 20, 6), {52, 32}, 2 * kPi * 20 * 6},
        {"triangle", Shape::polygon(tri), {32, 40}, polygonArea(tri)},
        {"star", Shape::star(c, 26, 11, 5), c, polygonArea(starPoints(c, 26, 11, 5))},
        {"heart", Shape::heart(c, 44), {32, 30}, 0},
    };
}

// Coverage of every pixel, the way fillShape paints an opaque colour.
Image paintOpaque(const Shape& s) {
    Image img(64, 64);
    fillShape(img, s, Color::white());
    return img;
}

TEST(ShapeTest, EdgesAreAntiAliasedAndInteriorsExact) {
    for (const ShapeCase& c : cases()) {
        Image img = paintOpaque(c.shape);
        int partial = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                float d = c.shape.distance({x + 0.5f, y + 0.5f});
                uint8_t a = img.get(x, y).a;
                // The soft ramp is one pixel wide, so from half a pixel on either side of the edge
                // coverage must be exactly full or none.
                if (d <= -0.5f) {
                    EXPECT_EQ(a, 255) << c.name << " interior " << x << "," << y;
                }
                if (d >= 0.5f) {
                    EXPECT_EQ(a, 0) << c.name << " exterior " << x << "," << y;
                }
                if (a > 0 && a < 255) ++partial;
                // Colour stays white all the way to the edge.
                if (a > 0) {
                    EXPECT_EQ(img.get(x, y).r, 255) << c.name;
                }
            }
        EXPECT_GT(partial, 20) << c.name << " has no soft edge";
        EXPECT_EQ(img.get(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)).a, 255) << c.name;
    }
}

TEST(ShapeTest, CoverageAddsUpToTheShapesArea) {
    for (const ShapeCase& c : cases()) {
        // Skips the heart, which has no area formula here.
        if (c.expectedArea <= 0) continue;
        Image img = paintOpaque(c.shape);
        double total = 0;
        for (const Rgba8& p : img.pixels()) total += p.a / 255.0;
        EXPECT_NEAR(total, c.expectedArea, c.expectedArea * 0.01) << c.name;
    }
}

TEST(ShapeTest, BoundsHoldTheWholeShape) {
    for (const ShapeCase& c : cases()) {
        const Rect& b = c.shape.bounds();
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                Vec2 p{x + 0.5f, y + 0.5f};
                // Tested one way only: bounds may be larger than the shape but must not cut it.
                if (c.shape.distance(p) < 0) {
                    EXPECT_TRUE(p.x >= b.x && p.x <= b.xMax() && p.y >= b.y && p.y <= b.yMax()) << c.name;
                }
            }
    }
}

TEST(ShapeTest, HeartIsUprightSymmetricAndSized) {
    Shape h = Shape::heart({50, 50}, 60);
    for (float y = 20; y < 80; y += 3)
        for (float x = 0; x < 30; x += 3) EXPECT_NEAR(h.distance({50 - x, y}), h.distance({50 + x, y}), 1e-3f);
    // The point is at the bottom (y down) and the lobes at the top.
    EXPECT_LT(h.distance({50, 75}), 0.5f);
    // Together with the check above, this puts the tip between y = 75 and y = 78.
    EXPECT_GT(h.distance({50, 78}), 0.0f);
    EXPECT_LT(h.distance({35, 32}), 0.0f);
    EXPECT_LT(h.distance({50, 31}), 0.0f);
    EXPECT_GT(h.distance({50, 26}), 0.0f);  // the notch between the lobes
    // As wide as asked.
    EXPECT_NEAR(h.distance({20, 41}), 0.0f, 1.5f);
}

TEST(ShapeTest, CombinatorsAndTransforms) {
    Shape a = Shape::circle({20, 20}, 10);
    // The circles overlap between x = 20 and x = 30, so x = 12 is only in a, 25 is in both and 35
    // is only in b.
    Shape b = Shape::circle({30, 20}, 10);
    EXPECT_LT(a.unite(b).distance({35, 20}), 0);
    EXPECT_GT(a.intersect(b).distance({12, 20}), 0);
    EXPECT_LT(a.intersect(b).distance({25, 20}), 0);
    EXPECT_GT(a.subtract(b).distance({25, 20}), 0);
    EXPECT_LT(a.subtract(b).distance({12, 20}), 0);
    // Growing by 3 moves the edge to radius 13, which is x = 33.
    EXPECT_NEAR(a.offset(3).distance({33, 20}), 0, 1e-4f);
    // The outline is centred on the old edge, so a point on that edge is half the width deep, -2.
    EXPECT_NEAR(a.outline(4).distance({20, 30}), -2, 1e-4f);
    EXPECT_NEAR(a.translated({5, 0}).distance({25, 20}), -10, 1e-4f);
    // A tall rectangle turned a quarter turn lies flat.
    Shape bar = Shape::rect({18, 0, 4, 40}).rotated(90, {20, 20});
    EXPECT_LT(bar.distance({35, 20}), 0);
    EXPECT_GT(bar.distance({20, 35}), 0);
    // The bounds have to turn with the shape: the 4 by 40 bar now spans x 0 to 40.
    EXPECT_NEAR(bar.bounds().width, 40, 1e-3f);
    // Two points enclose no area.
    EXPECT_FALSE(Shape::polygon({{0, 0}, {1, 1}}).valid());
}

TEST(ShapeTest, CoverageRamp) {
    EXPECT_EQ(coverageAt(-0.5f), 1.0f);
    EXPECT_EQ(coverageAt(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(coverageAt(0.0f), 0.5f);
    // Softness widens the ramp symmetrically about the edge.
    EXPECT_GT(coverageAt(2.0f, 6.0f), 0.0f);
    // Distances of 2 and -2 lie within the ramp at softness 6, though the default ramp would
    // already give 0 and 1 there.
    EXPECT_LT(coverageAt(-2.0f, 6.0f), 1.0f);
    EXPECT_FLOAT_EQ(coverageAt(0.0f, 6.0f), 0.5f);
}

}  // namespace
}  // namespace engine
