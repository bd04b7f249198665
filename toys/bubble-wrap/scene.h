#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_11 {

// The bubble wrap sheet.
void buildBubbleWrapScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_11

// The scene table names this folder's rows by it.
namespace bubble_wrap = Game_11;
