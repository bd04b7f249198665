#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_44 {

// A bar of soap on a wooden table and a knife that slices it into cubes.
void buildSoapCuttingScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_44

namespace soap_cutting = Game_44;
