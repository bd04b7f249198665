#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_24 {

// A dartboard on a wall and one dart, thrown with an upward swipe.
void buildDartsScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_24

// The scene table names this folder's rows by it.
namespace darts = Game_24;
