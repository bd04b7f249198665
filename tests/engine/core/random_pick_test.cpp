/*
 * Checks that random picking covers the whole list evenly, stays inside it, and reports an empty
 * list as no index or a null pointer.
 */
#include "engine/core/random_pick.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace engine;

TEST(RandomPick, AnEmptyListHasNothingToPick) {
    Random random(7);
    EXPECT_FALSE(pickIndex(random, 0).has_value());
    EXPECT_EQ(pick(random, std::vector<std::string>{}), nullptr);
}

TEST(RandomPick, EveryItemIsPickedAndNoneBeyondTheEnd) {
    Random random(3);
    const std::vector<int> items = {10, 20, 30, 40};
    std::array<int, 4> seen{};
    for (int i = 0; i < 4000; ++i) {
        const int* p = pick(random, items);
        ASSERT_NE(p, nullptr);
        ASSERT_GE(p, items.data());
        ASSERT_LT(p, items.data() + items.size());
        // The pick points into the list itself, so subtracting the start gives its index.
        ++seen[static_cast<size_t>(p - items.data())];
    }
    // One sigma is about 27 here.
    for (int n : seen) EXPECT_NEAR(n, 1000, 150);  // uniform, within a few sigma
}

TEST(RandomPick, ASingleItemIsAlwaysIt) {
    Random random(5);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(pickIndex(random, 1), 0u);
}
