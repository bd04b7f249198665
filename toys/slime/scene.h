#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_20 {

// The slime blob.
void buildSlimeScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_20

// The scene table names this folder's rows by it.
namespace slime = Game_20;
