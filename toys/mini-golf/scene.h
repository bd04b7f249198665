#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_35 {

// A putting green with three holes: touch to drop a ball, pull back and let go to putt.
void buildMiniGolfScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_35

namespace mini_golf = Game_35;
