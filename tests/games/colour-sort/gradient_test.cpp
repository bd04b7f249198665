// The colours of a colour sort deal, and how far apart they look.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "games/colour-sort/gradient.h"

namespace {

using Game_40::Channels;

struct GradientCase {
    const char* name;
    Channels drawn;
    int falling;
};
void PrintTo(const GradientCase& c, std::ostream* os) { *os << c.name; }

class GradientDeals : public ::testing::TestWithParam<GradientCase> {};

// Only the strongest channel falls, by 2D/21 a swatch, from D to D/3 over eight swatches;
// the bar's two ends are the first and the last swatch.
TEST_P(GradientDeals, TheStrongestChannelFallsToAThirdInSevenEqualSteps) {
    const GradientCase& c = GetParam();
    ASSERT_EQ(Game_40::dominantChannel(c.drawn), c.falling);
    const Game_40::GradientDeal deal = Game_40::gradientFor(c.drawn, c.falling, 8);
    ASSERT_EQ(deal.swatches.size(), 8u);
    const float d = c.drawn[static_cast<size_t>(c.falling)];
    for (int i = 0; i < 8; ++i) {
        const engine::Color s = deal.swatches[static_cast<size_t>(i)];
        const float channels[3] = {s.r, s.g, s.b};
        for (int k = 0; k < 3; ++k) {
            const float expected = k == c.falling ? (d - 2.0f * d / 21.0f * static_cast<float>(i)) / 255.0f
                                                  : c.drawn[static_cast<size_t>(k)] / 255.0f;
            EXPECT_NEAR(channels[k], expected, 1e-5f) << "swatch " << i << " channel " << k;
        }
        EXPECT_EQ(s.a, 1.0f);
    }
    const engine::Color last = deal.swatches.back();
    EXPECT_NEAR((&last.r)[c.falling], d / 3.0f / 255.0f, 1e-5f);
    EXPECT_EQ(deal.first, deal.swatches.front());
    EXPECT_EQ(deal.last, deal.swatches.back());
}

INSTANTIATE_TEST_SUITE_P(Channels, GradientDeals,
                         ::testing::Values(GradientCase{"Red", {200, 50, 100}, 0}, GradientCase{"Green", {30, 180.5f, 179}, 1},
                                           GradientCase{"Blue", {0, 0, 255.5f}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tie has no strictly greatest channel; one of the tied channels falls instead, so the
// swatches get colours from the first deal on, and they all differ.
TEST(ColourSortTies, OneOfTheTiedChannelsFalls) {
    struct Tie {
        Channels drawn;
        std::vector<int> tied;
    } ties[] = {{{120, 120, 40}, {0, 1}}, {{10, 90, 90}, {1, 2}}, {{77, 5, 77}, {0, 2}}, {{64, 64, 64}, {0, 1, 2}}};
    for (const Tie& t : ties) {
        EXPECT_EQ(Game_40::dominantChannel(t.drawn), -1);
        EXPECT_EQ(Game_40::topChannels(t.drawn), t.tied);
        for (int pick = 0; pick < 6; ++pick) {
            const int falling = Game_40::fallingChannel(t.drawn, pick);
            EXPECT_EQ(falling, t.tied[static_cast<size_t>(pick) % t.tied.size()]);
            const Game_40::GradientDeal deal = Game_40::gradientFor(t.drawn, falling, 8);
            EXPECT_GT(Game_40::smallestNeighbourStep(deal.swatches), 0.5f);
        }
    }
    EXPECT_EQ(Game_40::fallingChannel({1, 2, 3}, 0), 2);
}

TEST(ColourSortDeltaE, MeasuresKnownDifferences) {
    using engine::Color;
    EXPECT_NEAR(Game_40::deltaE(Color::white(), Color::black()), 100.0f, 0.05f);
    EXPECT_EQ(Game_40::deltaE(Color::hex(0x3C8BDC), Color::hex(0x3C8BDC)), 0.0f);
    // Pure sRGB red in CIELAB is (53.24, 80.09, 67.20).
    EXPECT_NEAR(Game_40::deltaE(Color(1, 0, 0, 1), Color::black()), 117.33f, 0.1f);
    // A dark red gradient steps by less than one just-noticeable difference.
    const Game_40::GradientDeal dark = Game_40::gradientFor({20, 5, 5}, 0, 8);
    EXPECT_LT(Game_40::smallestNeighbourStep(dark.swatches), 3.0f);
}

}  // namespace
