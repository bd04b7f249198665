#pragma once
// The pool table's cloth, rails, pockets and balls, made in code once and kept.
#include "engine/art/image.h"
#include "engine/math/color.h"
#include "engine/render/material.h"

namespace Game_23::art {

engine::MaterialPtr clothMaterial();
engine::MaterialPtr cushionMaterial();
engine::MaterialPtr railMaterial();
engine::MaterialPtr pocketMaterial();
engine::MaterialPtr diamondMaterial();
// Ball n of the rack (1 to 15, 8 the black); 0 the white ball.
engine::MaterialPtr ballMaterial(int number);
engine::Color ballColor(int number);

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_23::art
