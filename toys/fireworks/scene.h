#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_13 {

// A night sky over a town: a spark follows the finger and bursts where it lets go.
void buildFireworksScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_13

// The scene table names this folder's rows by it.
namespace fireworks = Game_13;
