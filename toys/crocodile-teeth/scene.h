#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_50 {

// A toy crocodile with its mouth open; one of its teeth makes it bite.
void buildCrocodileTeethScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_50

namespace crocodile_teeth = Game_50;
