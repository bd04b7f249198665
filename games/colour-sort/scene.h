#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_40 {

// The colour sort: eight swatches of one gradient, shuffled, under their reference bar.
void buildColourSortScene(engine::World& world);
// The game's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_40

// The scene table names this folder's rows by it.
namespace colour_sort = Game_40;
