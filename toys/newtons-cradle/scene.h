#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_45 {

// A Newton's cradle of five steel balls; a ball pulled aside and let go knocks the last
// one out on the far side.
void buildNewtonsCradleScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_45

namespace newtons_cradle = Game_45;
