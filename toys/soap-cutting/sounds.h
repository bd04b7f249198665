#pragma once
// The soap toy's sounds, made from the engine's synthesis parts once and kept.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Game_44::sounds {

// The blade coming through the bar: a soft, dry crunch with a little crumble after it.
const std::vector<engine::ClipPtr>& crunch();
// The blade settling on the soap's top.
engine::ClipPtr touch();

}  // namespace Game_44::sounds
