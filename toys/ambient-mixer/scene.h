#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_16 {

// Seven ambient sounds, all playing, each under its own slider.
void buildAmbientMixerScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_16

// The scene table names this folder's rows by it.
namespace ambient_mixer = Game_16;
