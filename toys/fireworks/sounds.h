#pragma once
// The fireworks' boom, made from the engine's synthesis kit.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace Game_13::sounds {

// A firework bursting high up: a deep boom rolling away and a falling shower of crackles,
// stereo.
engine::ClipPtr fireworkBurst(std::uint32_t variation = 0);

}  // namespace Game_13::sounds
