/*
 * Checks where UI elements end up: plain anchored rectangles, canvases at several window sizes,
 * and children driven by grid, row and column layouts. The tests build a small hierarchy in a
 * world, set fields on it and compare the resulting rectangles with numbers worked out by hand.
 * Rectangles that depend only on anchors, offsets and scale are read at once, while those set by a
 * layout group or fitter are read after a frame has run. Canvas and screen rectangles have y
 * growing upwards; tap points and the grid's cell corners are measured downwards from the top. Two
 * of the tests also count layout passes, so they fail when a frame lays out too often as well as
 * when it places something wrongly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/dump.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "ui_fixture.h"

using namespace engine;
using uitest::expectRect;

namespace {

// The inherited SetUp gives a 540x960 screen, where a canvas has scale 0.5, so tests that set no
// size of their own have two canvas units to a pixel.
class RectLayoutTest : public uitest::UIFixture {};

// One child of the panel and the rectangle it should get. The anchors pick a point or span of the
// panel, anchoredPosition moves the pivot away from it, and sizeDelta is added to the anchored
// span. For the top-left case the anchor is (240, 1160), the pivot lands at (255, 1135), and a
// height of 60 below it gives y = 1075.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect want;  // canvas units, inside a 600x400 panel centred on the 1080x1920 canvas
};

// In the last case the anchors span the whole panel, so the size is 600 - 100 by 400 - 100. The
// pivot sits at the same fraction of the panel as of the child: x is 240 + 0.25 x 600 - 0.25 x 500
// = 265, and y is 760 + 0.75 x 400 - 0.75 x 300 = 835.
TEST_F(RectLayoutTest, AnchorsPivotAndOffsetsAtBothReferenceSizes) {
    // The panel spans x 240..840, y 760..1160 in canvas units at either size.
    const AnchorCase cases[] = {
        {"fixed at centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        {"pivot at its corner", {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, 10}, {100, 100}, {550, 970, 100, 100}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {15, -25}, {80, 60}, {255, 1075, 80, 60}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50}, {785, 765, 50, 50}},
        {"stretched across the top", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {-20, 100}, {250, 1050, 580, 100}},
        {"stretched with its pivot off-centre", {0, 0}, {1, 1}, {.25f, .75f}, {0, 0}, {-100, -100}, {265, 835, 500, 300}},
    };
    // Both widths divide exactly into 16:9 heights, 960 and 1920, so the canvas stays 1080x1920
    // units and only the scale differs.
    for (int size : {540, 1080}) {
        setScreen(size, size * 16 / 9);
        Canvas* canvas = createCanvas(world, "Canvas");
        RectTransform* panel = createElement(world, "Panel", canvas->gameObject());
        // Only the size is set: the panel relies on createElement giving centred anchors and
        // pivot, which puts its left edge at (1080 - 600) / 2 = 240.
        panel->sizeDelta = {600, 400};
        // Pixels per canvas unit, 0.5 or 1. The expected canvas rectangles stay the same at both
        // sizes and the screen ones are multiplied by this.
        float k = static_cast<float>(size) / 1080.0f;
        for (const AnchorCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at width " + std::to_string(size));
            RectTransform* r = createElement(world, c.name, panel->gameObject());
            r->anchorMin = c.anchorMin;
            r->anchorMax = c.anchorMax;
            r->pivot = c.pivot;
            r->anchoredPosition = c.anchoredPosition;
            r->sizeDelta = c.sizeDelta;
            expectRect(r->canvasRect(), c.want);
            expectRect(r->screenRect(), {c.want.x * k, c.want.y * k, c.want.width * k, c.want.height * k});
            // The local rectangle has its origin at the pivot, so its corner is minus the pivot's
            // share of the size: for a pivot of (0.25, 0.75) and a size of 500x300 it is (-125,
            // -225).
            Rect local = r->rect();
            EXPECT_NEAR(local.x, -c.pivot.x * c.want.width, 1e-3f);
            EXPECT_NEAR(local.y, -c.pivot.y * c.want.height, 1e-3f);
        }
        world.destroy(canvas->gameObject());
        // Destroyed objects go at the end of a frame, so one is run to clear this canvas before
        // the next size builds its own.
        frame();
    }
}

TEST_F(RectLayoutTest, OffsetsMoveOneCornerAndKeepTheOther) {
    Canvas* canvas = createCanvas(world, "Canvas");
    RectTransform* r = createElement(world, "R", canvas->gameObject());
    // An uneven pivot makes the test stricter: moving one corner changes both the size and the
    // pivot's position, by different shares in x and y.
    r->pivot = {0.3f, 0.8f};
    r->stretch({10, 20}, {-30, -40});
    expectRect(r->canvasRect(), {10, 20, 1080 - 40, 1920 - 60});
    // The right edge stays at 1050 and the top at 1880, so the size becomes 950x1680. A setter
    // that only moved the rectangle would keep the old 1040x1860.
    r->setOffsetMin({100, 200});
    expectRect(r->canvasRect(), {100, 200, 1080 - 130, 1920 - 240});
    // Now the lower-left corner has to hold at (100, 200) while the other one moves out to the
    // canvas's own corner.
    r->setOffsetMax({0, 0});
    expectRect(r->canvasRect(), {100, 200, 980, 1720});
    EXPECT_NEAR(r->offsetMin().x, 100, 1e-3f);
    EXPECT_NEAR(r->offsetMax().y, 0, 1e-3f);
}

TEST_F(RectLayoutTest, LocalScaleScalesAboutThePivotAndReachesChildren) {
    Canvas* canvas = createCanvas(world, "Canvas");
    RectTransform* r = createElement(world, "R", canvas->gameObject());
    r->place({0, 0}, {100, 100}, {200, 100}, Vec2{0, 0});
    // The pivot is the lower-left corner, so that corner holds at (100, 100) while the size
    // doubles. sizeDelta is still 200x100, which is why the child below is laid out in 180x80
    // units before doubling.
    r->gameObject()->transform().setLocalScale({2, 2, 1});
    expectRect(r->canvasRect(), {100, 100, 400, 200});
    RectTransform* child = createElement(world, "C", r->gameObject());
    child->stretch({10, 10}, {-10, -10});
    // 10 units of inset inside a doubled parent are 20 on the canvas.
    expectRect(child->canvasRect(), {120, 120, 360, 160});
}

// A window, a way of matching it to the reference resolution, and the pixels per canvas unit that
// should come out.
struct ScaleCase {
    int width, height;
    Canvas::MatchMode mode;
    float match;
    float wantScale;
};

// The two candidate scales are width / 1080 and height / 1920. Expand takes the smaller and Shrink
// the larger; MatchWidthOrHeight blends them geometrically. At 1080x2400 they are 1 and 1.25, so a
// match of 0.5 gives the square root of 1.25, not the average 1.125, and a match of 1 gives the
// height's 1.25.
TEST_F(RectLayoutTest, CanvasScaleKeepsTheReferenceLayoutOnScreen) {
    const ScaleCase cases[] = {
        {540, 960, Canvas::MatchMode::Expand, 0, 0.5f},
        {1080, 1920, Canvas::MatchMode::Expand, 0, 1.0f},
        {1080, 2400, Canvas::MatchMode::Expand, 0, 1.0f},       // a tall phone: the canvas grows taller
        {1440, 2560, Canvas::MatchMode::Expand, 0, 4.0f / 3.0f},
        {960, 540, Canvas::MatchMode::Expand, 0, 540.0f / 1920.0f},  // wide: the canvas keeps to its column
        {1080, 2400, Canvas::MatchMode::Shrink, 0, 1.25f},
        {1080, 2400, Canvas::MatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(1.25f)},
        {1080, 2400, Canvas::MatchMode::MatchWidthOrHeight, 1, 1.25f},
    };
    // One canvas serves all the cases, so a change of window or mode has to show in scale() and
    // size() without a frame in between.
    Canvas* canvas = createCanvas(world, "Canvas");
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        setScreen(c.width, c.height);
        canvas->matchMode = c.mode;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scale(), c.wantScale, 1e-4f);
        Vec2 size = canvas->size();
        // The canvas's width is compared with the play area, not the window: at 960x540 the column
        // is narrower than the window.
        EXPECT_NEAR(size.x * canvas->scale(), world.playArea().width, 1e-2f);
        // Only Expand promises room for the whole reference. Shrink at 1080x2400 leaves 1080 /
        // 1.25 = 864 units of width, which would fail here.
        if (c.mode == Canvas::MatchMode::Expand) {
            EXPECT_GE(size.x, 1080 - 1e-2f);
            EXPECT_GE(size.y, 1920 - 1e-2f);
        }
    }
    // In this mode the scale is the factor itself, whatever the window; the last case left a
    // 1080x2400 one.
    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 2;
    EXPECT_FLOAT_EQ(canvas->scale(), 2.0f);
}

// A canvas spanning the window, in a window wider than the column: scaled as the column,
// a stretched dim covers the whole window and a centred card stays where it was.
TEST_F(RectLayoutTest, ACanvasSpanningTheWindowStretchesToItsSidesAtTheColumnsScale) {
    // The height limits the scale here: 720 / 1920 = 0.375, so the column needs only 1080 x 0.375
    // = 405 of the 1280 pixels.
    setScreen(1280, 720);
    Canvas* column = createCanvas(world, "Column");
    Canvas* wide = createCanvas(world, "Wide");
    wide->spansWindow = true;
    EXPECT_FLOAT_EQ(wide->scale(), column->scale());
    RectTransform* dim = createElement(world, "Dim", wide->gameObject());
    dim->stretch();
    RectTransform* card = createElement(world, "Card", wide->gameObject());
    card->place({0.5f, 0.5f}, {0, 0}, {600, 400});
    // The same card in the ordinary canvas is the yardstick: both should be 600 x 0.375 = 225
    // pixels wide.
    RectTransform* inColumn = createElement(world, "Card", column->gameObject());
    inColumn->place({0.5f, 0.5f}, {0, 0}, {600, 400});
    const Rect d = dim->screenRect();
    EXPECT_NEAR(d.x, 0, 1e-3f);
    EXPECT_NEAR(d.width, 1280, 1e-2f);
    EXPECT_NEAR(d.height, 720, 1e-2f);
    EXPECT_NEAR(card->screenRect().width, inColumn->screenRect().width, 1e-3f);
    // A 405 pixel column in a 1280 pixel window leaves 437.5 on each side, so the tolerance lets
    // the two centres differ by half a pixel.
    EXPECT_NEAR(card->screenRect().center().x, inColumn->screenRect().center().x, 0.51f);
    // Makes sure the column really is narrower than the window. If they were equally wide, the
    // checks on the dim could not tell a spanning canvas from an ordinary one.
    EXPECT_LT(column->placement().rect.width * column->scale(), 1280.0f);
}

TEST_F(RectLayoutTest, ScreenLocatorGivesTheCentreFromTheTopLeft) {
    Canvas* canvas = createCanvas(world, "Canvas");
    RectTransform* corner = createElement(world, "Corner", canvas->gameObject());
    corner->place({0, 1}, {40, -40}, {160, 160});  // 40 units in from the top-left
    RectTransform* bottom = createElement(world, "Bottom", canvas->gameObject());
    // The pivot is given here because without one place() uses the anchor as the pivot. The centre
    // is then 100 units above the bottom edge, which is 50 pixels, or 910 from the top.
    bottom->place({0.5f, 0}, {0, 100}, {200, 100}, Vec2{0.5f, 0.5f});

    Vec2 p = tapPoint(corner->gameObject());
    EXPECT_NEAR(p.x, 60, 1e-3f);  // (40 + 80) x 0.5
    EXPECT_NEAR(p.y, 60, 1e-3f);
    Vec2 b = tapPoint(bottom->gameObject());
    EXPECT_NEAR(b.x, 270, 1e-3f);
    EXPECT_NEAR(b.y, 960 - 50, 1e-3f);

    // The centre is still 120 units in from the corner, now 120 x 0.28125 = 33.75 pixels. The x
    // needs the play area's left edge added, since tap points count from the window's side.
    setScreen(960, 540);  // wide: scale 540/1920, the corner keeps its inset in the column
    p = tapPoint(corner->gameObject());
    EXPECT_NEAR(p.x, world.playArea().x + 120 * 540.0f / 1920.0f, 1e-3f);
    EXPECT_NEAR(p.y, 120 * 540.0f / 1920.0f, 1e-3f);

    // The dump has to report the same point that tapPoint gives, as both describe where an element
    // can be tapped.
    nlohmann::json dumped = dumpObject(*corner->gameObject());
    EXPECT_NEAR(dumped["screen"][0].get<float>(), p.x, 1e-3f);
    // With its canvas off an element has no point on the screen. The dump is read directly because
    // tapPoint would record a failure for a missing point.
    canvas->setEnabled(false);
    EXPECT_TRUE(dumpObject(*corner->gameObject())["screen"].is_null());
    // A plain scene object has no UI point.
    EXPECT_FALSE(screenPointOf(*world.createObject("Cube")).has_value());
}

// Five tiles in a two-column grid whose content is fitted to its rows. SetUp runs no frame, so the
// cells have no meaningful places until a test calls frame().
class GridTest : public uitest::UIFixture {
protected:
    Canvas* canvas = nullptr;
    RectTransform* content = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> cells;

    void SetUp() override {
        uitest::UIFixture::SetUp();
        canvas = createCanvas(world, "Canvas");
        content = createElement(world, "Content", canvas->gameObject());
        // Anchor and pivot are both the top-left corner, so when the fitter changes the height the
        // top edge stays put and the content grows downwards.
        content->setAnchors({0, 1}, {0, 1});
        content->pivot = {0, 1};
        content->anchoredPosition = {40, -100};
        // The height of 10 is only a starting value, which the fitter replaces. The width stays:
        // less 25 of padding on each side it leaves 950, exactly two cells of 450 and a gap of 50.
        content->sizeDelta = {1000, 10};
        grid = content->gameObject()->addComponent<GridLayoutGroup>();
        grid->cellSize = {450, 500};
        grid->spacing = {50, 50};
        // The order is left, right, top, bottom: the 30 is what pushes the first row down.
        grid->padding = {25, 25, 30, 0};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 2;
        auto* fitter = content->gameObject()->addComponent<ContentSizeFitter>();
        fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 5; ++i) cells.push_back(createElement(world, "Tile" + std::to_string(i), content->gameObject()));
    }
    // The cell's top-left corner relative to the content's top-left, y down.
    Vec2 cellCorner(int i) {
        // Canvas y grows upwards, so the distance down from the top is the difference of the two
        // top edges, yMax, rather than of the y values.
        Rect c = content->canvasRect(), r = cells[static_cast<size_t>(i)]->canvasRect();
        return {r.x - c.x, c.yMax() - r.yMax()};
    }
};

TEST_F(GridTest, CellsFillRowsAndTheFitterSizesTheContent) {
    frame();
    // Rows of two: 30 of padding, 500 per cell and 50 between.
    EXPECT_NEAR(content->canvasRect().height, 30 + 3 * 500 + 2 * 50, 1e-3f);
    // The steps are cell plus spacing: 25 + 450 + 50 = 525 across, and 30, 580, 1130 down. The
    // fifth tile starts a third row alone and still takes a full row of height.
    const Vec2 want[] = {{25, 30}, {525, 30}, {25, 580}, {525, 580}, {25, 1130}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(cellCorner(i).x, want[i].x, 1e-3f);
        EXPECT_NEAR(cellCorner(i).y, want[i].y, 1e-3f);
        EXPECT_NEAR(cells[static_cast<size_t>(i)]->canvasRect().width, 450, 1e-3f);
    }
    // A hidden tile leaves no hole: the rest close up and the content shrinks.
    cells[1]->gameObject()->setActive(false);
    // Tiles 0, 2 and 4 remain and take the first three slots: tile 2 moves up to the right of the
    // first row and tile 4 to the left of the second.
    cells[3]->gameObject()->setActive(false);
    frame();
    EXPECT_NEAR(content->canvasRect().height, 30 + 2 * 500 + 50, 1e-3f);
    EXPECT_NEAR(cellCorner(2).x, 525, 1e-3f);
    EXPECT_NEAR(cellCorner(4).y, 580, 1e-3f);
}

TEST_F(GridTest, FixedColumnsTakeAsManyRowsAsTheChildrenNeed) {
    // Two more tiles make seven, the most a case below asks for; the cases then show or hide tiles
    // to reach their count.
    for (int i = 5; i < 7; ++i) cells.push_back(createElement(world, "Tile" + std::to_string(i), content->gameObject()));
    struct Case {
        int children, columnCount, columns, rows;
    };
    // The rows are children / columnCount rounded up, so 7 in 3 gives 3. The columns are those in
    // use, not those allowed: one child with room for two reports a single column.
    const Case cases[] = {{1, 2, 1, 1}, {4, 2, 2, 2}, {5, 2, 2, 3}, {6, 2, 2, 3}, {7, 3, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.children) + " in " + std::to_string(c.columnCount) + " columns");
        // Hidden tiles do not count as children of the grid, so the active state alone sets the
        // number being laid out.
        for (size_t i = 0; i < cells.size(); ++i) cells[i]->gameObject()->setActive(static_cast<int>(i) < c.children);
        grid->constraintCount = c.columnCount;
        frame();
        EXPECT_EQ(grid->columns(), c.columns);
        EXPECT_EQ(grid->rows(), c.rows);
    }
    // Filled from the bottom, five in two columns: the first row is the lowest of three.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->gameObject()->setActive(i < 5);
    // The last case left three columns, so the count has to be put back before the corner is
    // tested.
    grid->constraintCount = 2;
    grid->startCorner = GridLayoutGroup::Corner::LowerLeft;
    frame();
    EXPECT_NEAR(cellCorner(0).y, 1130, 1e-3f);
    EXPECT_NEAR(cellCorner(2).y, 580, 1e-3f);
    EXPECT_NEAR(cellCorner(4).y, 30, 1e-3f);
}

TEST_F(GridTest, StartCornerAlignmentAndFlexibleColumns) {
    // Tiles now run from right to left: tile 0 takes the right column at 525 and tile 1 the left
    // one at 25.
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    frame();
    EXPECT_NEAR(cellCorner(0).x, 525, 1e-3f);
    EXPECT_NEAR(cellCorner(1).x, 25, 1e-3f);

    // As many columns as fit the width; a narrower block is centred.
    grid->startCorner = GridLayoutGroup::Corner::UpperLeft;
    grid->constraint = GridLayoutGroup::Constraint::Flexible;
    grid->cellSize = {300, 300};
    grid->childAlignment = TextAnchor::UpperCenter;
    frame();
    EXPECT_EQ(grid->columns(), 2);  // (950 + 50) / 350
    EXPECT_EQ(grid->rows(), 3);
    // The block is 650 wide and the room 950, so the spare 300 is split into 150 on each side and
    // the first cell starts at 25 + 150 = 175.
    float block = 2 * 300 + 50;
    EXPECT_NEAR(cellCorner(0).x, 25 + (950 - block) / 2, 1e-3f);
    EXPECT_NEAR(content->canvasRect().height, 30 + 3 * 300 + 2 * 50, 1e-3f);
}

// Reads placements from a component's update, before the frame's drawing pass lays out.
struct UpdateProbe : Component {
    std::function<void()> onUpdate;
    void update() override {
        // The check lets a probe exist without a callback: calling an empty std::function throws
        // std::bad_function_call.
        if (onUpdate) onUpdate();
    }
};

// Layout runs before the updates only when the UI changed shape since the last frame, the
// window changed size, or a pointer is to be routed while the layout is not what was drawn;
// before drawing only when something it reads changed (a pass that moved tiles runs again,
// to see that nothing moves any more).
TEST_F(GridTest, LayoutRunsBeforeTheUpdatesOnlyWhenTheUIChanged) {
    // With four tiles left, tile 2 is the first of the second row, so hiding or removing a tile
    // ahead of it moves it to (525, 30), where the probe can see the difference.
    cells[4]->gameObject()->setActive(false);
    // Starts at a corner no cell has, so a probe that never ran would fail the comparison.
    Vec2 seen{-1, -1};
    auto* probe = world.createObject("Probe")->addComponent<UpdateProbe>();
    probe->onUpdate = [&] { seen = cellCorner(2); };
    // The first frame places the tiles and the second lets the repeated passes die down; otherwise
    // the "nothing" case would count leftover work.
    frame(2);
    struct Case {
        const char* what;
        std::function<void()> change;
        int passes;  // in the frame after the change
        Vec2 corner;  // of tile 2, as an update sees it in that frame
    };
    const Case cases[] = {
        {"nothing", [] {}, 0, {25, 580}},
        {"a tile hidden", [&] { cells[1]->gameObject()->setActive(false); }, 2, {525, 30}},
        {"the tile shown again", [&] { cells[1]->gameObject()->setActive(true); }, 2, {25, 580}},
        {"a tile destroyed (at the end of the last frame)", [&] {
             // The frame inside the change lets the destruction take effect before passes are
             // counted. cells[0] dangles from here on, so no later case may use it.
             world.destroy(cells[0]->gameObject());
             frame();
         }, 2, {525, 30}},
        {"a tile added", [&] { createElement(world, "Tile5", content->gameObject()); }, 2, {525, 30}},
        // The grid keeps its size in canvas units: the pass before the updates moves nothing.
        {"the window resized", [&] { setScreen(1080, 1920); }, 1, {525, 30}},
        {"a press on the screen", [&] { down({10, 10}); }, 0, {525, 30}},
        {"the finger lifted", [&] { up({10, 10}); }, 0, {525, 30}},
        {"a tile moved by game code, then a press", [&] {
             // Moving the tile alone does not bring the layout forward; the press does, because it
             // has to be routed to tiles in their proper places. The update therefore sees the
             // tile already back in its slot. One pass puts it there and the one before drawing
             // confirms it.
             cells[2]->anchoredPosition = {0, 0};
             down({10, 10});
         }, 2, {525, 30}},
        {"the finger lifted again", [&] { up({10, 10}); }, 0, {525, 30}},
        {"nothing again", [] {}, 0, {525, 30}},
    };
    // The cases build on each other: each starts from the state the one before left, so reordering
    // them or adding one in the middle changes the expected corners.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Read after the change, so that frames run by the change itself are not counted.
        long long before = ui().layoutPasses();
        frame();
        EXPECT_EQ(ui().layoutPasses() - before, c.passes);
        EXPECT_NEAR(seen.x, c.corner.x, 1e-3f);
        EXPECT_NEAR(seen.y, c.corner.y, 1e-3f);
    }
}

// A panel holding a column sized to its rows (a wrapped label, a row that asks for a
// height, a picture), a grid of tiles, and a badge no layout drives.
class LayoutWhenChangedTest : public uitest::UIFixture {
protected:
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* column = nullptr;
    VerticalLayoutGroup* columnLayout = nullptr;
    ContentSizeFitter* columnFit = nullptr;
    TextView* label = nullptr;
    LayoutElement* fixedRow = nullptr;
    ImageView* picture = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> tiles;
    TextView* badge = nullptr;
    // The rectangles compared after each change: the containers, the rows, the tiles and the
    // badge.
    std::vector<RectTransform*> all;

    // Only the rectangle is filled in, since the tests need nothing from the sprite but its size.
    static SpritePtr spriteOf(float w, float h) {
        auto s = std::make_shared<Sprite>();
        s->rect = Rect(0, 0, w, h);
        return s;
    }

    void SetUp() override {
        uitest::UIFixture::SetUp();
        canvas = createCanvas(world, "Canvas");
        panel = createElement(world, "Panel", canvas->gameObject());
        panel->stretch({40, 40}, {-40, -40});
        column = createElement(world, "Column", panel->gameObject());
        // Anchored along the panel's top edge with a pivot at the top, so the column follows the
        // panel's width and grows downwards. Narrowing the panel thus narrows the label, which can
        // then need more lines.
        column->setAnchors({0, 1}, {1, 1});
        column->pivot = {0.5f, 1};
        column->anchoredPosition = {0, 0};
        column->sizeDelta = {0, 10};
        columnLayout = column->gameObject()->addComponent<VerticalLayoutGroup>();
        columnLayout->spacing = 10;
        // Rows keep the heights they ask for instead of sharing out spare room.
        columnLayout->childForceExpandHeight = false;
        columnFit = column->gameObject()->addComponent<ContentSizeFitter>();
        columnFit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        label = createText(world, "Label", column->gameObject(), "Seven ambient channels to mix", 40);
        RectTransform* row = createElement(world, "Fixed", column->gameObject());
        fixedRow = row->gameObject()->addComponent<LayoutElement>();
        fixedRow->preferredHeight = 120;
        picture = createImage(world, "Picture", column->gameObject(), spriteOf(200, 80));

        RectTransform* tray = createElement(world, "Tray", panel->gameObject());
        tray->place({0, 0}, {0, 0}, {1000, 400}, Vec2{0, 0});
        grid = tray->gameObject()->addComponent<GridLayoutGroup>();
        grid->cellSize = {300, 150};
        grid->spacing = {20, 20};
        for (int i = 0; i < 4; ++i) tiles.push_back(createElement(world, "Tile" + std::to_string(i), tray->gameObject()));

        // A child of the canvas itself, outside the column and the tray, so that changes to it can
        // be shown to cause no layout.
        badge = createText(world, "Badge", canvas->gameObject(), "3", 40);
        rectOf(badge)->place({1, 1}, {-20, -20}, {80, 80});

        all = {panel, column, rectOf(label), row, rectOf(picture), tray, rectOf(badge)};
        all.insert(all.end(), tiles.begin(), tiles.end());
        // Settles the first layout, so that the opening "nothing" case starts from a finished one.
        frame(2);
    }
};

// The drawing pass lays out only when something a layout reads changed, and whatever
// changed, the frame shows what a full layout gives.
TEST_F(LayoutWhenChangedTest, DrawingLaysOutOnlyWhenSomethingItReadsChanged) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool laysOut;
    };
    RectTransform* row = rectOf(fixedRow);
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"the label's text", [&] { label->text += " by dragging their sliders up and down"; }, true},
        {"the label's size", [&] { label->fontSize = 52; }, true},
        {"a row's asked height", [&] { fixedRow->preferredHeight = 200; }, true},
        {"the picture's sprite", [&] { picture->sprite = spriteOf(200, 300); }, true},
        {"the column's spacing", [&] { columnLayout->spacing = 40; }, true},
        {"the column's padding", [&] { columnLayout->padding = {10, 10, 30, 30}; }, true},
        {"the fitter's mode", [&] { columnFit->verticalFit = ContentSizeFitter::FitMode::MinSize; }, true},
        {"the fitter's mode back", [&] { columnFit->verticalFit = ContentSizeFitter::FitMode::PreferredSize; }, true},
        {"the panel's inset (the text wraps anew)", [&] { panel->setOffsetMax({-300, -40}); }, true},
        {"a driven row moved by hand", [&] { row->anchoredPosition = {500, 500}; }, true},
        {"a driven row resized by hand", [&] { row->sizeDelta = {-100, 7}; }, true},
        {"a row hidden", [&] { row->gameObject()->setActive(false); }, true},
        {"the row shown", [&] { row->gameObject()->setActive(true); }, true},
        {"the row's element switched off", [&] { fixedRow->setEnabled(false); }, true},
        {"the element switched on", [&] { fixedRow->setEnabled(true); }, true},
        {"a row moved first", [&] { row->gameObject()->setSiblingIndex(0); }, true},
        {"a tile moved out of the grid", [&] { tiles[0]->gameObject()->setParent(panel->gameObject()); }, true},
        {"the grid's cells", [&] { grid->cellSize = {200, 100}; }, true},
        {"the grid's columns", [&] {
             // Tile 0 has already been moved out to the panel, so the three tiles left stack in
             // this one column.
             grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
             grid->constraintCount = 1;
         }, true},
        {"the canvas's reference", [&] { canvas->referenceResolution = {720, 1280}; }, true},
        {"the window", [&] { setScreen(1280, 720); }, true},
        {"the canvas's scale mode", [&] { canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize; }, true},
        {"the canvas's scale factor", [&] { canvas->scaleFactor = 0.75f; }, true},
        {"nothing after all that", [] {}, false},
        {"the badge moved (no layout drives it)", [&] { rectOf(badge)->anchoredPosition = {-60, -90}; }, false},
        {"the badge's text", [&] { badge->text = "12"; }, false},
        {"a row scaled (scale is not layout)", [&] { row->gameObject()->transform().setLocalScale({2, 2, 1}); }, false},
        {"a press on the screen", [&] { down({10, 10}); }, false},
        {"the finger lifted", [&] { up({10, 10}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        long long before = ui().layoutPasses();
        frame();
        // Asks only whether a pass ran, because one that moves something is followed by another;
        // the exact number is printed when the check fails.
        EXPECT_EQ(ui().layoutPasses() > before, c.laysOut) << ui().layoutPasses() - before << " passes";
        std::vector<Rect> shown;
        // Copies what the frame showed before the forced layouts below can move anything.
        for (RectTransform* r : all) shown.push_back(r->screenRect());
        ui().layoutNow();
        // The second call settles whatever the first one moved, such as heights that follow new
        // widths. These passes do not disturb the next case, which reads the counter afresh.
        ui().layoutNow();
        for (size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(all[i]->gameObject()->name);
            expectRect(shown[i], all[i]->screenRect());
        }
    }
    // The checks above are not idle: the changes moved what they should.
    EXPECT_NEAR(rectOf(badge)->canvasRect().xMax(), canvas->placement().rect.xMax() - 60, 1e-3f);
    // The column's padding is 10 units on each side, so the row is 20 units narrower than the
    // column and is then drawn twice as large by its scale. At the last scale of 0.75 those 20
    // units are 15 pixels. This also shows that the width set by hand was overruled.
    EXPECT_NEAR(row->screenRect().width, 2 * (column->screenRect().width - 20 * canvas->scale()), 1e-2f);
}

TEST_F(RectLayoutTest, TextFitterAndWrappedRowsInAColumn) {
    Canvas* canvas = createCanvas(world, "Canvas");
    TextView* label = createText(world, "Label", canvas->gameObject(), "Bubble Wrap", 48);
    auto* fit = label->gameObject()->addComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    // A column 400 wide of rows whose text wraps: heights follow the width the column gives.
    RectTransform* column = createElement(world, "Column", canvas->gameObject());
    // The width is fixed at 400 while the height of 10 is a starting value for the fitter to
    // replace.
    column->place({0, 1}, {0, 0}, {400, 10});
    auto* layout = column->gameObject()->addComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->childForceExpandHeight = false;
    column->gameObject()->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    TextView* shortRow = createText(world, "Short", column->gameObject(), "Piano", 40);
    TextView* longRow =
        createText(world, "Long", column->gameObject(), "Seven ambient channels to mix by dragging their sliders", 40);
    // A single frame has to be enough, although the long row's height is known only once its width
    // is, and the column's height only after that.
    frame();

    const Font* font = label->resolvedFont();
    // Stops the test here on a null font, which the lines below dereference.
    ASSERT_NE(font, nullptr);
    EXPECT_NEAR(rectOf(label)->canvasRect().width, preferredWidth(*font, "Bubble Wrap", 48), 1e-3f);
    // A single line has nothing below it, so the gap between lines is not part of its height.
    EXPECT_NEAR(rectOf(label)->canvasRect().height, font->lineHeight(48) - font->lineGap(48), 1e-2f);

    EXPECT_NEAR(rectOf(longRow)->canvasRect().width, 400, 1e-3f);
    float longHeight = rectOf(longRow)->canvasRect().height;
    EXPECT_GT(longHeight, 2.5f * rectOf(shortRow)->canvasRect().height) << "wrapped over several lines";
    EXPECT_NEAR(longHeight, longRow->preferredHeight(), 1e-3f);
    // The fitter adds up both rows and the one gap between them; there is no padding.
    EXPECT_NEAR(column->canvasRect().height, rectOf(shortRow)->canvasRect().height + 10 + longHeight, 1e-3f);
    // Rows stack downwards from the column's top.
    EXPECT_NEAR(rectOf(shortRow)->canvasRect().yMax(), column->canvasRect().yMax(), 1e-3f);
    EXPECT_NEAR(rectOf(longRow)->canvasRect().yMax(), rectOf(shortRow)->canvasRect().y - 10, 1e-3f);
}

TEST_F(RectLayoutTest, HorizontalRowSharesSpareRoomAndAligns) {
    Canvas* canvas = createCanvas(world, "Canvas");
    RectTransform* row = createElement(world, "Row", canvas->gameObject());
    row->place({0, 0}, {0, 0}, {1000, 200});
    auto* layout = row->gameObject()->addComponent<HorizontalLayoutGroup>();
    layout->padding = {20, 20, 10, 10};
    layout->spacing = 10;
    RectTransform* a = createElement(world, "A", row->gameObject());
    RectTransform* b = createElement(world, "B", row->gameObject());
    auto* fixed = b->gameObject()->addComponent<LayoutElement>();
    fixed->preferredWidth = 300;
    // Set to 0 to show that forced expansion overrides it: b still gets an equal share of the
    // spare room.
    fixed->flexibleWidth = 0;
    frame();
    // Expand: a (preferred 0, flexible 1) and b (300, flexible 1) share 650 of room.
    EXPECT_NEAR(a->canvasRect().width, 325, 1e-3f);
    EXPECT_NEAR(b->canvasRect().width, 625, 1e-3f);
    EXPECT_NEAR(a->canvasRect().x, 20, 1e-3f);
    EXPECT_NEAR(b->canvasRect().x, 20 + 325 + 10, 1e-3f);
    // The height is stretched too: 200 less 10 of padding above and below.
    EXPECT_NEAR(a->canvasRect().height, 180, 1e-3f);

    // Without expanding, the children keep their preferred widths and align right.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = TextAnchor::MiddleRight;
    frame();
    // With nothing that asks for a width, a shrinks to zero; it still takes part in the row.
    EXPECT_NEAR(a->canvasRect().width, 0, 1e-3f);
    EXPECT_NEAR(b->canvasRect().width, 300, 1e-3f);
    // The spare room is now left on the left, so b ends at the right padding: 1000 - 20 = 980.
    EXPECT_NEAR(b->canvasRect().xMax(), 980, 1e-3f);
}

}  // namespace
