#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_32 {

// A stack of metal barrels that taps fire balls at.
void buildBarrelShootingScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_32

// The scene table names this folder's rows by it.
namespace barrel_shooting = Game_32;
