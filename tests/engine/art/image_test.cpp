/*
 * Checks an RGBA image held in memory: pixel access, blending, cropping and PNG input and output.
 * Pixels are stored with straight alpha, meaning that colour is not scaled by alpha, and
 * premultiplied values appear only while blending or when asked for as bytes. Coordinates outside
 * the image are allowed throughout: reads give a clear pixel, writes do nothing and copies are
 * clipped or padded.
 */
#include "engine/art/image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace engine {
namespace {

TEST(ImageTest, OutOfRangeReadsAreClearAndWritesAreIgnored) {
    Image img(4, 3, Rgba8{1, 2, 3, 4});
    EXPECT_EQ(img.get(-1, 0), Rgba8{});
    EXPECT_EQ(img.get(4, 0), Rgba8{});
    EXPECT_EQ(img.get(0, 3), Rgba8{});
    img.set(4, 0, Rgba8{9, 9, 9, 9});
    img.set(0, -1, Rgba8{9, 9, 9, 9});
    img.blend(10, 10, Color::white());
    for (const Rgba8& p : img.pixels()) EXPECT_EQ(p, (Rgba8{1, 2, 3, 4}));
    EXPECT_TRUE(Image(0, 5).empty());
    EXPECT_TRUE(Image(-3, 5).empty());
}

TEST(ImageTest, BlendIsSourceOverOnPremultipliedValues) {
    struct Case {
        const char* name;
        Rgba8 dst;
        Color src;
        float coverage;
        Rgba8 expected;
    };
    // Half over half, traced: alpha is 0.5 + 0.5 * 0.5 = 0.75, or 192. Red gives 0.5 of that and
    // blue 0.25, and dividing by 0.75 to return to straight colour yields 170 and 85.
    const Case cases[] = {
        // A translucent colour over nothing keeps its own colour (no darkening toward black).
        {"over clear", {0, 0, 0, 0}, {1, 0, 0, 0.5f}, 1, {255, 0, 0, 128}},
        {"opaque replaces", {0, 0, 255, 255}, {0, 1, 0, 1}, 1, {0, 255, 0, 255}},
        {"half over opaque", {0, 0, 255, 255}, {1, 0, 0, 1}, 0.5f, {128, 0, 128, 255}},
        {"half over half", {0, 0, 255, 128}, {1, 0, 0, 0.5f}, 1, {170, 0, 85, 192}},
        {"zero coverage", {10, 20, 30, 40}, {1, 1, 1, 1}, 0, {10, 20, 30, 40}},
        {"coverage clamps", {0, 0, 0, 255}, {1, 1, 1, 1}, 3, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        Image img(1, 1, c.dst);
        img.blend(0, 0, c.src, c.coverage);
        Rgba8 got = img.get(0, 0);
        // One step of tolerance leaves room for rounding to bytes.
        EXPECT_NEAR(got.r, c.expected.r, 1) << c.name;
        EXPECT_NEAR(got.g, c.expected.g, 1) << c.name;
        EXPECT_NEAR(got.b, c.expected.b, 1) << c.name;
        EXPECT_NEAR(got.a, c.expected.a, 1) << c.name;
    }
}

TEST(ImageTest, BlendImageClipsAtEveryEdge) {
    Image dst(4, 4, Color::black());
    Image src(3, 3, Color(1, 1, 1, 1));
    dst.blendImage(src, -1, 2);
    // Only the overlap (x 0..1, y 2..3) changes.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.get(x, y).r, (x <= 1 && y >= 2) ? 255 : 0) << x << "," << y;
}

TEST(ImageTest, PremultipliedBytesScaleColourByAlpha) {
    Image img(2, 1);
    // Green becomes 128 * 128 / 255 = 64, while alpha itself is not scaled.
    img.set(0, 0, {255, 128, 0, 128});
    // With alpha 0 the colour is lost in the premultiplied bytes, although the image still holds
    // 200.
    img.set(1, 0, {200, 200, 200, 0});
    std::vector<uint8_t> b = img.premultipliedBytes();
    ASSERT_EQ(b.size(), 8u);
    EXPECT_EQ(b[0], 128);
    EXPECT_EQ(b[1], 64);
    EXPECT_EQ(b[2], 0);
    EXPECT_EQ(b[3], 128);
    EXPECT_EQ(b[4], 0);
    EXPECT_EQ(b[7], 0);
}

TEST(ImageTest, PngRoundTripKeepsEveryPixel) {
    Image img(7, 5);
    // The largest values are 180, 200 and 216, so none wraps around in a byte. Alpha is 0 along
    // the first row and column where the colour is not, so the round trip must keep the colour of
    // fully clear pixels too.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            img.set(x, y, {static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 50), 77, static_cast<uint8_t>(x * y * 9)});
    std::string path = ::testing::TempDir() + "art_round_trip.png";
    ASSERT_TRUE(img.savePng(path));
    std::optional<Image> back = Image::loadPng(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, img);
    std::remove(path.c_str());

    std::optional<Image> fromBytes = Image::decodePng(img.encodePng());
    ASSERT_TRUE(fromBytes.has_value());
    EXPECT_EQ(*fromBytes, img);
}

TEST(ImageTest, BadPngInputFailsCleanly) {
    EXPECT_FALSE(Image::decodePng({}).has_value());
    // Begins like a PNG signature but breaks off, so checking the first four bytes would not be
    // enough to reject it.
    EXPECT_FALSE(Image::decodePng({0x89, 'P', 'N', 'G', 1, 2, 3}).has_value());
    EXPECT_FALSE(Image::loadPng(::testing::TempDir() + "no_such_file.png").has_value());
    EXPECT_FALSE(Image().savePng(::testing::TempDir() + "empty.png"));
    EXPECT_FALSE(Image(2, 2).savePng("/nonexistent-dir/x.png"));
}

TEST(ImageTest, CroppedCopiesAndPadsWithClear) {
    Image img(3, 3, Color::white());
    // The 2 x 2 crop starts on the image's last pixel. Only its (0, 0) lies inside the source; its
    // (1, 1) would be source pixel (3, 3), so it stays clear.
    Image c = img.cropped(2, 2, 2, 2);
    EXPECT_EQ(c.get(0, 0).a, 255);
    EXPECT_EQ(c.get(1, 1).a, 0);
}

}  // namespace
}  // namespace engine
