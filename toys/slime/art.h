#pragma once
// The slime's blob mesh, its looks and its squish sound, made in code.
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Game_20::art {

// A fresh blob (each slime deforms its own copy): a geodesic sphere with `frequency`
// subdivisions per icosahedron edge, squashed into a resting dome with a flat foot, its
// hidden underside left out (about 6.5 f^2 vertices). One unit across; its foot is at y = 0.
engine::MeshPtr blobMesh(int frequency);

// Glossy, a little translucent jelly in `tint` (the hub tile's colour), deepened so it
// reads as coloured slime; a faint inner glow of the same hue stands in for light
// scattered under the surface.
engine::MaterialPtr slimeMaterial(engine::Color tint);
engine::MaterialPtr tableMaterial();
// The soft shadow the blob casts on the table, to lie flat under it.
engine::TexturePtr contactShadow();

engine::ClipPtr squishSound();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_20::art
