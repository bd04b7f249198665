#pragma once
// The squeak of a fingertip rubbing wet glass, made from the engine's synthesis pieces.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace Game_29::sounds {

// One short squeak; `take` changes its pitch and grain a little.
engine::ClipPtr squeak(std::uint32_t take);

}  // namespace Game_29::sounds
