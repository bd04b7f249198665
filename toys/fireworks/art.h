#pragma once
// The fireworks' sky, hint, burst kinds and sounds, made in code once and kept.
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "toys/fireworks/FireworkStyle.h"

namespace Game_13::art {

// The night sky with its stars and a town's roofs along the bottom.
engine::SpritePtr sky();
// A pointing hand with a ring under its fingertip: "hold here".
engine::SpritePtr hand();
// The bursts a release picks from: every shape, in several colours.
std::vector<FireworkStyle> styles();

struct Sounds {
    engine::ClipPtr boom, light;
};
const Sounds& sounds();

void paintIcon(engine::Image& img);

}  // namespace Game_13::art
