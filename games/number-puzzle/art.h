#pragma once
// The number tray's looks and sounds, made in code once and kept for the process.
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_27::art {

struct Looks {
    engine::MeshPtr block;           // a rounded wooden block, one cell across
    engine::MaterialPtr blockWood;   // pale side grain with a little varnish
    engine::MeshPtr frameRail;       // the tray's rails, scaled per side
    engine::MaterialPtr frameWood;   // darker, warmer wood
    engine::MeshPtr floor;
    engine::MaterialPtr felt;        // the tray's cloth bottom
};
const Looks& looks();

const engine::ClipPtr& knockSound();
const engine::ClipPtr& pickSound();

void paintIcon(engine::Image& img);

}  // namespace Game_27::art
