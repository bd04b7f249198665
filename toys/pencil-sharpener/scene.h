#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_48 {

// A pencil pushed up into a sharpener; circling a finger round it cranks it.
void buildPencilSharpenerScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_48

namespace pencil_sharpener = Game_48;
