#pragma once
// The spinner's pictures and sounds, made in code once and kept for the process.
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace Game_12::art {

// Pixels per world unit of the spinner's pictures.
inline constexpr float kPixelsPerUnit = 128.0f;
// Where the three lobes' centres sit from the hub, and their radius, in world units.
inline constexpr float kArmDistance = 1.45f;
inline constexpr float kLobeRadius = 0.8f;
inline constexpr float kHubRadius = 0.62f;

struct Looks {
    engine::SpritePtr body;      // the three-lobed frame in light greys, for tinting
    engine::SpritePtr bearings;  // the steel rings and the centre cap, drawn untinted
    engine::SpritePtr shadow;    // a soft shadow lying under it
    engine::SpritePtr backdrop;  // the dusk gradient behind
};
const Looks& looks();
// A round colour button's face.
engine::SpritePtr swatch(engine::Color color);

struct Sounds {
    engine::ClipPtr grab, release, colour;
};
const Sounds& sounds();

void paintIcon(engine::Image& img);

}  // namespace Game_12::art
