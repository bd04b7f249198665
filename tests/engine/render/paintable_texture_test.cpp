// Painting and erasing on a texture: the running count of what is left to wipe, reset, and
// the changed region the renderer uploads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/render/paintable_texture.h"

using namespace engine;

namespace {

const Color kDirt = Color::hex(0x806040);
// Translucent on purpose: alpha 0.3 is about 77 of 255, well above the tolerance of 8, so these
// pixels still take part in the count.
const Color kClean = Color(0.8f, 0.9f, 1.0f, 0.3f);

// The count the painter keeps, done the slow way.
int countDiffering(const PaintableTexture& p, const Image& target, int tolerance) {
    // Must apply the same rule as the painter, pixel by pixel, or the comparison after each stroke
    // means nothing.
    int n = 0;
    const Image& img = p.texture()->image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            Rgba8 a = img.get(x, y), b = target.get(x, y);
            // Two pixels that are both almost transparent count as equal whatever their colours,
            // since neither would be seen.
            if (a.a <= tolerance && b.a <= tolerance) continue;
            // A pixel adds at most one, however many of its channels differ. The channel
            // differences are computed as int, so a negative one does not wrap around.
            n += std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance ||
                 std::abs(a.b - b.b) > tolerance || std::abs(a.a - b.a) > tolerance;
        }
    return n;
}

TEST(PaintableTexture, RunningCountMatchesARescanThroughPaintAndErase) {
    Image start(64, 48, kDirt), target(64, 48, kClean);
    for (int x = 0; x < 64; ++x) target.setColor(x, 0, kDirt);  // one row already matches
    PaintableTexture p(start, target);
    // Row 0 was given the dirt colour in the target as well, so 64 of the 64 * 48 pixels never
    // need wiping.
    EXPECT_EQ(p.startingDifferingPixels(), 64 * 47);
    EXPECT_FLOAT_EQ(p.remainingRatio(), 1.0f);

    PaintableTexture::Brush soft{6, 0.2f, 0.5f}, hard{5, 1, 1};
    // The strokes cover the awkward cases: the same soft stroke twice, erasing over painted
    // ground, a start outside the picture and a dab on the last pixel. The final radius of 100
    // reaches every corner from the centre, which is only 40 away.
    struct Step {
        bool erase;
        Vec2 from, to;
        PaintableTexture::Brush brush;
    } steps[] = {
        {false, {2, 3}, {60, 40}, soft},  {false, {2, 3}, {60, 40}, soft}, {false, {10, 40}, {50, 5}, hard},
        {true, {30, 20}, {34, 22}, soft}, {false, {-20, -20}, {5, 5}, hard}, {true, {63, 47}, {63, 47}, hard},
        {false, {32, 24}, {32, 24}, {100, 0.5f, 1}},
    };
    float last = 1.0f;
    for (const Step& s : steps) {
        if (s.erase)
            p.erase(s.from, s.to, s.brush);
        else
            p.paint(s.from, s.to, s.brush);
        EXPECT_EQ(p.differingPixels(), countDiffering(p, target, 8));
        // Painting may only lower the ratio, while erasing may raise it. That is why last is
        // updated after both kinds of step: the next paint is compared with the raised value.
        if (!s.erase) {
            EXPECT_LE(p.remainingRatio(), last);
        }
        last = p.remainingRatio();
    }
    // The last, wide brush wiped everything.
    EXPECT_EQ(p.remainingRatio(), 0.0f);
    // Stricter than the ratio above, which forgives a difference of up to 8 per channel.
    EXPECT_TRUE(p.texture()->image() == target);
}

TEST(PaintableTexture, HardBrushPaintsExactlyAndEraseBringsTheStartBack) {
    PaintableTexture p(Image(32, 32, kDirt), kClean);
    p.paint({16, 16}, {16, 16}, {4, 1, 1});
    const Image& img = p.texture()->image();
    EXPECT_EQ(img.get(16, 16), Rgba8::from(kClean));
    // Five pixels from the centre, so outside the radius of 4.
    EXPECT_EQ(img.get(16, 21), Rgba8::from(kDirt));
    EXPECT_NEAR(p.differingPixels(), 32 * 32 - 50, 2);  // about pi * 4^2 pixels wiped
    // The radius of 6 is wider than the painted 4, so each wiped pixel is restored. img refers to
    // the live picture and sees the result without being fetched again.
    p.erase({16, 16}, {16, 16}, {6, 1, 1});
    EXPECT_TRUE(img == Image(32, 32, kDirt));
    EXPECT_FLOAT_EQ(p.remainingRatio(), 1.0f);
}

TEST(PaintableTexture, ResetPutsTheStartBackWithoutANewTexture) {
    PaintableTexture p(Image(40, 30, kDirt), kClean);
    TexturePtr shown = p.texture();
    // Runs along the middle row with a radius of 20, more than the 15 pixels to the top or bottom
    // edge.
    p.paint({0, 15}, {40, 15}, {20, 1, 1});
    ASSERT_LT(p.remainingRatio(), 0.1f);
    uint64_t before = shown->version();
    p.reset();
    // Whoever holds the texture pointer must go on seeing the picture after a reset, so the object
    // has to be the same one.
    EXPECT_EQ(p.texture(), shown);
    EXPECT_TRUE(shown->image() == Image(40, 30, kDirt));
    EXPECT_FLOAT_EQ(p.remainingRatio(), 1.0f);
    EXPECT_EQ(shown->changedSince(before), (PixelRect{0, 0, 40, 30}));
}

TEST(PaintableTexture, ChangedRegionIsWhatTheBrushTouched) {
    PaintableTexture p(Image(200, 100, kDirt), kClean);
    const TexturePtr& t = p.texture();
    uint64_t v0 = t->version();
    p.paint({100, 50}, {120, 50}, {10, 1, 1});
    PixelRect r = t->changedSince(v0);
    // The stroke runs from x 100 to 120 with radius 10, so the region should span 90 to 130 and 40
    // to 60 in y. One pixel of slack allows for rounding at the rim.
    EXPECT_GE(r.x, 89);
    EXPECT_LE(r.x, 91);
    EXPECT_GE(r.xMax(), 129);
    EXPECT_LE(r.xMax(), 131);
    EXPECT_GE(r.y, 39);
    EXPECT_LE(r.yMax(), 61);
    uint64_t v1 = t->version();
    p.paint({10, 10}, {10, 10}, {3, 1, 1});
    // Centre 10 less radius 3 gives 7, and the region ends before 13, hence 6 pixels each way.
    EXPECT_EQ(t->changedSince(v1), (PixelRect{7, 7, 6, 6}));
    EXPECT_EQ(t->changedSince(v0), r.united({7, 7, 6, 6}));  // both strokes since v0
    EXPECT_TRUE(t->changedSince(t->version()).empty());

    // Strokes that touch nothing new change nothing, bad ones included.
    uint64_t v2 = t->version();
    float nan = std::nanf("");
    // Repeats the dab made above: its pixels already have the target colour, so the version must
    // not move.
    p.paint({10, 10}, {10, 10}, {3, 1, 1});
    p.paint({-500, -500}, {-400, -400}, {10, 1, 1});
    p.paint({nan, 3}, {5, 5}, {10, 1, 1});
    p.paint({5, 5}, {1e30f, -1e30f}, {10, 1, 1});
    EXPECT_EQ(t->version(), v2);
    p.paint({5, 5}, {5, 5}, {1e30f, 0.5f, 1});  // wipes everything
    EXPECT_EQ(t->changedSince(v2), (PixelRect{0, 0, 200, 100}));
    EXPECT_EQ(p.differingPixels(), 0);
    uint64_t v3 = t->version();
    p.paint({5, 5}, {6, 6}, {-1, 1, 1});
    p.paint({5, 5}, {6, 6}, {4, 1, 0});
    EXPECT_EQ(t->version(), v3);
}

TEST(Texture, ForgetsRegionsOlderThanItsHistory) {
    Texture t(Image(64, 64));
    uint64_t v0 = t.version();
    for (int i = 0; i < 20; ++i) t.markChanged({i, 0, 1, 1});
    EXPECT_EQ(t.changedSince(v0), (PixelRect{0, 0, 64, 64}));
    // Mark i covers the single pixel at x = i and moves the version by one, so the last two marks
    // are x = 18 and 19, joined into a region 2 wide.
    EXPECT_EQ(t.changedSince(t.version() - 2), (PixelRect{18, 0, 2, 1}));
    t.markChanged({60, 60, 50, 50});  // clipped to the picture
    EXPECT_EQ(t.changedSince(t.version() - 1), (PixelRect{60, 60, 4, 4}));
    // Swaps in a smaller picture through the reference. Regions recorded for the 64 x 64 picture
    // no longer fit it, so a question reaching back before the swap is answered with the whole new
    // picture.
    t.image() = Image(32, 32);
    uint64_t before = t.version();
    t.markChanged({0, 0, 1, 1});
    EXPECT_EQ(t.changedSince(before - 1), (PixelRect{0, 0, 32, 32}));  // resized since: all of it
}

TEST(PaintableTexture, MatchingStartAndMisfitTargetAreHarmless) {
    PaintableTexture same(Image(8, 8, kClean), kClean);
    // Nothing differs at the start, so the ratio has a total of zero to divide by and must still
    // come out as 0.
    EXPECT_EQ(same.remainingRatio(), 0.0f);
    // The counter is compared with its value beforehand, as earlier tests may have logged
    // warnings. Quiet mode does not stop the counting.
    int warnings = logCounts().warnings;
    setLogQuiet(true);
    PaintableTexture misfit(Image(8, 8, kDirt), Image(4, 4, kClean));
    setLogQuiet(false);
    EXPECT_EQ(logCounts().warnings, warnings + 1);
    EXPECT_EQ(misfit.startingDifferingPixels(), 64);  // the padding is transparent, the dirt is not
    misfit.paint({0, 0}, {8, 8}, {20, 1, 1});
    EXPECT_EQ(misfit.differingPixels(), 0);
}

TEST(PaintableTexture, PixelAtTurnsTextureCoordinatesIntoRows) {
    PaintableTexture p(Image(100, 50, kDirt), kClean);
    // v grows upwards while rows count downwards, so v = 1 is row 0 and v = 0 is 50. The result is
    // a position on the edge, not an index: the last row is 49.
    Vec2 top = p.pixelAt({0.25f, 1.0f}), bottom = p.pixelAt({1.0f, 0.0f});
    EXPECT_FLOAT_EQ(top.x, 25);
    EXPECT_FLOAT_EQ(top.y, 0);
    EXPECT_FLOAT_EQ(bottom.x, 100);
    EXPECT_FLOAT_EQ(bottom.y, 50);
}

}  // namespace
