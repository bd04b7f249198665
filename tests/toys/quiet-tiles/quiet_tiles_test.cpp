// The pen, breathing, illusion and snow globe toys open from their Home tiles and come back
// through the overlay's home button.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "tests/support/harness.h"
#include "toys/breathing/scene.h"
#include "toys/illusion/scene.h"
#include "toys/pen-clicking/scene.h"
#include "toys/snowball/scene.h"

namespace {

class QuietTiles : public ::testing::TestWithParam<engine::SceneInfo> {};

TEST_P(QuietTiles, OpensFromItsTileAndReturnsThroughTheOverlay) {
    const engine::SceneInfo toy = GetParam();
    harness::Harness h;
    ASSERT_TRUE(h.booted());
    h.wait(4.2f);  // the splash
    engine::GameObject* tile = h.find("HubCanvas/HomePanel/Viewport/Content/" + toy.name);
    ASSERT_NE(tile, nullptr);
    auto* scroll = h.find("HubCanvas/HomePanel")->getComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Scroll down the list until the tile is well inside the screen.
    for (float y = 1.0f; y >= 0.0f; y -= 0.05f) {
        scroll->setNormalizedPosition({0, y});
        h.step();
        const auto p = h.screenPoint(tile);
        if (p && p->y > 250 && p->y < 850) break;
    }
    ASSERT_TRUE(h.tapOn(tile));
    h.step(2);
    ASSERT_EQ(h.world().activeScene()->buildIndex(), toy.buildIndex);
    EXPECT_EQ(h.world().activeScene()->name(), toy.name);
    h.wait(0.5f);
    ASSERT_TRUE(h.tapOn("MainCanvas/Bar/HomeBtn"));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Toys, QuietTiles,
                         ::testing::Values(Game_36::entry(), Game_37::entry(), Game_43::entry(), Game_47::entry()),
                         [](const auto& info) { return std::to_string(info.param.buildIndex); });

}  // namespace
