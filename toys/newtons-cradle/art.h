#pragma once
// The cradle's steel, frame, base and table, made in code once and kept for the process.
#include "engine/art/image.h"
#include "engine/render/material.h"

namespace Game_45::art {

engine::MaterialPtr steelMaterial();
engine::MaterialPtr chromeMaterial();
engine::MaterialPtr baseMaterial();
engine::MaterialPtr tableMaterial();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_45::art
