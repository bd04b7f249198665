#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

// The water toy's classes live in the global namespace; its scene functions here.
namespace water_ripples {

// A lake at dusk with a boardwalk and a stroller; a finger lifted from the water rings it.
void buildWaterScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace water_ripples
