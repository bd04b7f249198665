#pragma once
// Lane dodger: a block on a row of tiles, turned back and forth by taps, dodging what
// slides across.
#include "engine/core/scene.h"

namespace engine {
class Image;
class World;
}  // namespace engine

namespace Game_6 {

void buildLaneDodgerScene(engine::World& world);
engine::SceneInfo entry();

namespace art {
void paintIcon(engine::Image& img);
}

}  // namespace Game_6

namespace lane_dodger = Game_6;
