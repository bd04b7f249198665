#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_39 {

// A winding line of standing dominoes on a table; taps shoot balls at them.
void buildDominoScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_39

// The scene table names this folder's rows by it.
namespace dominoes = Game_39;
