/*
 * Checks how an image with fixed borders is cut into nine patches, each pairing a source rectangle
 * with a target one. Patches run row by row from the top left, so 0 and 8 are opposite corners and
 * 4 is the centre. Summed areas reveal gaps or overlaps that single rectangles would not.
 */
#include "engine/art/nine_slice.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

float areaOf(const std::array<SlicePatch, 9>& p, bool target) {
    float a = 0;
    for (const SlicePatch& s : p) a += target ? s.target.width * s.target.height : s.source.width * s.source.height;
    return a;
}

TEST(NineSliceTest, CornersKeepTheirSizeWhileTheMiddleStretches) {
    // The order is left, top, right, bottom.
    NineSlice b{10, 12, 14, 16};
    auto p = nineSlicePatches(b, 64, 48, {100, 200, 300, 150}, 2.0f);
    // Top-left corner: the image's top-left 10 x 12 pixels, drawn twice the size.
    EXPECT_EQ(p[0].source, Rect(0, 0, 10, 12));
    EXPECT_EQ(p[0].target, Rect(100, 200, 20, 24));
    // Bottom-right corner.
    EXPECT_EQ(p[8].source, Rect(50, 32, 14, 16));
    // The right border is 14 * 2 = 28 wide, so it starts at 100 + 300 - 28 = 372; likewise 200 +
    // 150 - 32 = 318.
    EXPECT_EQ(p[8].target, Rect(372, 318, 28, 32));
    // Centre stretches over the rest.
    EXPECT_EQ(p[4].source, Rect(10, 12, 40, 20));
    EXPECT_EQ(p[4].target, Rect(120, 224, 252, 94));
    EXPECT_FLOAT_EQ(areaOf(p, true), 300 * 150);
    EXPECT_FLOAT_EQ(areaOf(p, false), 64 * 48);
}

TEST(NineSliceTest, TooSmallDestinationShrinksBordersInProportion) {
    NineSlice b{30, 10, 10, 10};
    auto p = nineSlicePatches(b, 64, 64, {0, 0, 20, 100});
    // The borders want 30 + 10 = 40 but only 20 is there, so both are halved to 15 and 5 and the
    // middle gets nothing.
    EXPECT_FLOAT_EQ(p[0].target.width, 15);
    EXPECT_FLOAT_EQ(p[1].target.width, 0);
    EXPECT_FLOAT_EQ(p[2].target.width, 5);
    EXPECT_FLOAT_EQ(areaOf(p, true), 20 * 100);
}

TEST(NineSliceTest, BordersLargerThanTheImageAreClamped) {
    // Left and right together ask for 100 of the image's 64 pixels, which would make the middle
    // negative if they were not reduced.
    NineSlice b{50, 0, 50, 0};
    auto p = nineSlicePatches(b, 64, 8, {0, 0, 200, 8});
    for (const SlicePatch& s : p) {
        EXPECT_GE(s.source.width, 0);
        EXPECT_GE(s.target.width, 0);
    }
    EXPECT_FLOAT_EQ(areaOf(p, false), 64 * 8);
    EXPECT_FLOAT_EQ(areaOf(p, true), 200 * 8);
    EXPECT_TRUE(NineSlice{}.empty());
    Vec4 v = NineSlice{1, 2, 3, 4}.asLeftBottomRightTop();
    EXPECT_EQ(v.x, 1); EXPECT_EQ(v.y, 4); EXPECT_EQ(v.z, 3); EXPECT_EQ(v.w, 2);
}

}  // namespace
}  // namespace engine
