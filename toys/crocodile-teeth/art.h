#pragma once
// The crocodile's parts, made in code once and kept for the process.
#include "engine/art/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_50::art {

engine::MeshPtr toothMesh();  // a blunt cone along +y from its base at 0, 1.1 high
// A snout lying flat (y up, `thickness` high, centred on y 0): straight sides from the back
// at z `back` to z `front` + `halfWidth`, then round to its tip at z `front`.
engine::MeshPtr snoutMesh(float halfWidth, float back, float front, float thickness, float bevel);
engine::MaterialPtr skin();
engine::MaterialPtr darkSkin();
engine::MaterialPtr mouth();
engine::MaterialPtr toothWhite();
engine::MaterialPtr eyeWhite();
engine::MaterialPtr pupil();
engine::MaterialPtr table();

void paintIcon(engine::Image& img);

}  // namespace Game_50::art
