/*
 * Compares what sprite, text and line renderers report as their bounds with sizes worked out by
 * hand and with the vertices they hand to the frame. The bounds tests set fields and read the
 * result directly, with no frame run. The geometry tests add a camera, run one frame and inspect
 * the batches and vertices of lastFrame(). In those the renderer is the only thing in view, so a
 * single batch is expected and its index count gives the number of quads.
 */
#include <gtest/gtest.h>

#include "engine/art/font.h"
#include "engine/art/text_layout.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "render_fixture.h"

using namespace engine;
using render_test::expectNear;
using render_test::RenderWorld;

namespace {

// The size in units is pixels divided by ppu. The pivot is a fraction of the picture, with (0, 0)
// at the bottom left.
SpritePtr sprite(int w, int h, float ppu, Vec2 pivot = {0.5f, 0.5f}) {
    auto t = std::make_shared<Texture>(Image(w, h, Color::white()));
    return Sprite::whole(t, ppu, pivot);
}

// One row of the bounds table. centre is relative to the object's position, and size matters only
// in the sliced mode, where it replaces the picture's natural size.
struct SpriteCase {
    const char* name;
    Vec2 pivot;
    bool flipX, flipY;
    SpriteDrawMode mode;
    Vec2 size;
    Vec3 scale;
    Vec3 centre, extents;
};

TEST(SpriteRenderer, BoundsAgreeWithPivotFlipModeAndScale) {
    // A 200 x 100 pixel sprite at 100 pixels per unit is 2 x 1 units.
    const SpriteCase cases[] = {
        {"centred", {0.5f, 0.5f}, false, false, SpriteDrawMode::Simple, {}, {1, 1, 1}, {0, 0, 0}, {1, 0.5f, 0}},
        {"bottom-left pivot", {0, 0}, false, false, SpriteDrawMode::Simple, {}, {1, 1, 1}, {1, 0.5f, 0}, {1, 0.5f, 0}},
        {"flipped about the pivot", {0, 0}, true, true, SpriteDrawMode::Simple, {}, {1, 1, 1}, {-1, -0.5f, 0},
         {1, 0.5f, 0}},
        {"scaled", {0.5f, 0.5f}, false, false, SpriteDrawMode::Simple, {}, {3, -2, 1}, {0, 0, 0}, {3, 1, 0}},
        {"sliced to a size", {0.5f, 0}, false, false, SpriteDrawMode::Sliced, {4, 3}, {1, 1, 1}, {0, 1.5f, 0},
         {2, 1.5f, 0}},
    };
    for (const SpriteCase& c : cases) {
        RenderWorld rw;
        GameObject* o = rw.world.createObject(c.name);
        // Away from the origin, so bounds that left out the position would fail.
        o->transform().setPosition({5, 6, 7});
        o->transform().setLocalScale(c.scale);
        auto* r = o->addComponent<SpriteRenderer>();
        r->sprite = sprite(200, 100, 100, c.pivot);
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        r->drawMode = c.mode;
        r->size = c.size;
        Bounds b = r->bounds();
        // With the pivot at the bottom left the 2 x 1 sprite is centred at (1, 0.5), and flipping
        // mirrors that to (-1, -0.5). Sliced to 4 x 3 with the pivot at the bottom edge, the
        // centre is 1.5 up.
        expectNear(b.center, Vec3{5, 6, 7} + c.centre, 1e-5f, c.name);
        // Extents stay positive under a negative scale: a half height of 0.5 scaled by -2 gives 1.
        expectNear(b.extents, c.extents, 1e-5f, c.name);
    }
}

// The triangles the sprite hands the frame cover exactly its bounds.
TEST(SpriteRenderer, GeometryCoversTheBoundsWithTheRightPicture) {
    RenderWorld rw;
    rw.camera({0, 0, -10});
    GameObject* o = rw.world.createObject("S");
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = sprite(64, 32, 32);
    // 8 pixels on each side at 32 pixels per unit. The borders keep that size while the middle
    // stretches from the natural 2 x 1 units to the 4 x 1 set below.
    r->sprite->border = {8, 8, 8, 8};
    r->drawMode = SpriteDrawMode::Sliced;
    r->size = {4, 1};
    r->flipX = true;
    rw.frame();
    const RenderFrame& f = rw.lastFrame();
    ASSERT_EQ(f.batches.size(), 1u);
    EXPECT_EQ(f.batches[0].indexCount, 9u * 6u);  // nine cells
    Bounds b = r->bounds();
    // Starts from a real vertex instead of zero, so the box does not take in the origin by
    // accident.
    Vec3 lo = f.vertices[0].position, hi = lo;
    for (const BatchVertex& v : f.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), 0};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), 0};
    }
    expectNear(lo, b.min(), 1e-5f);
    expectNear(hi, b.max(), 1e-5f);
    // Flipped: the leftmost vertices show the picture's right edge (u = 1), and the
    // unscaled border cells keep their 8 pixels = 0.25 units.
    for (const BatchVertex& v : f.vertices) {
        if (std::fabs(v.position.x - lo.x) < 1e-5f) {
            EXPECT_FLOAT_EQ(v.uv.x, 1.0f);
        }
        if (std::fabs(v.position.x - (lo.x + 0.25f)) < 1e-5f) {
            // The inner edge of the left border cell lies 8 pixels from the picture's right edge,
            // so u is (64 - 8) / 64.
            EXPECT_FLOAT_EQ(v.uv.x, 56.0f / 64.0f);
        }
    }
}

TEST(TextMesh, MeasuresLikeTheFontAndPlacesByAlignment) {
    const Font* font = systemFont();
    // The measurements below dereference the font, so the test cannot go on without one.
    ASSERT_NE(font, nullptr);
    RenderWorld rw;
    GameObject* o = rw.world.createObject("T");
    auto* t = o->addComponent<TextMesh>();
    t->text = "Calm waters";
    t->fontSize = 0.5f;
    float w = preferredWidth(*font, "Calm waters", 0.5f);
    EXPECT_FLOAT_EQ(t->preferredWidth(), w);
    // Before any alignment is set the block is centred on the object's origin in both directions.
    EXPECT_NEAR(t->localRect().center().x, 0, 1e-4f);
    EXPECT_NEAR(t->localRect().center().y, 0, 1e-4f);

    t->alignment = TextAlign::Left;
    t->anchor = TextVAlign::Upper;
    EXPECT_NEAR(t->localRect().x, 0, 0.05f);
    // The alignment names the side of the block that sits at the origin: Upper puts its top at y =
    // 0 so the text hangs below, and Lower does the reverse.
    EXPECT_NEAR(t->localRect().yMax(), 0, 1e-4f);
    t->alignment = TextAlign::Right;
    t->anchor = TextVAlign::Lower;
    EXPECT_NEAR(t->localRect().xMax(), 0, 0.05f);
    EXPECT_NEAR(t->localRect().y, 0, 1e-4f);

    // Twice the size, twice the width (metrics scale linearly).
    t->fontSize = 1.0f;
    EXPECT_NEAR(t->preferredWidth(), 2 * w, 1e-4f);

    // A narrow width wraps onto more lines, each inside the width.
    t->width = w * 0.6f;
    EXPECT_GE(t->layout().lines.size(), 2u);
    // Once wrapped, the preferred width has to fit the limit instead of being that of the unbroken
    // line.
    EXPECT_LE(t->preferredWidth(), t->width + 1e-4f);
    float oneLine = font->lineHeight(1.0f);
    EXPECT_GT(t->preferredHeight(), oneLine * 1.5f);

    o->transform().setPosition({1, 2, 0});
    o->transform().setLocalScale({2, 2, 2});
    Bounds b = t->bounds();
    // The object's scale of 2 applies on top of the font size, so the world height is twice the
    // preferred one.
    EXPECT_NEAR(b.size().y, t->preferredHeight() * 2, 1e-4f);
}

TEST(TextMesh, DrawsGlyphsInsideItsBounds) {
    RenderWorld rw;
    rw.camera({0, 0, -10});
    GameObject* o = rw.world.createObject("T");
    auto* t = o->addComponent<TextMesh>();
    t->text = "Hello";
    rw.frame();
    const RenderFrame& f = rw.lastFrame();
    ASSERT_EQ(f.batches.size(), 1u);
    // One quad of 6 indices for each of the five letters.
    EXPECT_EQ(f.batches[0].indexCount, 5u * 6u);
    Bounds b = t->bounds();
    // Glyph cells carry a pixel of padding, so allow a little slack around the block.
    float slack = 0.05f;
    for (const BatchVertex& v : f.vertices) {
        EXPECT_GE(v.position.x, b.min().x - slack);
        EXPECT_LE(v.position.x, b.max().x + slack);
        EXPECT_GE(v.position.y, b.min().y - slack);
        EXPECT_LE(v.position.y, b.max().y + slack);
    }
}

TEST(LineRenderer, BoundsAndStripFollowThePoints) {
    RenderWorld rw;
    rw.camera({0, 0, -10}, {}, true);
    GameObject* o = rw.world.createObject("L");
    o->transform().setPosition({10, 0, 0});
    auto* l = o->addComponent<LineRenderer>();
    // An L-shaped path with one right-angled corner, in world space until the flag below is
    // cleared.
    l->points = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    l->setWidth(0.2f);
    expectNear(l->bounds().center, {1, 1, 0}, 1e-5f);
    // The points span 2 x 2 units, so 1 each way from the centre, plus half the line width of 0.2.
    // Depth has only that 0.1.
    expectNear(l->bounds().extents, {1.1f, 1.1f, 0.1f}, 1e-5f);
    l->useWorldSpace = false;
    // In local space the object's x of 10 is added to the centre, 1 + 10 = 11. In world space
    // above it was ignored.
    expectNear(l->bounds().center, {11, 1, 0}, 1e-5f);

    l->useWorldSpace = true;
    o->transform().setPosition({});
    rw.frame();
    const RenderFrame& f = rw.lastFrame();
    ASSERT_EQ(f.batches.size(), 1u);
    EXPECT_EQ(f.batches[0].indexCount, 2u * 6u);
    // Two vertices for each of the three points: both segments share the pair at the corner, so no
    // gap opens there.
    ASSERT_EQ(f.vertices.size(), 6u);
    // The first pair straddles the start point by half the width, across the line.
    EXPECT_NEAR(std::fabs(f.vertices[0].position.y - f.vertices[1].position.y), 0.2f, 1e-5f);
    // The corner is mitred: its pair lies on the diagonal through (2, 0).
    Vec3 c0 = f.vertices[2].position, c1 = f.vertices[3].position;
    // With half a width of 0.1 the mitred corner's points are (2.1, -0.1) and (1.9, 0.1), and the
    // coordinates of each add up to 2.
    EXPECT_NEAR(c0.x + c0.y, 2.0f, 1e-4f);
    EXPECT_NEAR(c1.x + c1.y, 2.0f, 1e-4f);
}

}  // namespace
