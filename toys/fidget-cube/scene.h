#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_46 {

// A fidget cube floating in front of the camera: drag to turn it, work its gadgets.
void buildFidgetCubeScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_46

namespace fidget_cube = Game_46;
