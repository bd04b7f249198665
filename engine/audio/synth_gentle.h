#pragma once
// Sounds of the quiet toys: a retractable pen's two clicks, a breathing swell and a
// snow globe's music box. Same rules as synth.h: mono 48 kHz unless said otherwise, the
// same arguments give the same samples, build once per scene.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

// A retractable pen: `out` is the bright snap of the tip locking out, otherwise the
// lower, rounder clack of the spring pushing it back in.
ClipPtr penClick(bool out, std::uint32_t variation = 0);
// A soft pad chord that swells over `seconds`: rising and brighter breathing in, settling
// lower and fading long breathing out. Peaks well under full scale.
ClipPtr breathSwell(bool in, double seconds);
// A music box playing a slow lullaby, a seamless stereo loop of 24 seconds.
ClipPtr musicBoxLoop();
// A glassy shimmer of small bells, for snow whirled up in a globe, stereo.
ClipPtr snowShimmer(std::uint32_t variation = 0);

}  // namespace engine::synth
