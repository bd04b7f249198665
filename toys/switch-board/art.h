#pragma once
// The switch board's look and sound, made once per process.
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace switch_board {

struct Art {
    engine::MaterialPtr wall, plate, rocker, rockerCap, lever, leverBase, button, bulbGlass, filament, glow;
    engine::SpritePtr flatOn, flatOff;
    engine::ClipPtr rockerClick, toggleClick, buttonClick, flatClick;
};

const Art& art();
// The glow's material in a lamp colour (one per colour, shared).
engine::MaterialPtr glowMaterial(engine::Color color);
engine::MaterialPtr filamentMaterial(engine::Color color);

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace switch_board
