#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_12 {

// A fidget spinner on a dusk backdrop, with colour buttons below it.
void buildSpinnerScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_12

// The scene table names this folder's rows by it.
namespace spinner = Game_12;
