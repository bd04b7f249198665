#include "engine/art/glyph_atlas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

const Font& regular() {
    const Font* f = systemFont(FontWeight::Regular);
    if (!f) ADD_FAILURE() << "DejaVu Sans is required (fonts-dejavu-core)";
    return *f;
}

TEST(GlyphAtlasTest, BucketsAreExactWhenSmallAndNeverBelowTheRequest) {
    struct Case {
        float px;
        int bucket;
    };
    const Case cases[] = {{0, 1}, {-5, 1}, {11.0f, 11}, {11.2f, 12}, {24, 24}, {25, 26}, {47, 48}, {49, 52},
                          {100, 104}, {161, 176}, {300, 256}};
    for (const Case& c : cases) EXPECT_EQ(GlyphAtlas::bucketFor(c.px), c.bucket) << c.px;
    for (float px = 1; px <= 256; px += 0.7f) EXPECT_GE(GlyphAtlas::bucketFor(px), px - 1e-3f);
}

TEST(GlyphAtlasTest, QuadsMatchTheLayoutAndPointAtTheirGlyph) {
    const Font& f = regular();
    GlyphAtlas atlas(512);
    TextLayout l = layoutText(f, "Hi there", {.size = 20}, {0, 0});
    std::vector<GlyphQuad> q = atlas.quads(f, l, {10, 5});
    EXPECT_EQ(q.size(), 7u);  // the space draws nothing
    ASSERT_EQ(atlas.pageCount(), 1);
    size_t n = atlas.glyphCount();
    for (size_t i = 0; i < q.size(); ++i) {
        const GlyphQuad& g = q[i];
        EXPECT_GE(g.u0, 0); EXPECT_LE(g.u1, 1); EXPECT_LT(g.u0, g.u1);
        EXPECT_GE(g.v0, 0); EXPECT_LE(g.v1, 1); EXPECT_LT(g.v0, g.v1);
        // At bucket == size one layout unit is one atlas pixel.
        EXPECT_FLOAT_EQ(g.width, (g.u1 - g.u0) * 512);
        // The cell holds ink, bordered by clear padding.
        const Image& page = atlas.page(g.page);
        int x0 = static_cast<int>(std::lround(g.u0 * 512)), y0 = static_cast<int>(std::lround(g.v0 * 512));
        int x1 = static_cast<int>(std::lround(g.u1 * 512)), y1 = static_cast<int>(std::lround(g.v1 * 512));
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                ink += page.get(x, y).a > 0;
                bool border = x == x0 || y == y0 || x == x1 - 1 || y == y1 - 1;
                if (border) {
                    EXPECT_EQ(page.get(x, y).a, 0);
                }
                EXPECT_EQ(page.get(x, y).r, 255);  // white everywhere, so filtering never darkens
            }
        EXPECT_GT(ink, 4);
    }
    // The 'H' quad sits at its bitmap offset from the pen.
    GlyphBitmap h = f.rasterize(l.glyphs[0].glyph, 20);
    EXPECT_FLOAT_EQ(q[0].x, 10 + l.glyphs[0].x + h.offsetX - 1);
    EXPECT_FLOAT_EQ(q[0].y, 5 + l.glyphs[0].baseline + h.offsetY - 1);
    // Asking again reuses the cached glyphs.
    uint64_t rev = atlas.pageRevision(0);
    atlas.quads(f, l, {10, 5});
    EXPECT_EQ(atlas.glyphCount(), n);
    EXPECT_EQ(atlas.pageRevision(0), rev);
}

TEST(GlyphAtlasTest, SizesShareBucketsAndScaleTheirQuads) {
    const Font& f = regular();
    GlyphAtlas atlas;
    TextLayout small = layoutText(f, "o", {.size = 50}, {0, 0});
    TextLayout big = layoutText(f, "o", {.size = 100}, {0, 0});
    GlyphQuad a = atlas.quads(f, small)[0];
    // The same text shown on a screen twice as dense uses the bigger bitmap at the same size.
    GlyphQuad b = atlas.quads(f, small, {}, 2.0f)[0];
    GlyphQuad c = atlas.quads(f, big)[0];
    EXPECT_NEAR(a.width, b.width, 1.5f);
    EXPECT_NE(a.u1 - a.u0, b.u1 - b.u0);
    EXPECT_EQ(b.u0, c.u0);  // 50 units at 2 px each is the 100 px bucket
    EXPECT_NEAR(c.width, 2 * b.width, 1e-3f);
}

// A copy of a page needs only the cells of the glyphs added since it was taken.
TEST(GlyphAtlasTest, PendingChangesAreTheNewGlyphsCellsUntilTaken) {
    const Font& f = regular();
    GlyphAtlas atlas(512);
    struct Round {
        const char* text;  // glyphs asked for, at 40 px
        bool take;         // the copy is brought up to date afterwards
    };
    // Rounds not taken add up; a known glyph adds nothing, nor does a space (it has no cell).
    const Round rounds[] = {{"C", false}, {"Ca", false}, {"Cab", true}, {"a b", true}, {"xy", true}, {"yx", true}};
    PixelRect expected;
    for (const Round& r : rounds) {
        TextLayout l = layoutText(f, r.text, {.size = 40}, {0, 0});
        for (const PlacedGlyph& g : l.glyphs) {
            size_t known = atlas.glyphCount();
            const AtlasGlyph& cell = atlas.glyph(f, g.glyph, 40);
            if (atlas.glyphCount() > known && cell.page >= 0) expected = expected.united({cell.x, cell.y, cell.w, cell.h});
        }
        ASSERT_EQ(atlas.pageCount(), 1);
        EXPECT_EQ(atlas.pendingChanges(0), expected) << r.text;
        if (r.take) {
            EXPECT_EQ(atlas.takeChanges(0), expected) << r.text;
            EXPECT_TRUE(atlas.pendingChanges(0).empty()) << r.text;
            expected = {};
        }
    }
}

TEST(GlyphAtlasTest, FullPagesStartNewOnesAndClearForgets) {
    const Font& f = regular();
    GlyphAtlas atlas(512);
    std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    TextLayout l = layoutText(f, alphabet, {.size = 120, .wrap = false}, {0, 0});
    std::vector<GlyphQuad> q = atlas.quads(f, l);
    EXPECT_EQ(q.size(), alphabet.size());
    EXPECT_GT(atlas.pageCount(), 1);
    for (const GlyphQuad& g : q) {
        EXPECT_GE(g.page, 0);
        EXPECT_LT(g.page, atlas.pageCount());
        EXPECT_GT(atlas.pageRevision(g.page), 0u);
    }
    atlas.clear();
    EXPECT_EQ(atlas.pageCount(), 0);
    EXPECT_EQ(atlas.glyphCount(), 0u);
}

}  // namespace
}  // namespace engine
