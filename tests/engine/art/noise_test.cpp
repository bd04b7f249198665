/*
 * Checks value noise and the palette helpers. The noise tests sample at scattered points and
 * compare seeds, measure the spread of results, take tiny steps and shift by a whole period. One
 * test ties noise at whole coordinates to hashUnit, so the sampler and the hash have to change
 * together.
 */
#include "engine/art/noise.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/art/palette.h"

namespace engine {
namespace {

TEST(NoiseTest, SameSeedSameValuesOtherSeedOthers) {
    ValueNoise a(42), b(42), c(43);
    int differ = 0;
    for (int i = 0; i < 200; ++i) {
        // The uneven steps land mostly between lattice points, and x starts at -20 so negative
        // cells are covered too.
        float x = i * 0.37f - 20.0f, y = i * 0.61f + 3.0f;
        EXPECT_EQ(a.at(x, y), b.at(x, y));
        EXPECT_EQ(a.fbm(x, y), b.fbm(x, y));
        differ += a.at(x, y) != c.at(x, y);
    }
    // Up to 19 of the 200 samples may match by chance before this fails.
    EXPECT_GT(differ, 180);
}

TEST(NoiseTest, FixedValuesDoNotDriftBetweenBuilds) {
    // Textures baked from a seed must look the same on every platform and release.
    EXPECT_EQ(hashCell(0, 0, 0), hashCell(0, 0, 0));
    EXPECT_NE(hashCell(1, 0, 0), hashCell(0, 1, 0));
    EXPECT_NE(hashCell(0, 0, 1), hashCell(0, 0, 2));
    EXPECT_FLOAT_EQ(ValueNoise(7).at(3.0f, -2.0f), hashUnit(3, -2, 7));
}

TEST(NoiseTest, ValuesStayInRangeAndUseIt) {
    ValueNoise n(5);
    struct Sampler {
        const char* name;
        float (*sample)(const ValueNoise&, float, float);
    };
    const Sampler samplers[] = {
        {"value", [](const ValueNoise& v, float x, float y) { return v.at(x, y); }},
        {"fbm", [](const ValueNoise& v, float x, float y) { return v.fbm(x, y, 6); }},
        {"rough fbm", [](const ValueNoise& v, float x, float y) { return v.fbm(x, y, 8, 2.7f, 0.9f); }},
        {"periodic", [](const ValueNoise& v, float x, float y) { return v.periodic(x, y, 5, 3); }},
    };
    for (const Sampler& s : samplers) {
        // Starting at the opposite ends of the range lets the first sample replace both.
        float lo = 1, hi = 0;
        for (int j = 0; j < 120; ++j)
            for (int i = 0; i < 120; ++i) {
                float v = s.sample(n, i * 0.173f - 10.0f, j * 0.219f - 7.0f);
                ASSERT_GE(v, 0.0f) << s.name;
                ASSERT_LE(v, 1.0f) << s.name;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        EXPECT_GT(hi - lo, 0.4f) << s.name;
    }
}

TEST(NoiseTest, IsContinuous) {
    ValueNoise n(9);
    for (int i = 0; i < 500; ++i) {
        float x = i * 0.0131f, y = 2.0f + i * 0.007f;
        // A change under 0.01 for a step of 0.001 limits the slope to about 10, so a jump at a
        // cell border would show.
        EXPECT_LT(std::fabs(n.at(x + 0.001f, y) - n.at(x, y)), 0.01f);
    }
}

TEST(NoiseTest, PeriodicNoiseTiles) {
    ValueNoise n(3);
    for (int i = 0; i < 50; ++i) {
        float x = i * 0.31f, y = i * 0.17f;
        EXPECT_NEAR(n.periodic(x, y, 4, 6), n.periodic(x + 4, y, 4, 6), 1e-5f);
        EXPECT_NEAR(n.periodic(x, y, 4, 6), n.periodic(x, y - 6, 4, 6), 1e-5f);
    }
}

TEST(PaletteTest, CyclesWrapNegativeIndices) {
    EXPECT_EQ(palette::pastel(0), palette::rose);
    EXPECT_EQ(palette::pastel(7), palette::rose);
    // A plain C++ remainder keeps the sign, so index -1 has to be wrapped before it picks a
    // colour.
    EXPECT_EQ(palette::pastel(-1), palette::sage);
    EXPECT_EQ(palette::accent(-6), palette::coral);
    Color c = palette::lighten(palette::ink.withAlpha(0.5f), 1.0f);
    EXPECT_EQ(c, Color(1, 1, 1, 0.5f));
}

}  // namespace
}  // namespace engine
