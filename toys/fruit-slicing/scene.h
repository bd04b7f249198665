#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_41 {

// A cutting board with a fruit on it and a big kitchen knife that chops it slice by slice.
void buildFruitSlicingScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_41

namespace fruit_slicing = Game_41;
