#pragma once
// The soap toy's meshes and materials, made in code once and kept for the process.
#include <vector>

#include "engine/art/image.h"
#include "engine/math/vec.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_44::art {

inline constexpr int kRows = 8;           // slices along the bar
inline constexpr int kAcross = 4;         // cubes across it
inline constexpr int kLayers = 2;         // and up it
inline constexpr float kCube = 0.3f;      // every piece is this cube
inline constexpr float kLength = kRows * kCube, kDepth = kAcross * kCube, kHeight = kLayers * kCube;

struct Piece {
    engine::MeshPtr mesh;  // centred on `center`
    engine::Vec3 center;   // in the bar's space: x along it from -kLength/2, y up from 0
};
// Each row's pieces, cut from one bar with softly rounded edges; outside faces a touch
// darker than the fresh cut faces.
const std::vector<std::vector<Piece>>& pieces();

// The bars' colours in turn: lavender, mint, rose, butter.
const std::vector<engine::Color>& soapColors();
engine::MaterialPtr soapMaterial();
engine::MaterialPtr tableWood();
engine::MeshPtr bladeMesh();
engine::MaterialPtr steel();
engine::MaterialPtr handle();

void paintIcon(engine::Image& img);

}  // namespace Game_44::art
