#pragma once
// The fidget cube's look, made in code once and kept for the process.
#include "engine/art/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_46::art {

engine::MeshPtr dialMesh();  // a fluted disc, faces along z
engine::MaterialPtr body();
engine::MaterialPtr dark();
engine::MaterialPtr coral();
engine::MaterialPtr cream();
engine::MaterialPtr sun();

void paintIcon(engine::Image& img);

}  // namespace Game_46::art
