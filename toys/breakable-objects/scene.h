#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_21 {

// A shelf of vases, bottles, pots and crates that shatter at a tap.
void buildBreakableObjectsScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_21

namespace breakable_objects = Game_21;
