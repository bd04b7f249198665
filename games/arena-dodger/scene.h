#pragma once
// Arena dodger: steer a ball around a square arena with a thumb pad, out of the way of
// the tumbling blocks that cross it.
#include "engine/core/scene.h"

namespace engine {
class Image;
class World;
}  // namespace engine

namespace Game_5 {

void buildArenaScene(engine::World& world);
engine::SceneInfo entry();

namespace art {
void paintIcon(engine::Image& img);
}

}  // namespace Game_5

namespace arena_dodger = Game_5;
