#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_23 {

// A free-play pool table seen from above: pull back from the white ball and let go to shoot.
void buildBilliardsScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_23

namespace billiards = Game_23;
