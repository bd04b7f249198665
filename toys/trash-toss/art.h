#pragma once
// The trash toy's meshes, looks and sounds, made in code once and kept for the process.
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_33::art {

// A crumpled paper ball `radius` across its middle, faceted and lumpy.
engine::MeshPtr paperMesh(float radius);
engine::MaterialPtr paperMaterial();
// A tapered, open waste basket standing on y = 0, `height` tall, `topRadius` at its rim.
engine::MeshPtr basketMesh(float bottomRadius, float topRadius, float height);
engine::MaterialPtr basketMaterial();
engine::MaterialPtr floorMaterial();
engine::MaterialPtr wallMaterial();

engine::ClipPtr throwSound();
engine::ClipPtr inBasketSound();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_33::art
