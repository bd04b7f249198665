#pragma once
// The colour sort's looks and sounds, made in code once and kept for the process.
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"

namespace Game_40::art {

struct Looks {
    engine::SpritePtr chip;        // a white rounded tile, tinted with the swatch's colour
    engine::SpritePtr chipShadow;  // its soft shadow
    engine::SpritePtr chipGloss;   // a sheen down its left side
    engine::SpritePtr panel;       // the tray the row lies on
    engine::SpritePtr barShadow;
    engine::SpritePtr barGloss;
    engine::TexturePtr barMask;    // the reference bar's rounded outline, 900 x 110 units
};
const Looks& looks();

engine::ClipPtr liftSound();
engine::ClipPtr dropSound();
engine::ClipPtr solvedSound();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_40::art
