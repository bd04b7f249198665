#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_33 {

// A waste basket on the floor and crumpled paper thrown at it with swipes.
void buildTrashTossScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_33

// The scene table names this folder's rows by it.
namespace trash_toss = Game_33;
