#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_7 {

// Four in a row against the computer.
void buildFourInARowScene(engine::World& world);
engine::SceneInfo entry();

}  // namespace Game_7

// The scene table names this folder's rows by it.
namespace four_in_a_row = Game_7;
