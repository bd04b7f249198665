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
