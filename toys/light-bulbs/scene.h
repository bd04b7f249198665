#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_34 {

// Two launchers tossing light bulbs up into a night sky.
void buildLightBulbsScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_34

// The scene table names this folder's rows by it.
namespace light_bulbs = Game_34;
