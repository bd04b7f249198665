#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_18 {

// A cob of corn on a tablecloth, its kernels rubbed off with a finger.
void buildCornPeelingScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_18

namespace corn_peeling = Game_18;
