#pragma once
// The slime's squish, made from the engine's synthesis primitives.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace Game_20::sounds {

// Wet, sticky squelching while the slime is pressed and worked: a seamless mono loop.
engine::ClipPtr squishLoop(std::uint32_t seed = 1);

}  // namespace Game_20::sounds
