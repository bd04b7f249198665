#pragma once
// The lawn toy's meshes, materials and sounds, made in code once and kept for the process.
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_14::art {

// A few clumps of blades, each a little different.
const std::vector<engine::MeshPtr>& clumps();
engine::MaterialPtr blades();
engine::MaterialPtr lawn();
engine::MaterialPtr hedge();
engine::MaterialPtr mowerBody();
engine::MaterialPtr rubber();
engine::MaterialPtr chrome();

void paintIcon(engine::Image& img);

}  // namespace Game_14::art
