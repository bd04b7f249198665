#pragma once
// The pen's meshes and materials, the notebook page behind it and its two clicks, made in
// code once and kept for the process.
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_36::art {

struct Pen {
    // Fixed parts, in the pen's own frame (y along the pen, the nose's opening at 0.5).
    engine::MeshPtr nose, grip, barrel, band, clip;
    // The moving part, in its own frame: the plunger above, the writing tip 5.9 below.
    engine::MeshPtr plunger, tip;
    engine::MaterialPtr chrome, rubber, plastic, plungerPlastic, brass, page;
};
const Pen& pen();

engine::ClipPtr clickOut();
engine::ClipPtr clickIn();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_36::art
