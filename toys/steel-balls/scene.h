#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_15 {

// Steel balls in a tray: tilt to roll them, drag one about and flick it.
void buildSteelBallsScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_15

namespace steel_balls = Game_15;
