// The colour sort, played with drags in window pixels (top-left origin).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/services/preferences.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "games/colour-sort/ColorController.h"
#include "games/colour-sort/ColorItem.h"
#include "games/colour-sort/gradient.h"
#include "games/colour-sort/scene.h"
#include "kit/kit.h"
#include "tests/support/harness.h"

namespace {

using Game_40::ColorController;
using Game_40::ColorItem;

class ColourSortTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        load();
    }
    void load() {
        ASSERT_TRUE(h.load(Game_40::entry().buildIndex));
        controller = h.component<ColorController>();
        ASSERT_NE(controller, nullptr);
        row = controller->gameObject();
    }

    int n() { return static_cast<int>(controller->colorItems.size()); }
    ColorItem* item(int i) { return controller->colorItems[static_cast<size_t>(i)].get(); }
    engine::Vec2 where(const engine::GameObject* o) { return h.screenPoint(o).value_or(engine::Vec2{-1, -1}); }
    std::vector<engine::GameObject*> order() {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < row->childCount(); ++i) out.push_back(row->child(i));
        return out;
    }
    // Drags a swatch so that it lands in `slot` of the row: the finger ends just left of
    // the centre of whatever lies in that slot now (or past the right end).
    void dragTo(ColorItem* swatch, int slot) {
        const engine::Vec2 from = where(swatch->gameObject());
        float x;
        if (slot < row->childCount()) x = where(row->child(slot)).x - 4;
        else x = where(row->child(row->childCount() - 1)).x + 40;
        h.drag(from.x, from.y, x, from.y - 30, 12);
        h.step();
    }
    void solve() {
        for (int i = 0; i < n(); ++i)
            if (item(i)->gameObject()->siblingIndex() != i) dragTo(item(i), i);
    }
    int voices() { return h.world().system<engine::AudioSystem>().mixer().voicesInUse(); }
    engine::Color colourOf(int i) { return item(i)->_imageColor->color; }

    harness::Harness h;
    ColorController* controller = nullptr;
    engine::GameObject* row = nullptr;
};

TEST_F(ColourSortTest, ADealColoursTheSwatchesAndTheBarAndShufflesTheRow) {
    h.step();
    ASSERT_EQ(n(), 8);
    EXPECT_EQ(row->childCount(), 8);
    EXPECT_FALSE(controller->inOrder());
    EXPECT_TRUE(controller->canvasGroup->blocksRaycasts);
    EXPECT_EQ(controller->numberText->text, "0");
    const Game_40::GradientDeal expected =
        Game_40::gradientFor(controller->lastDraw, Game_40::fallingChannel(controller->lastDraw, 0), 8);
    if (Game_40::dominantChannel(controller->lastDraw) >= 0) {
        for (int i = 0; i < 8; ++i) EXPECT_EQ(colourOf(i), expected.swatches[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(controller->ma_Gradient->_Color, colourOf(0));
    EXPECT_EQ(controller->ma_Gradient->_Color2, colourOf(7));
}

TEST_F(ColourSortTest, APressLiftsTheSwatchWithASoundAtOnce) {
    h.step();
    const engine::Vec2 p = where(item(3)->gameObject());
    const int before = voices();
    h.down(0, p.x, p.y);
    h.step();
    EXPECT_GT(item(3)->transform().localScale().x, 1.0f);
    EXPECT_GT(voices(), before);
    h.up(0, p.x, p.y);
    h.step();
    EXPECT_FLOAT_EQ(item(3)->transform().localScale().x, 1.0f);
}

// While dragged the swatch floats above the row and an empty placeholder holds the gap,
// which stays in the first slot whose centre lies right of the finger.
TEST_F(ColourSortTest, ADraggedSwatchFloatsWhileAPlaceholderKeepsItsSlot) {
    h.step();
    ColorItem* swatch = row->child(2)->getComponent<ColorItem>();
    const engine::Vec2 p = where(swatch->gameObject());
    h.down(0, p.x, p.y);
    h.step();
    for (int i = 1; i <= 4; ++i) {
        h.move(0, p.x - 3.0f * i, p.y - 10.0f * i);
        h.step();
    }
    EXPECT_TRUE(swatch->dragging());
    EXPECT_NE(swatch->gameObject()->parent(), row);
    ASSERT_NE(swatch->placeHolder.get(), nullptr);
    EXPECT_EQ(swatch->placeHolder->parent(), row);
    EXPECT_EQ(swatch->placeHolder->siblingIndex(), 2);
    EXPECT_EQ(row->childCount(), 8);
    const engine::Vec2 at = where(swatch->gameObject());
    EXPECT_NEAR(at.x, p.x - 12, 1.5f);
    EXPECT_NEAR(at.y, p.y - 40, 1.5f);
    h.up(0, p.x - 12, p.y - 40);
    h.step();
    EXPECT_FALSE(swatch->dragging());
    EXPECT_EQ(swatch->gameObject()->parent(), row);
    EXPECT_EQ(swatch->gameObject()->siblingIndex(), 2);
    EXPECT_EQ(row->childCount(), 8);
}

// Dropping left of every other swatch makes it child 0; an unsolved drop changes nothing else.
TEST_F(ColourSortTest, ADropLeftOfEverySwatchMakesItTheFirstAndCountsNothing) {
    h.step();
    ColorItem* last = row->child(7)->getComponent<ColorItem>();
    std::vector<engine::GameObject*> before = order();
    const engine::Vec2 from = where(last->gameObject());
    h.drag(from.x, from.y, 4, from.y, 16);
    h.step();
    std::vector<engine::GameObject*> after = order();
    ASSERT_EQ(after.size(), 8u);
    EXPECT_EQ(after[0], last->gameObject());
    for (int i = 0; i < 7; ++i) EXPECT_EQ(after[static_cast<size_t>(i + 1)], before[static_cast<size_t>(i)]);
    if (!controller->inOrder()) {
        EXPECT_EQ(controller->number, 0);
        EXPECT_EQ(controller->numberText->text, "0");
        EXPECT_TRUE(controller->canvasGroup->blocksRaycasts);
    }
}

// A sorted row sounds, vibrates and counts, takes no drags for two seconds, and then a
// new, shuffled gradient follows.
TEST_F(ColourSortTest, ASortedRowIsCountedAndANewGradientFollowsTwoSecondsLater) {
    h.step();
    const engine::Color oldFirst = controller->ma_Gradient->_Color;
    const int buzzes = h.input().vibrationCount();
    solve();
    ASSERT_TRUE(controller->inOrder());
    EXPECT_EQ(controller->number, 1);
    EXPECT_EQ(controller->numberText->text, "1");
    EXPECT_FALSE(controller->canvasGroup->blocksRaycasts);
    EXPECT_EQ(h.input().vibrationCount(), buzzes + 1);
    EXPECT_TRUE(controller->solvedBadge->activeSelf());

    // Dragging during the pause moves nothing.
    const engine::Vec2 p = where(item(5)->gameObject());
    h.drag(p.x, p.y, 4, p.y, 12);
    h.step();
    EXPECT_TRUE(controller->inOrder());
    EXPECT_EQ(item(5)->gameObject()->parent(), row);

    h.wait(1.7f);
    EXPECT_TRUE(controller->inOrder());
    h.wait(0.3f);
    EXPECT_FALSE(controller->inOrder());
    EXPECT_TRUE(controller->canvasGroup->blocksRaycasts);
    EXPECT_FALSE(controller->solvedBadge->activeSelf());
    EXPECT_NE(controller->ma_Gradient->_Color, oldFirst);
    EXPECT_EQ(controller->number, 1);

    solve();
    EXPECT_EQ(controller->number, 2);
    EXPECT_EQ(controller->numberText->text, "2");
}

// No deal is ever already solved, even on a row of two where the plain shuffle leaves the
// order alone about half the time; and neighbouring swatches always look different.
TEST_F(ColourSortTest, NoDealIsSolvedAndNeighboursAreAlwaysAVisibleStepApart) {
    h.step();
    float smallest = 1e9f;
    for (int deal = 0; deal < 400; ++deal) {
        controller->OnReset();
        ASSERT_FALSE(controller->inOrder()) << "deal " << deal;
        std::vector<engine::Color> colours;
        for (int i = 0; i < n(); ++i) colours.push_back(colourOf(i));
        smallest = std::min(smallest, Game_40::smallestNeighbourStep(colours));
    }
    EXPECT_GE(smallest, ColorController::kMinNeighbourStep);
    EXPECT_GE(ColorController::kMinNeighbourStep, 3.0f);

    // A row of two: the other swatches leave it.
    for (int i = 2; i < 8; ++i) item(i)->gameObject()->setParent(nullptr, false);
    controller->colorItems.resize(2);
    for (int deal = 0; deal < 200; ++deal) {
        controller->OnReset();
        ASSERT_FALSE(controller->inOrder()) << "deal " << deal;
    }
}

TEST_F(ColourSortTest, WithTheSoundOffASolvedRowIsSilent) {
    engine::preferences().setInt("Key_Sound", 0);
    load();
    h.step();
    solve();
    EXPECT_EQ(controller->number, 1);
    EXPECT_EQ(voices(), 0);
}

// The hub's tile opens the game: scroll the home list until the tile shows, tap it.
TEST(ColourSortTile, OpensFromItsHubTile) {
    harness::Harness h;
    ASSERT_TRUE(h.booted());
    h.wait(4.2f);  // the splash
    ASSERT_TRUE(h.tapHubTile(Game_40::entry().name));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), Game_40::entry().buildIndex);
    EXPECT_NE(h.component<ColorController>(), nullptr);
}

// The count sits wholly below the overlay's bar, at every window shape's column.
TEST_F(ColourSortTest, TheCountSitsBelowTheOverlayBar) {
    const float barFoot = static_cast<float>(kit::barBottomPixels(h.world()));
    for (const char* name : {"Canvas/Caption", "Canvas/Counter"}) {
        engine::GameObject* o = h.find(name);
        ASSERT_NE(o, nullptr) << name;
        const engine::Rect r = engine::rectOf(o)->screenRect();  // bottom-left origin
        const float top = static_cast<float>(h.world().screen.height) - r.yMax();
        EXPECT_GE(top, barFoot) << name;
    }
}

}  // namespace
