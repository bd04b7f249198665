#pragma once
// The plate toy's meshes, materials and sounds, made in code once and kept for the process.
#include <vector>

#include "base/gameplay/shatter.h"
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_26::art {

struct PlateLook {
    engine::MeshPtr mesh;
    engine::MaterialPtr material;
    VelkKit::Base::GamePlay::ShardSet shards;
};
// The plate designs: plain white, a blue-rimmed one and a pale green one.
const std::vector<PlateLook>& plates();
// The plates are this wide.
inline constexpr float kPlateRadius = 0.22f;
// A few dozen points whose convex hull is the plate's: the collider's, since a hull of the
// whole mesh's vertices makes every contact test walk hundreds of points.
const std::vector<engine::Vec3>& plateHull();

engine::MaterialPtr wallTiles();
engine::MaterialPtr floorBoards();
engine::MaterialPtr skirting();

const std::vector<engine::ClipPtr>& crashSounds();
engine::ClipPtr throwSound();

void paintIcon(engine::Image& img);

}  // namespace Game_26::art
