#pragma once
#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_25 {

// The cube puzzle: a 3x3x3 cube at the origin, the camera rig round it, the settings
// panel, the win message and the in-game overlay.
void buildCubePuzzleScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_25

// The scene table names this folder's rows by it.
namespace cube_puzzle = Game_25;
