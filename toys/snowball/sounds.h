#pragma once
// The snow globe's music box and the shimmer of its snow, made from the engine's
// synthesis primitives.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace Game_47::sounds {

// A music box playing a slow lullaby, a seamless stereo loop of 24 seconds.
engine::ClipPtr musicBoxLoop();
// A glassy shimmer of small bells, for snow whirled up in a globe, stereo.
engine::ClipPtr snowShimmer(std::uint32_t variation = 0);

}  // namespace Game_47::sounds
