#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_29 {

// A misted, grimy window over a lake at sunset; a finger wipes the glass clean, and a
// clean pane mists over again at once.
void buildCleanScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_29

namespace glass_wiping = Game_29;
