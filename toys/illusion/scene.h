#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_43 {

// A gallery of optical illusions painted in code, stepped with two buttons.
void buildIllusionScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_43

// The scene table names this folder's rows by it.
namespace illusion = Game_43;
