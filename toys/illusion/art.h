#pragma once
// The gallery's optical illusions, each painted in code from its geometry, and the step
// buttons' arrows. Made once and kept for the process.
#include <string>
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"

namespace Game_43::art {

struct Illusion {
    std::string name;  // the picture's title, shown above it
    std::string hint;  // what to look for, shown below it
    engine::SpritePtr picture;
};
// Rotating snakes, café wall, Hering lines, Ebbinghaus circles, Müller-Lyer arrows, the
// scintillating grid and the Kanizsa triangle, in gallery order.
const std::vector<Illusion>& illusions();
// A soft white card behind the picture, and the left and right arrow glyphs.
engine::SpritePtr card();
engine::SpritePtr arrow(bool right);
engine::ClipPtr stepSound();

// Paints one illusion into a square image (exposed for the gallery and the tile icon).
engine::Image paintIllusion(int index, int size);

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_43::art
