#pragma once
// The barrel toy's meshes, materials and sounds, made in code once and kept for the process.
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/vec.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Game_32::art {

inline constexpr float kBarrelRadius = 0.3f;
inline constexpr float kBarrelHeight = 0.9f;
inline constexpr float kBallRadius = 0.14f;

// A steel drum with two rolled hoops, centred on its middle.
engine::MeshPtr barrelMesh();
// Its convex hull's corner points, fewer than the drawn mesh's.
const std::vector<engine::Vec3>& barrelHull();
// Painted drums, one colour each.
const std::vector<engine::MaterialPtr>& barrelPaints();
engine::MeshPtr ballMesh();
engine::MaterialPtr ballSteel();
engine::MaterialPtr floorConcrete();
engine::MaterialPtr backWall();
engine::MaterialPtr pallet();

engine::ClipPtr clangSound();
// A ball leaving the launcher: a short rush of air.
engine::ClipPtr fireSound();
// The reset button's rounded face with its soft shadow, drawn sliced.
engine::SpritePtr resetButton();

void paintIcon(engine::Image& img);

}  // namespace Game_32::art
