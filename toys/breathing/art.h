#pragma once
// The breathing screen's pictures and sounds, made in code once and kept for the process.
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"

namespace Game_37::art {

struct Looks {
    engine::SpritePtr sky;    // the calm background, top to bottom
    engine::SpritePtr bloom;  // the picture that breathes: six soft petals round a glow
    engine::SpritePtr ring;   // a faint ring the bloom fills at the top of a breath
    engine::SpritePtr ripple; // a soft ring spreading from a touch
};
const Looks& looks();

struct Sounds {
    engine::ClipPtr breathIn, breathOut, swellIn, swellOut, bell;
};
const Sounds& sounds();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_37::art
