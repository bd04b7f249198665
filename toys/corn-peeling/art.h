#pragma once
// The corn toy's meshes, materials and sounds, made in code once and kept for the process.
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_18::art {

inline constexpr float kCobLength = 4.6f;
inline constexpr float kCobRadius = 0.42f;

engine::MeshPtr cobMesh();
engine::MaterialPtr cob();
// Kernels in a few shades of gold, so the rows are not one flat colour.
const std::vector<engine::MeshPtr>& kernels();
engine::MaterialPtr kernel();
engine::MeshPtr leafMesh();
engine::MaterialPtr leaf();
engine::MaterialPtr tablecloth();
// A kernel popping off: a short soft pop.
engine::ClipPtr popSound();

void paintIcon(engine::Image& img);

}  // namespace Game_18::art
