#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_27 {

// The wooden tray of fifteen numbered blocks.
void buildNumberPuzzleScene(engine::World& world);
// Lays out a tray with `blocks` blocks (fifteen in the game; a test may ask for more).
void buildNumberPuzzleTray(engine::World& world, int blocks);
engine::SceneInfo entry();

}  // namespace Game_27

// The scene table names this folder's rows by it.
namespace number_puzzle = Game_27;
