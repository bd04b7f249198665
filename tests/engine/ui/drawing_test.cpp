/*
 * Checks what the UI hands to the renderer. Each test builds elements under a canvas, runs frame()
 * and reads the resulting items from the draw list, whose order is the drawing order. Sizes are
 * set in canvas units but items are in pixels from the bottom left; here two units make one pixel
 * and the canvas centre is at (270, 480). The text tests also follow glyphs into the atlas and its
 * texture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/draw_list_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "ui_fixture.h"

using namespace engine;
using uitest::expectRect;

namespace {

class DrawingTest : public uitest::UIFixture {
protected:
    // Bound while the fixture is being constructed, so the base class must already own a world
    // that can supply its systems.
    DrawList2D& list = world.system<DrawList2D>();
    Canvas* canvas = nullptr;

    void SetUp() override {
        uitest::UIFixture::SetUp();
        canvas = createCanvas(world, "Canvas");
    }
    // Takes the smallest upright box around the corners, so their order does not matter and
    // slanted pieces of a pie work too. It starts from the first corner because starting from zero
    // would stretch the box to the origin.
    static Rect boundsOf(const DrawItem2D& d) {
        float x0 = d.corners[0].x, y0 = d.corners[0].y, x1 = x0, y1 = y0;
        for (const Vec2& c : d.corners) {
            x0 = std::min(x0, c.x);
            y0 = std::min(y0, c.y);
            x1 = std::max(x1, c.x);
            y1 = std::max(y1, c.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The sprite covers its whole texture, so a UV is a pixel position divided by the size: a 10
    // pixel border on a 40 pixel sprite ends at 0.25.
    static SpritePtr sprite(int w, int h, Vec4 border = {}) {
        auto t = std::make_shared<Texture>(Image(w, h, Color::white()));
        SpritePtr s = Sprite::whole(t);
        s->border = border;
        s->name = "panel";
        return s;
    }
};

TEST_F(DrawingTest, GroupAlphaMultipliesAndHiddenThingsAreNotDrawn) {
    ImageView* img = createImage(world, "Panel", canvas->gameObject(), Color{1, 0, 0, 0.8f});
    rectOf(img)->sizeDelta = {200, 100};
    auto* group = canvas->gameObject()->addComponent<CanvasGroup>();
    group->alpha = 0.5f;
    frame();
    ASSERT_EQ(list.items().size(), 1u);
    // 0.8 from the image times 0.5 from the group. Red stays at 1, so alpha is not multiplied into
    // the colour.
    EXPECT_NEAR(list.items()[0].color.a, 0.4f, 1e-6f);
    EXPECT_EQ(list.items()[0].color.r, 1.0f);
    // 200 x 100 units become 100 x 50 pixels around the centre: 270 - 50 = 220 and 480 - 25 = 455.
    expectRect(boundsOf(list.items()[0]), {220, 455, 100, 50});
    EXPECT_FALSE(list.items()[0].clip.has_value());

    group->alpha = 0;
    frame();
    EXPECT_TRUE(list.items().empty());
    // Alpha goes back to 1 so that only the inactive object can explain the empty list.
    group->alpha = 1;
    img->gameObject()->setActive(false);
    frame();
    EXPECT_TRUE(list.items().empty());
}

TEST_F(DrawingTest, CanvasesDrawInSortingOrderParentsBeforeChildren) {
    Canvas* front = createCanvas(world, "Front", 3);
    // This image is created before the ones on the back canvas, so drawing in order of creation
    // would put blue first and fail.
    createImage(world, "FrontImage", front->gameObject(), Color{0, 0, 1, 1});
    ImageView* back = createImage(world, "Back", canvas->gameObject(), Color{1, 0, 0, 1});
    createImage(world, "BackChild", back->gameObject(), Color{0, 1, 0, 1});
    frame();
    ASSERT_EQ(list.items().size(), 3u);
    EXPECT_EQ(list.items()[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(list.items()[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(list.items()[2].color, (Color{0, 0, 1, 1}));
}

TEST_F(DrawingTest, MaskClipsChildrenAndCullsWhatLiesOutside) {
    RectTransform* view = createElement(world, "View", canvas->gameObject());
    view->sizeDelta = {400, 400};  // px 170..370 x 380..580 (bottom-left)
    auto* mask = view->gameObject()->addComponent<Mask>();
    view->gameObject()->addComponent<ImageView>()->color = Color{0, 0, 0, 1};
    ImageView* half = createImage(world, "Half", view->gameObject());
    half->rectTransform()->anchoredPosition = {200, 0};  // straddles the right edge
    ImageView* gone = createImage(world, "Gone", view->gameObject());
    // 600 units lift the centre 300 pixels to y = 780, well above the mask's top edge at 580, so
    // no item is expected for it.
    gone->rectTransform()->anchoredPosition = {0, 600};
    frame();
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_FALSE(list.items()[0].clip.has_value()) << "the mask's own graphic is not clipped by itself";
    ASSERT_TRUE(list.items()[1].clip.has_value());
    // The clip is the mask's full rectangle, not its overlap with the child; cutting the child at
    // x = 370 is left to the renderer.
    expectRect(*list.items()[1].clip, {170, 380, 200, 200});

    // Hiding the mask's own graphic removes one item; the child must still be drawn.
    mask->showMaskGraphic = false;
    frame();
    EXPECT_EQ(list.items().size(), 1u);
}

TEST_F(DrawingTest, SlicedKeepsItsBordersAndFilledShowsAPart) {
    ImageView* panel = createImage(world, "Panel", canvas->gameObject(), sprite(40, 40, {10, 10, 10, 10}));
    panel->type = ImageView::Type::Sliced;
    rectOf(panel)->sizeDelta = {400, 200};  // 200 x 100 px; borders 10 units = 5 px
    frame();
    // Three rows of three patches: index 4 is the centre and index 6 starts the bottom row. The
    // middle is 200 - 5 - 5 = 190 pixels wide, as only the patches between the borders stretch.
    ASSERT_EQ(list.items().size(), 9u);
    Rect bottomLeft = boundsOf(list.items()[6]);  // patches run top row first
    EXPECT_NEAR(bottomLeft.width, 5, 1e-4f);
    EXPECT_NEAR(bottomLeft.height, 5, 1e-4f);
    Rect middle = boundsOf(list.items()[4]);
    EXPECT_NEAR(middle.width, 190, 1e-4f);
    EXPECT_NEAR(list.items()[4].uv[0].x, 0.25f, 1e-6f);
    panel->fillCenter = false;
    frame();
    EXPECT_EQ(list.items().size(), 8u);

    panel->type = ImageView::Type::Filled;
    panel->fillMethod = ImageView::FillMethod::Horizontal;
    panel->fillAmount = 0.25f;
    frame();
    ASSERT_EQ(list.items().size(), 1u);
    // A quarter of 200 pixels is 50, measured from the left edge. The UV stops at 0.25 as well, so
    // the picture is cut off rather than squeezed.
    expectRect(boundsOf(list.items()[0]), {170, 430, 50, 100});
    EXPECT_NEAR(list.items()[0].uv[1].x, 0.25f, 1e-6f);

    panel->fillMethod = ImageView::FillMethod::Vertical;
    panel->fillOrigin = ImageView::kOriginTop;
    frame();
    // The amount is still 0.25, now of the height: 25 pixels hanging from the top edge at 530, so
    // y starts at 505.
    expectRect(boundsOf(list.items()[0]), {170, 505, 200, 25});

    // A quarter pie from the top, clockwise: the top-right quarter.
    panel->fillMethod = ImageView::FillMethod::Radial360;
    panel->fillOrigin = ImageView::kRadialTop;
    frame();
    ASSERT_FALSE(list.items().empty());
    // The pie may come as several pieces, so each is checked to lie right of and above the centre
    // (270, 480).
    for (const DrawItem2D& d : list.items()) {
        Rect b = boundsOf(d);
        EXPECT_GE(b.x, 270 - 1e-3f);
        EXPECT_GE(b.y, 480 - 1e-3f);
        EXPECT_LE(b.xMax(), 370 + 1e-3f);
    }
    panel->fillAmount = 0;
    frame();
    EXPECT_TRUE(list.items().empty());
}

TEST_F(DrawingTest, PreserveAspectFitsTheSpriteInside) {
    ImageView* icon = createImage(world, "Icon", canvas->gameObject(), sprite(50, 100));
    icon->preserveAspect = true;
    rectOf(icon)->sizeDelta = {400, 400};
    frame();
    ASSERT_EQ(list.items().size(), 1u);
    // The height limits the fit: 50 x 100 grows four times to 200 x 400 units, which is 100 x 200
    // pixels centred in the box.
    expectRect(boundsOf(list.items()[0]), {220, 380, 100, 200});
    icon->setNativeSize();
    EXPECT_EQ(rectOf(icon)->sizeDelta, (Vec2{50, 100}));
}

TEST_F(DrawingTest, TextDrawsGlyphsFromAnAtlasTextureThatFollowsIt) {
    TextView* title = createText(world, "Title", canvas->gameObject(), "Calm", 60);
    rectOf(title)->sizeDelta = {600, 100};
    frame();
    ASSERT_EQ(list.items().size(), 4u);
    TexturePtr page = list.items()[0].texture;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(&page->image(), &ui().glyphs().atlas().page(0)) << "the texture holds the atlas page, not a copy";
    uint64_t version = page->version();
    for (const DrawItem2D& d : list.items()) {
        EXPECT_EQ(d.texture, page);
        Rect b = boundsOf(d);
        // The box is 300 x 50 pixels around the centre, so its left edge is at 120 and its top at
        // 505; one pixel of slack is allowed.
        EXPECT_GE(b.x, 120 - 1);
        EXPECT_LE(b.yMax(), 505 + 1);
    }
    // New letters grow the atlas: the same texture, a new version, and only the new
    // letters' cells to send.
    title->text = "Calm box";
    frame();
    // Seven items for eight characters, since the space draws nothing.
    EXPECT_EQ(list.items().size(), 7u);
    EXPECT_GT(page->version(), version);
    EXPECT_EQ(page->image(), ui().glyphs().atlas().page(0));
    PixelRect sent = page->changedSince(version);
    EXPECT_FALSE(sent.empty());
    EXPECT_LT(sent.width * sent.height, page->width() * page->height() / 4);
    // The frame has already passed the atlas changes on to the texture, so none are left waiting.
    EXPECT_TRUE(ui().glyphs().atlas().pendingChanges(0).empty());
    // Text already in the atlas changes nothing.
    version = page->version();
    title->text = "box Calm";
    frame();
    EXPECT_EQ(page->version(), version);
    // Sizes answer from the font alone.
    EXPECT_GT(title->preferredWidth(), 100.0f);
    // An atlas cleared behind the cache's back starts new pages: the texture follows them.
    ui().glyphs().atlas().clear();
    title->text = "Tide";
    frame();
    ASSERT_EQ(list.items().size(), 4u);
    TexturePtr fresh = list.items()[0].texture;
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->image(), &ui().glyphs().atlas().page(0));
}

TEST_F(DrawingTest, BestFitShrinksLongTextIntoItsBox) {
    TextView* t = createText(world, "Long", canvas->gameObject(), "A sentence far too long for a small box", 80);
    rectOf(t)->sizeDelta = {300, 120};
    t->bestFit = true;
    t->minSize = 10;
    t->maxSize = 80;
    // Asked without running a frame, so the size must be worked out on demand from the current box
    // and text.
    float size = t->shownSize();
    EXPECT_LT(size, 80.0f);
    EXPECT_GE(size, 10.0f);
    // The layout is measured in canvas units, so it is compared with the 120 set above and not
    // with pixels.
    EXPECT_LE(t->layout().bounds.height, 120 + 1e-3f);
    // With ample room the size returns to maxSize, so the earlier shrinking must not stick.
    rectOf(t)->sizeDelta = {3000, 400};
    EXPECT_EQ(t->shownSize(), 80.0f);
}

}  // namespace
