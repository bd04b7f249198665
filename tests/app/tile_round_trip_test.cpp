// Every tile of the hub opens its scene with a real tap, the scene shows the overlay, and
// the overlay's home button brings the hub back.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "tests/support/harness.h"

namespace {

std::vector<engine::SceneInfo> tileRows() {
    std::vector<engine::SceneInfo> rows;
    // Build index 0 is the hub itself, which the round trip returns to, and a row not shown on the
    // hub has no tile to tap.
    for (const engine::SceneInfo& row : app::sceneTable())
        if (row.showOnHub && row.buildIndex != 0) rows.push_back(row);
    return rows;
}

class TileRoundTrip : public ::testing::TestWithParam<engine::SceneInfo> {};

TEST_P(TileRoundTrip, OpensFromItsTileAndReturnsThroughTheOverlay) {
    const engine::SceneInfo& toy = GetParam();
    harness::Harness h;
    ASSERT_TRUE(h.booted());
    h.wait(4.2f);  // the splash
    ASSERT_TRUE(h.tapHubTile(toy.name));
    h.step(2);
    // Asserted rather than expected: if the tap opened another scene, looking for the overlay's
    // bar and tapping home would tell nothing about this toy.
    ASSERT_EQ(h.world().activeScene()->buildIndex(), toy.buildIndex);
    EXPECT_EQ(h.world().activeScene()->name(), toy.name);
    h.wait(0.5f);
    engine::GameObject* home = h.find("MainCanvas/Bar/HomeBtn");
    ASSERT_NE(home, nullptr) << "the overlay's bar";
    EXPECT_TRUE(home->activeInHierarchy());
    ASSERT_TRUE(h.tapOn(home));
    h.step(2);
    // The index shows the active scene is the hub again, and the lookup after it that this toy's
    // own tile is there too.
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
    EXPECT_NE(h.find("HubCanvas/HomePanel/Viewport/Content/" + toy.name), nullptr)
        << "the hub's tiles are back";
}

INSTANTIATE_TEST_SUITE_P(AllTiles, TileRoundTrip, ::testing::ValuesIn(tileRows()),
                         [](const ::testing::TestParamInfo<engine::SceneInfo>& p) {
                             // The index in front keeps test names distinct even if two scene
                             // names become alike below: index 7 with "Ice Cream" gives
                             // 7_Ice_Cream. GoogleTest wants letters, digits and underscores in
                             // these names.
                             std::string n = std::to_string(p.param.buildIndex) + "_" + p.param.name;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace
