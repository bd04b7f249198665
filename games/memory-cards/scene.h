#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_38 {

// The memory table: twelve cards, six pairs, face down on felt.
void buildMemoryCardsScene(engine::World& world);
// The game's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_38

// The scene table names this folder's rows by it.
namespace memory_cards = Game_38;
