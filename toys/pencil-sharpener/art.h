#pragma once
// The pencil, the sharpener and the holder, made in code once and kept for the process.
#include "engine/art/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_48::art {

inline constexpr float kPencilRadius = 0.42f;

engine::MeshPtr pencilBody(float length);  // six-sided, along +y from 0
engine::MeshPtr pencilWood();              // the sharpened cone, along +y from 0
engine::MeshPtr pencilLead();
engine::MeshPtr ferrule();                 // along +y from 0, 0.6 long
engine::MeshPtr eraser();                  // along +y from 0, 0.6 long
engine::MeshPtr knob();                    // the holder's fluted grip, along +y from 0

engine::MaterialPtr yellowPaint();
engine::MaterialPtr bareWood();
engine::MaterialPtr graphite();
engine::MaterialPtr brass();
engine::MaterialPtr pink();
engine::MaterialPtr redPlastic();
engine::MaterialPtr aluminium();
engine::MaterialPtr bladeSteel();
engine::MaterialPtr wall();
engine::MaterialPtr shaving();

void paintIcon(engine::Image& img);

}  // namespace Game_48::art
