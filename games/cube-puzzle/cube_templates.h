#pragma once
// The templates the cube is built from: a small cube (black body, six stickers named
// after their directions, all out of play until construction) and the big cube.
#include "engine/core/scene.h"

namespace Game_25 {

engine::Prefab smallCubeTemplate();
engine::Prefab bigCubeTemplate(float rotationTime, bool withSound = false);

}  // namespace Game_25
