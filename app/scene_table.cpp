#include "app/scene_table.h"

#include "engine/core/world.h"
#include "hub/hub_scene.h"

namespace app {

std::vector<engine::SceneInfo> sceneTable() {
    std::vector<engine::SceneInfo> rows;
    // Build number 0 is the hub.
    rows.push_back({0, "Home", "Home", buildHubScene, engine::Orientation::Portrait});
    return rows;
}

void setUpWorld(engine::World& world) {
    for (auto& row : sceneTable()) world.addScene(row);
}

}  // namespace app
