#pragma once
// The pen's two clicks, made from the engine's synthesis primitives.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace Game_36::sounds {

// A retractable pen: `out` is the bright snap of the tip locking out, otherwise the
// lower, rounder clack of the spring pushing it back in.
engine::ClipPtr penClick(bool out, std::uint32_t variation = 0);

}  // namespace Game_36::sounds
