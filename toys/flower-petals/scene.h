#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_28 {

// A daisy whose petals a finger plucks and drops; once all are off it grows them back.
void buildFlowerPetalsScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_28

namespace flower_petals = Game_28;
