#pragma once
// Pinball: one table scene with its menu, play and game-over screens.
#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_49 {

void buildPinballScene(engine::World& world);
engine::SceneInfo entry();

}  // namespace Game_49

namespace pinball = Game_49;
