#pragma once
// The lake's pictures, meshes and sounds, made in code once and kept for the process.
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace water_ripples::art {

struct Looks {
    engine::TexturePtr sky;    // dusk: deep blue above, rose and gold at the horizon, the low sun
    engine::MeshPtr pine;      // a pine tree, 1 unit tall, standing on y = 0
    engine::MeshPtr hill;      // a low rounded hill standing on y = 0
};
const Looks& looks();

// Clips of drops, a few takes.
const std::vector<engine::ClipPtr>& drops();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace water_ripples::art
