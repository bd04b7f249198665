#pragma once
// The app's one explicit table of scenes: a plain list of the rows each toy and game
// exports (its entry). The program, the tests and the benchmarks all use it.
#include <vector>

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace app {

std::vector<engine::SceneInfo> sceneTable();
// Adds the table and the app-wide systems to a fresh world.
void setUpWorld(engine::World& world);

}  // namespace app
