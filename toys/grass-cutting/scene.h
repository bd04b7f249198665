#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_14 {

// A lawn of long grass and a lawn mower that follows the finger.
void buildGrassCuttingScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_14

namespace grass_cutting = Game_14;
