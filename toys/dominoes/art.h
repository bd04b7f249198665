#pragma once
// The domino toy's looks and sounds, made in code once and kept for the process.
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"

namespace Game_39::art {

// The lacquered colour of domino `index` along the line.
engine::MaterialPtr dominoMaterial(int index);
// The inlaid pips and the line across the middle.
engine::MaterialPtr pipMaterial();
engine::MaterialPtr ballMaterial();
engine::MaterialPtr tableMaterial();

engine::ClipPtr knockSound();
engine::ClipPtr ballSound();
// A ball shot off: a short rush of air.
engine::ClipPtr shootSound();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_39::art
