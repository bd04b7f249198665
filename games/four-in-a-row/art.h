#pragma once
// Four in a row's looks and sounds, made in code once and kept for the process.
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_7::art {

struct Looks {
    engine::MeshPtr cell;            // one square of the board's face
    engine::MaterialPtr cellFace;    // the face with its round hole
    engine::MeshPtr disc, rim;       // a piece: a thick disc with a raised ring
    engine::MaterialPtr blue, red;
    engine::MeshPtr plate;           // buttons and the message card, scaled
    engine::MaterialPtr card, again, home;
};
const Looks& looks();

const engine::ClipPtr& landSound();
const engine::ClipPtr& wonSound();
const engine::ClipPtr& lostSound();

void paintIcon(engine::Image& img);

}  // namespace Game_7::art
