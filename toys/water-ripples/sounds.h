#pragma once
// A drop falling into still water, made from the engine's synthesis pieces.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace water_ripples::sounds {

// The plip of a drop: a bubble's rising ring and a soft splash; `take` varies it.
engine::ClipPtr drop(std::uint32_t take);

}  // namespace water_ripples::sounds
