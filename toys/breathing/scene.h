#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_37 {

// A guided breathing screen: a bloom that grows for 3.5 s and shrinks for 6.5 s.
void buildBreathScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_37

// The scene table names this folder's rows by it.
namespace breathing = Game_37;
