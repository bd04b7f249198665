#pragma once
// The breathing swell, made from the engine's synthesis primitives.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace Game_37::sounds {

// A soft pad chord that swells over `seconds`: rising and brighter breathing in, settling
// lower and fading long breathing out. Peaks well under full scale.
engine::ClipPtr breathSwell(bool in, double seconds);

}  // namespace Game_37::sounds
