#pragma once
// The mower's engine, made from the engine's synthesis primitives.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace Game_14::sounds {

// A small petrol engine at work: a seamless mono loop of two seconds.
engine::ClipPtr mowerEngineLoop(std::uint32_t seed = 1);

}  // namespace Game_14::sounds
