/*
 * Checks painting by drawing into small images or masks and reading back pixels, alpha sums or
 * centres of mass. Gradients and patterns are also sampled directly as Paint objects at chosen
 * points. Colours pass through 8-bit channels once they are in an Image, so those checks allow a
 * step or so of rounding where blending is involved. The shapes sit at whole coordinates, which
 * makes the expected edge columns easy to work out by hand.
 */
#include "engine/art/paint.h"

#include <gtest/gtest.h>

#include "engine/art/blur.h"
#include "engine/art/patterns.h"

namespace engine {
namespace {

// Checks each channel with EXPECT, so one call reports all the channels that are off, labelled
// with what.
void expectColorNear(Color got, Color want, float tol, const char* what) {
    EXPECT_NEAR(got.r, want.r, tol) << what;
    EXPECT_NEAR(got.g, want.g, tol) << what;
    EXPECT_NEAR(got.b, want.b, tol) << what;
    EXPECT_NEAR(got.a, want.a, tol) << what;
}

TEST(GradientTest, HitsItsEndColoursAndClampsBeyond) {
    Color red{1, 0, 0, 1}, blue{0, 0, 1, 0.5f};
    // The axis is horizontal from x = 10 to 30, so the differing y values below must not affect
    // the colour.
    Paint lin = Paint::linear({10, 0}, {30, 0}, Gradient(red, blue));
    expectColorNear(lin.at({10, 5}), red, 1e-6f, "linear start");
    expectColorNear(lin.at({30, -5}), blue, 1e-6f, "linear end");
    expectColorNear(lin.at({0, 0}), red, 1e-6f, "before start");
    expectColorNear(lin.at({99, 0}), blue, 1e-6f, "past end");
    Paint rad = Paint::radial({5, 5}, 10, Gradient(red, blue));
    expectColorNear(rad.at({5, 5}), red, 1e-6f, "radial centre");
    expectColorNear(rad.at({5, 15}), blue, 1e-6f, "radial rim");
    expectColorNear(rad.at({5, 40}), blue, 1e-6f, "radial outside");
}

TEST(GradientTest, StopsAreSortedAndFadeToClearWithoutGrey) {
    // The stops are passed in the order 1, 0, 0.5, so lookups work only if the constructor sorts
    // them.
    Gradient g({{1.0f, Color::clear()}, {0.0f, Color(1, 1, 1, 1)}, {0.5f, Color(1, 0, 0, 1)}});
    expectColorNear(g.at(0), Color(1, 1, 1, 1), 1e-6f, "first stop");
    expectColorNear(g.at(0.5f), Color(1, 0, 0, 1), 1e-6f, "middle stop");
    // 0.75 is halfway between the red stop at 0.5 and the clear stop at 1, hence alpha 0.5.
    // Blending the raw channels would also halve r to 0.5.
    Color fading = g.at(0.75f);
    EXPECT_NEAR(fading.a, 0.5f, 1e-5f);
    // Red fading out stays red: clear's black does not leak in.
    EXPECT_NEAR(fading.r, 1.0f, 1e-5f);
    EXPECT_NEAR(fading.g, 0.0f, 1e-5f);
}

TEST(GradientTest, BackgroundRampsReachBothEnds) {
    Color top = palette::backgroundTop, bottom = palette::nightBottom;
    Image v(3, 50);
    verticalGradient(v, top, bottom, false);
    // Without dither the first and last rows must equal the end colours exactly, so the ramp spans
    // row 0 to row 49.
    EXPECT_EQ(v.get(1, 0), Rgba8::from(top));
    EXPECT_EQ(v.get(1, 49), Rgba8::from(bottom));
    Image h(40, 2);
    horizontalGradient(h, top, bottom, false);
    EXPECT_EQ(h.get(0, 1), Rgba8::from(top));
    EXPECT_EQ(h.get(39, 1), Rgba8::from(bottom));
    // Dither moves a pixel by at most one step.
    Image d(8, 64);
    verticalGradient(d, top, bottom, true);
    for (int x = 0; x < 8; ++x) {
        EXPECT_NEAR(d.get(x, 0).r, Rgba8::from(top).r, 1);
        EXPECT_NEAR(d.get(x, 63).b, Rgba8::from(bottom).b, 1);
    }
}

// Fills the half-open box from (x0, y0) up to but not including (x1, y1) with 0.8; the 9 by 8 box
// used below totals 57.6.
Mask blob(int w, int h, int x0, int y0, int x1, int y1) {
    Mask m(w, h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) m.set(x, y, 0.8f);
    return m;
}

TEST(BlurTest, PreservesTotalAlpha) {
    struct Case {
        const char* name;
        BlurEdge edge;
        bool touchesEdge;
    };
    const Case cases[] = {
        {"transparent, content inside", BlurEdge::Transparent, false},
        {"wrap, content on the border", BlurEdge::Wrap, true},
        {"clamp, content inside", BlurEdge::Clamp, false},
    };
    for (const Case& c : cases) {
        // The inner blob stays at least 10 pixels from each border, so the blur has no noticeable
        // alpha to lose there. The wrap blob touches the left, top and bottom borders, and its
        // total holds only if what leaves one side returns on the other.
        Mask m = c.touchesEdge ? blob(40, 30, 0, 0, 9, 30) : blob(40, 30, 15, 10, 24, 18);
        float before = m.total();
        // Each blur gets its own copy of m, so the box result does not build on the gaussian one.
        Mask g = m;
        gaussianBlur(g, 2.5f, c.edge);
        EXPECT_NEAR(g.total(), before, before * 1e-4f) << c.name << " gaussian";
        Mask b = m;
        boxBlur(b, 2, 3, c.edge);
        EXPECT_NEAR(b.total(), before, before * 1e-4f) << c.name << " box";
        // And it really spread.
        EXPECT_LT(g.get(c.touchesEdge ? 4 : 19, 14), 0.8f + 1e-6f);
        // Columns 10 and 25 are two past the last filled column of their blobs, 8 and 23, so alpha
        // there can only come from spreading.
        EXPECT_GT(g.get(c.touchesEdge ? 10 : 25, 14), 0.0f) << c.name;
    }
}

TEST(BlurTest, ClampKeepsAFlatFieldFlat) {
    Mask m(10, 10, 0.6f);
    gaussianBlur(m, 3.0f, BlurEdge::Clamp);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_NEAR(m.get(x, y), 0.6f, 1e-5f);
    // Transparent edges, by contrast, fade the border.
    Mask t(10, 10, 0.6f);
    // At a corner much of the kernel falls outside the mask and adds nothing, which pulls 0.6
    // below 0.5.
    gaussianBlur(t, 3.0f, BlurEdge::Transparent);
    EXPECT_LT(t.get(0, 0), 0.5f);
}

TEST(BlurTest, ImageBlurKeepsColourAtSoftEdges) {
    Image img(30, 30);
    fillShape(img, Shape::rect({10, 10, 10, 10}), Color(1, 0.2f, 0, 1));
    double before = 0;
    for (const Rgba8& p : img.pixels()) before += p.a;
    gaussianBlur(img, 2.0f);
    double after = 0;
    for (const Rgba8& p : img.pixels()) {
        after += p.a;
        // Premultiplied blurring: the colour never darkens toward the transparent black around it.
        if (p.a > 8) {
            EXPECT_NEAR(p.r, 255, 2);
            // Green 0.2 is 51 in 8 bits. Pixels with alpha of 8 or less are skipped because so few
            // levels cannot hold the colour precisely.
            EXPECT_NEAR(p.g, 51, 3);
        }
    }
    EXPECT_NEAR(after, before, before * 0.01);
    EXPECT_GT(img.get(8, 15).a, 0);
}

TEST(PaintTest, DropShadowIsOffsetBlurredAndTinted) {
    Image img(60, 60);
    ShadowStyle s;
    s.offset = {4, 8};
    s.blur = 3;
    s.color = Color(0, 0, 0.5f, 0.5f);
    Shape square = Shape::rect({20, 20, 16, 16});
    dropShadow(img, square, s);
    // Centre of mass sits at the shape's centre plus the offset.
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            double a = img.get(x, y).a;
            sum += a;
            // Weighting by pixel centres keeps the result in shape coordinates; leaving out the
            // 0.5 would shift it by more than the 0.1 tolerance.
            sx += a * (x + 0.5);
            sy += a * (y + 0.5);
        }
    EXPECT_NEAR(sx / sum, 28 + 4, 0.1);
    EXPECT_NEAR(sy / sum, 28 + 8, 0.1);
    EXPECT_NEAR(img.get(32, 36).a, 128, 2);  // fully inside the shadow: the colour's own alpha
    // 0.5 * 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(img.get(32, 36).b, 128);
    // This is row 50, six pixels below the shadow's unblurred lower edge at 20 + 16 + 8 = 44.
    EXPECT_GT(img.get(32, 24 + 8 + 16 + 2).a, 0);  // soft beyond the edge

    Image see(60, 60);
    s.knockout = true;
    dropShadow(see, square, s);
    EXPECT_EQ(see.get(24, 24).a, 0);  // nothing beneath the shape itself
    // Row 40 is below the square, which ends at 36, but within the shifted shadow, so the knockout
    // must leave it.
    EXPECT_GT(see.get(32, 40).a, 0);
}

TEST(PaintTest, StrokeAlignment) {
    Shape sq = Shape::rect({20, 20, 20, 20});
    struct Case {
        StrokeAlign align;
        int solidX;  // a column fully covered by a 4 px stroke on the left edge
        int clearX;  // a column it must not touch
    };
    // The left edge is at x = 20, so a 4 px stroke covers 20 to 24 inside, 18 to 22 centred and 16
    // to 20 outside.
    const Case cases[] = {{StrokeAlign::Inside, 21, 18}, {StrokeAlign::Center, 19, 23}, {StrokeAlign::Outside, 17, 21}};
    for (const Case& c : cases) {
        Image img(60, 60);
        strokeShape(img, sq, 4, Color::white(), c.align);
        EXPECT_EQ(img.get(c.solidX, 30).a, 255) << static_cast<int>(c.align);
        EXPECT_EQ(img.get(c.clearX, 30).a, 0) << static_cast<int>(c.align);
        // The middle of the square stays empty for each alignment, since a stroke must not fill.
        EXPECT_EQ(img.get(30, 30).a, 0);
    }
}

TEST(PaintTest, OpacitySoftnessAndPaintedRegion) {
    Image img(40, 40);
    fillShape(img, Shape::circle({20, 20}, 10), Color(0, 1, 0, 1), 0.5f);
    EXPECT_NEAR(img.get(20, 20).a, 128, 1);
    Image soft(40, 40);
    fillShape(soft, Shape::circle({20, 20}, 10), Color::white(), 1.0f, 6.0f);
    int partial = 0;
    // Walks from the centre to the right along one row, so the partial pixels counted belong to a
    // single edge, near x = 30.
    for (int x = 20; x < 40; ++x) partial += soft.get(x, 20).a > 0 && soft.get(x, 20).a < 255;
    EXPECT_GE(partial, 5);
    EXPECT_EQ(soft.get(20, 20).a, 255);
}

TEST(PaintTest, RimLightingFacesTheLight) {
    // Mid grey reads back as 128, which leaves room for both brightening and darkening to show.
    Image img(60, 60, Color(0.5f, 0.5f, 0.5f, 1));
    Shape disc = Shape::circle({30, 30}, 20);
    BevelStyle b;
    bevel(img, disc, b);
    // Light comes from above: the top rim brightens, the bottom rim darkens, the middle stays.
    EXPECT_GT(img.get(30, 12).r, 128);
    EXPECT_LT(img.get(30, 48).r, 128);
    EXPECT_NEAR(img.get(30, 30).r, 128, 1);

    Image gloss(60, 60, Color(0.5f, 0.5f, 0.5f, 1));
    glossHighlight(gloss, disc);
    EXPECT_GT(gloss.get(30, 16).r, 140);
    // The gloss must fade out before the lower part of the disc, and (5, 5) lies outside the disc
    // altogether.
    EXPECT_NEAR(gloss.get(30, 46).r, 128, 1);
    EXPECT_NEAR(gloss.get(5, 5).r, 128, 1);

    Image inner(60, 60, Color(1, 1, 1, 1));
    ShadowStyle s;
    s.offset = {0, 3};
    s.blur = 2;
    s.color = Color(0, 0, 0, 1);
    innerShadow(inner, disc, s);
    EXPECT_LT(inner.get(30, 12).r, 200);  // shaded just under the top rim
    EXPECT_GT(inner.get(30, 30).r, 250);
    EXPECT_EQ(inner.get(2, 2).r, 255);    // outside untouched
}

TEST(PatternTest, PaintsAreDeterministicAndStayBetweenTheirColours) {
    Color a = palette::woodLight, b = palette::woodDark;
    WoodStyle w;
    const Paint paints[] = {woodRings({50, 50}, w), woodGrain(w, 30), marble(a, b, 30, 4),
                            speckle(a, b, 8, 0.6f, 1.5f, 4), cloudy(a, b, 20, 4, 4)};
    // Only green is compared. The wood paints take their colours from the default WoodStyle, so
    // this range also relies on those greens lying between a and b.
    float lo = std::min(a.g, b.g) - 1e-4f, hi = std::max(a.g, b.g) + 1e-4f;
    for (const Paint& p : paints) {
        float minG = 1, maxG = 0;
        for (int y = 0; y < 100; y += 3)
            for (int x = 0; x < 100; x += 3) {
                Color c = p.at({x + 0.5f, y + 0.5f});
                EXPECT_GE(c.g, lo);
                EXPECT_LE(c.g, hi);
                minG = std::min(minG, c.g);
                maxG = std::max(maxG, c.g);
                // Asking twice for the same point must give an identical colour, so a paint cannot
                // depend on earlier calls.
                EXPECT_EQ(c, p.at({x + 0.5f, y + 0.5f}));
            }
        EXPECT_GT(maxG - minG, 0.05f) << "pattern shows no variation";
    }
    WoodStyle other = w;
    other.seed = 2;
    int differ = 0;
    // Samples 15 columns along one row; at least 6 must change with the seed.
    for (int x = 0; x < 100; x += 7) differ += woodGrain(w).at({x + 0.5f, 40}) != woodGrain(other).at({x + 0.5f, 40});
    EXPECT_GT(differ, 5);
}

}  // namespace
}  // namespace engine
