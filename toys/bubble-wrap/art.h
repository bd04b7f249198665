#pragma once
// The bubble wrap's pictures and pop sounds, made in code once and kept for the process.
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"

namespace Game_11::art {

struct Sheet {
    std::vector<engine::SpritePtr> intact;  // several looks of a whole bubble
    std::vector<engine::SpritePtr> popped;  // several looks of a burst one
    engine::SpritePtr film;                 // the flat plastic between the bubbles, tiling
};
// Bubbles are painted `bubblePixels` across (their body, without the shadow margin).
const Sheet& sheet(int bubblePixels);

const std::vector<engine::ClipPtr>& popSounds();
// A soft puff of air as a fresh sheet inflates.
engine::ClipPtr refillSound();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_11::art
