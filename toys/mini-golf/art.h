#pragma once
// The green, its wooden edging, holes, flags and the ball, made in code once and kept.
#include "engine/art/image.h"
#include "engine/render/material.h"

namespace Game_35::art {

engine::MaterialPtr greenMaterial();
engine::MaterialPtr roughMaterial();
engine::MaterialPtr edgeMaterial();
engine::MaterialPtr cupMaterial();
engine::MaterialPtr poleMaterial();
engine::MaterialPtr flagMaterial();
engine::MaterialPtr ballMaterial();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_35::art
