#pragma once
// The fruit toy's sounds, made from the engine's synthesis parts once and kept.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Game_41::sounds {

// The blade through a slice: a short wet crunch.
const std::vector<engine::ClipPtr>& slice();
// The blade's edge meeting the board: a dull wooden tock.
const std::vector<engine::ClipPtr>& knock();
// A fruit finished: two soft rising bell notes.
engine::ClipPtr done();

}  // namespace Game_41::sounds
