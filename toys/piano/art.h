#pragma once
// The piano's header, buttons and instrument samples, made in code once and kept for the
// process. The keys, painted at the size they are drawn, are in key_art.h.
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"

namespace Game_17::art {

struct Textures {
    engine::TexturePtr header;
    engine::TexturePtr sustainOn, sustainOff;
    engine::TexturePtr pianoOn, pianoOff, electricOn, electricOff, harpOn, harpOff;
    engine::TexturePtr sliderThumb;
};
const Textures& textures();

// Each sounds clean at the note the keyboard plays it unshifted: G4, A3 and F#4.
struct Instruments {
    engine::ClipPtr piano, electricPiano, harp;
};
const Instruments& instruments();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_17::art
