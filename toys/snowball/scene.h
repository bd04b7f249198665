#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_47 {

// A snow globe turning slowly on a wooden base, with snow falling inside.
void buildSnowballScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_47

// The scene table names this folder's rows by it.
namespace snowball = Game_47;
