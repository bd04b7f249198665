#pragma once
// The breathing swell and the breath itself, made from the engine's synthesis primitives.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace Game_37::sounds {

// A soft pad chord that swells over `seconds`: rising and brighter breathing in, settling
// lower and fading long breathing out. Peaks well under full scale.
engine::ClipPtr breathSwell(bool in, double seconds);
// A breath in or out, `seconds` long: a soft rush of air that swells and fades.
engine::ClipPtr breath(bool in, double seconds = 4.0, std::uint32_t variation = 0);

}  // namespace Game_37::sounds
