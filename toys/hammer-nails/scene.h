#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_42 {

// A plank with nails standing out of it and a hammer that comes down where a finger taps.
void buildHammerNailsScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_42

namespace hammer_nails = Game_42;
