#pragma once
// The breakable objects' meshes, chunks, materials and the shelf, made in code once.
#include <string>
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_21::art {

struct ChunkLook {
    engine::MeshPtr mesh;              // in the chunk's own frame
    std::vector<engine::Vec3> hull;    // a few corner points for its collider
    engine::Vec3 center;               // where it sits in the whole object
    engine::Quat rotation;             // turned so that its own -z points out of the object
    float mass = 0.05f;
};
struct BreakableLook {
    std::string name;
    engine::MeshPtr mesh;       // standing on y = 0
    engine::Vec3 size;          // its box, for the intact collider
    engine::MaterialPtr material;
    std::vector<ChunkLook> chunks;
    engine::Color dust;         // the puff of debris at the break
    std::vector<engine::ClipPtr> crash;
};
// A blue and white vase, a green glass bottle, a terracotta pot and a wooden crate.
const std::vector<BreakableLook>& breakables();

engine::MaterialPtr shelfWood();
engine::MaterialPtr wallPaint();

void paintIcon(engine::Image& img);

}  // namespace Game_21::art
