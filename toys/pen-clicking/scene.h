#pragma once

#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_36 {

// A retractable ballpoint pen over a notebook page; a tap anywhere clicks it.
void buildPenScene(engine::World& world);
// The toy's row of the scene table.
engine::SceneInfo entry();

}  // namespace Game_36

// The scene table names this folder's rows by it.
namespace pen_clicking = Game_36;
