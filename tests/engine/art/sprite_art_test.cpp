/*
 * Runs each sprite recipe through the same checks: framing, a faded border, a filled centre,
 * stretch borders and repeatability. A recipe returns an image with a body rectangle inside it,
 * and the margin around the body leaves room for the shadow.
 */
#include "engine/art/sprite_art.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

TEST(SpriteArtTest, RecipesAreFramedDeterministicAndSolidInside) {
    struct Case {
        const char* name;
        // Kept as a function so the recipe can run twice and both images be compared.
        std::function<SpriteArt()> make;
        // A bubble is see-through in the middle, so it needs only 10 where the others must be
        // opaque.
        int minCentreAlpha;
        bool stretches;
    };
    const Case cases[] = {
        {"tile", [] { return glossyTile(120, 80, palette::mint, 20); }, 255, true},
        {"panel", [] { return panel(200, 90, palette::surface, 16); }, 255, true},
        {"button", [] { return roundButton(64, palette::coral); }, 255, false},
        {"bubble", [] { return bubble(90); }, 10, false},
        {"wood disc", [] { return woodDisc(100, 4); }, 255, false},
        {"heart", [] { return heartIcon(48); }, 255, false},
        {"star", [] { return starIcon(48); }, 255, false},
    };
    for (const Case& c : cases) {
        SpriteArt a = c.make();
        const Image& img = a.image;
        // The left margin stands for all four sides, so the size checks below also require equal
        // margins.
        int margin = static_cast<int>(a.body.x);
        EXPECT_EQ(img.width(), static_cast<int>(a.body.width) + 2 * margin) << c.name;
        EXPECT_EQ(img.height(), static_cast<int>(a.body.height) + 2 * margin) << c.name;
        // The shadow fades out before the image edge, so sprites never show a cut.
        for (int x = 0; x < img.width(); ++x) {
            EXPECT_LE(img.get(x, 0).a, 2) << c.name;
            EXPECT_LE(img.get(x, img.height() - 1).a, 2) << c.name;
        }
        Vec2 centre = a.body.center();
        EXPECT_GE(img.get(static_cast<int>(centre.x), static_cast<int>(centre.y)).a, c.minCentreAlpha) << c.name;
        EXPECT_EQ(c.stretches, !a.border.empty()) << c.name;
        if (c.stretches) {
            // Strictly less, so at least one column is left between the borders to stretch.
            EXPECT_LT(a.border.left + a.border.right, img.width()) << c.name;
            EXPECT_LT(a.border.top + a.border.bottom, img.height()) << c.name;
        }
        EXPECT_EQ(c.make().image, img) << c.name << " is not deterministic";
    }
}

TEST(SpriteArtTest, WoodSeedsGiveDifferentDiscs) {
    EXPECT_NE(woodDisc(60, 1).image, woodDisc(60, 2).image);
}

}  // namespace
}  // namespace engine
