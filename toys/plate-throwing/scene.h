#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_26 {

// A kitchen wall and floor that plates are thrown at.
void buildPlateThrowingScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_26

// The scene table names this folder's rows by it.
namespace plate_throwing = Game_26;
