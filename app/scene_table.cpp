#include "app/scene_table.h"

#include "engine/core/world.h"
#include "hub/hub_scene.h"
#include "engine/render/fixture_scene.h"
#include "toys/bubble-wrap/scene.h"
#include "toys/switch-board/scene.h"
#include "toys/piano/scene.h"
#include "toys/slime/scene.h"
#include "games/cube-puzzle/scene.h"
#include "games/knife-throw/scene.h"

namespace app {

std::vector<engine::SceneInfo> sceneTable() {
    std::vector<engine::SceneInfo> rows;
    // Build number 0 is the hub.
    rows.push_back({0, "Home", "Home", buildHubScene, engine::Orientation::Portrait});
    rows.push_back({1, "SwitchBoard", "Light Switches", buildSwitchBoardScene, engine::Orientation::Portrait});
    rows.push_back({2, "Bong Bong", "Bubble Wrap", Game_11::buildBubbleWrapScene, engine::Orientation::Portrait});
    rows.push_back({8, "Piano", "Piano", Game_17::buildPianoScene, engine::Orientation::Landscape});
    rows.push_back({10, "KnifeThrow", "Knife Throw", buildKnifeThrowScene, engine::Orientation::Portrait});
    rows.push_back({11, "Slime", "Slime", Game_20::buildSlimeScene, engine::Orientation::Portrait});
    rows.push_back({23, "Rubic", "Cube Puzzle", Game_25::buildCubePuzzleScene, engine::Orientation::Portrait});
    rows.push_back({100, "KnifeThrowPlay", "", buildKnifeThrowPlayScene, engine::Orientation::Portrait, false});
    // The renderer's check scene (not on the hub).
    rows.push_back({900, "Fixture", "Render Fixture", engine::buildRenderFixture, engine::Orientation::Portrait, false});
    return rows;
}

void setUpWorld(engine::World& world) {
    for (auto& row : sceneTable()) world.addScene(row);
}

}  // namespace app
