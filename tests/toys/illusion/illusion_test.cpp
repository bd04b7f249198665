// The illusion gallery, stepped through its buttons and through ChangeImage.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image_view.h"
#include "tests/support/harness.h"
#include "toys/illusion/AoAnhController.h"
#include "toys/illusion/art.h"
#include "toys/illusion/scene.h"

namespace {

using Game_43::AoAnhController;

class IllusionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        ASSERT_TRUE(h.load(Game_43::entry().buildIndex));
        h.step();
        gallery = h.component<AoAnhController>();
        ASSERT_NE(gallery, nullptr);
    }
    // Indices of the pictures shown.
    std::vector<int> shown() {
        std::vector<int> out;
        for (size_t i = 0; i < gallery->images.size(); ++i)
            if (gallery->images[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }

    harness::Harness h;
    AoAnhController* gallery = nullptr;
};

TEST_F(IllusionTest, SevenRealIllusionsStartingWithTheFirst) {
    ASSERT_EQ(gallery->images.size(), 7u);
    EXPECT_EQ(gallery->numberNow, 0);
    EXPECT_EQ(shown(), std::vector<int>{0});
    std::set<std::string> names;
    for (const auto& page : gallery->images) names.insert(page->name);
    for (const char* expected : {"Rotating Snakes", "Caf\u00e9 Wall", "Hering Lines"}) EXPECT_EQ(names.count(expected), 1u) << expected;
    // Each picture is its own painting.
    std::set<const void*> pictures;
    for (const auto& illusion : Game_43::art::illusions()) pictures.insert(illusion.picture->texture.get());
    EXPECT_EQ(pictures.size(), 7u);
}

// Five pictures, as a small gallery: steps and their wrap at both ends.
TEST_F(IllusionTest, StepsWrapAtBothEnds) {
    for (size_t i = 5; i < gallery->images.size(); ++i) gallery->images[i]->setActive(false);
    gallery->images.resize(5);
    struct Case {
        int from, step, to;
    } cases[] = {
        {4, +1, 0},  // next from the fifth shows the first
        {0, -1, 4},  // previous from the first shows the fifth
        {2, -1, 1},  // previous from the third shows the second
        {1, +1, 2},
        {3, +1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.step));
        gallery->images[static_cast<size_t>(gallery->numberNow)]->setActive(false);
        gallery->numberNow = c.from;
        gallery->images[static_cast<size_t>(c.from)]->setActive(true);
        gallery->ChangeImage(c.step);
        EXPECT_EQ(gallery->numberNow, c.to);
        EXPECT_EQ(shown(), std::vector<int>{c.to});
    }
}

TEST_F(IllusionTest, TheButtonsStepForwardAndBackAndEachStepClicks) {
    const int buzzes = h.input().vibrationCount();
    ASSERT_TRUE(h.tapOn("Next"));
    EXPECT_EQ(gallery->numberNow, 1);
    ASSERT_TRUE(h.tapOn("Next"));
    EXPECT_EQ(gallery->numberNow, 2);
    ASSERT_TRUE(h.tapOn("Previous"));
    ASSERT_TRUE(h.tapOn("Previous"));
    ASSERT_TRUE(h.tapOn("Previous"));
    EXPECT_EQ(gallery->numberNow, 6);
    EXPECT_EQ(shown(), std::vector<int>{6});
    EXPECT_EQ(h.input().vibrationCount(), buzzes + 5);
    // A tap on the picture itself is not a step.
    ASSERT_TRUE(h.tapOn(gallery->images[6].get()->find("Picture")));
    EXPECT_EQ(gallery->numberNow, 6);
}

// A swipe across the page turns it: to the left for the next picture, to the right for the
// previous one; a tap, a short slide or an upright drag leaves it.
TEST_F(IllusionTest, ASwipeAcrossThePageStepsItTheWayTheFingerWent) {
    struct Case {
        const char* what;
        float dx, dy;
        int to;
    } cases[] = {
        {"left", -220, 20, 1}, {"right", 220, -30, 6}, {"tap", 0, 0, 0}, {"short", -40, 0, 0}, {"upright", -90, 260, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gallery->ChangeImage(-gallery->numberNow);  // back to the first
        ASSERT_EQ(gallery->numberNow, 0);
        const float x = 270 - c.dx * 0.5f, y = 470;
        h.down(0, x, y);
        h.step();
        for (int i = 1; i <= 6; ++i) {
            h.move(0, x + c.dx * static_cast<float>(i) / 6, y + c.dy * static_cast<float>(i) / 6);
            h.step();
        }
        h.up(0, x + c.dx, y + c.dy);
        h.step();
        EXPECT_EQ(gallery->numberNow, c.to);
        EXPECT_EQ(shown(), std::vector<int>{c.to});
    }
    // A swipe that starts on a step button is the button's, not a turn of the page.
    const engine::Vec2 next = *h.screenPoint(h.find("Next"));
    h.down(0, next.x, next.y);
    h.step();
    h.move(0, next.x - 250, next.y);
    h.step();
    h.up(0, next.x - 250, next.y);
    h.step();
    EXPECT_EQ(gallery->numberNow, 0);
}

// An empty gallery has nothing to show: a step does nothing, rather than reading past it.
TEST_F(IllusionTest, AnEmptyGalleryNeverSteps) {
    for (const auto& page : gallery->images) page->setActive(false);
    gallery->images.clear();
    gallery->ChangeImage(1);
    gallery->ChangeImage(-1);
    EXPECT_EQ(gallery->numberNow, 0);
    ASSERT_TRUE(h.tapOn("Next"));
    EXPECT_EQ(gallery->numberNow, 0);
}

TEST_F(IllusionTest, TheOverlaysHomeButtonLeaves) {
    ASSERT_TRUE(h.tapOn("MainCanvas/Bar/HomeBtn"));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
}

}  // namespace
