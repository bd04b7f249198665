#pragma once
// The snow globe's meshes, materials and sounds, made in code once and kept for the process.
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_47::art {

struct Globe {
    engine::MeshPtr base, ground, glass, trunk, fir, snowman, head, nose;
    engine::MaterialPtr wood, gold, snow, glassLook, bark, needles, carrot, coal, scarf, flake, backdrop, table;
};
const Globe& globe();

engine::ClipPtr musicBox();
engine::ClipPtr shimmer();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_47::art
