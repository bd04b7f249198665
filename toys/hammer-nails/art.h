#pragma once
// The plank, the nails and the hammer, made in code once and kept for the process.
#include "engine/art/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_42::art {

// A nail along +y from its head (y 0, facing -y) to its point (y 6).
engine::MeshPtr nailMesh();
// The hammer's steel head along +y: a striking face at each end (y 0 and 2.1), the neck
// for the handle between them.
engine::MeshPtr hammerHeadMesh();
engine::MeshPtr handleMesh();  // along +y from 0, `kHandleLength` long
inline constexpr float kHandleLength = 7.6f;

engine::MaterialPtr steel();
engine::MaterialPtr nailSteel();
engine::MaterialPtr handleWood();
engine::MaterialPtr grip();
engine::MaterialPtr plank();
engine::MaterialPtr bench();
engine::MaterialPtr dust();

void paintIcon(engine::Image& img);

}  // namespace Game_42::art
