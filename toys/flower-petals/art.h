#pragma once
// The daisy, its stem and leaves, the grass and the soil, made in code once and kept.
#include "engine/art/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_28::art {

// A petal: long along y, narrow in x, thin in z, its base at the origin.
engine::MeshPtr petalMesh();
engine::MaterialPtr petalMaterial();
engine::MaterialPtr centreMaterial();
engine::MaterialPtr stemMaterial();
engine::MaterialPtr groundMaterial();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_28::art
