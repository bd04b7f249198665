#pragma once
// The switch board: a wall of 3D switches in three styles, each
// driving a lamp, and a row of flat switches.
#include "engine/core/scene.h"

namespace engine {
class World;
}

void buildSwitchBoardScene(engine::World& world);

namespace switch_board {
// The toy's row of the scene table.
engine::SceneInfo entry();
}  // namespace switch_board
