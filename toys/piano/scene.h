#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_17 {

// The piano (landscape): the keyboard component with its pictures and instruments.
void buildPianoScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_17

// The scene table names this folder's rows by it.
namespace piano = Game_17;
