#pragma once
// The table's sounds: balls meeting, the cue's tip, a ball dropping into a pocket.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Game_23::sounds {

std::vector<engine::ClipPtr> ballClicks();
engine::ClipPtr cueStrike();
engine::ClipPtr pocketDrop();

}  // namespace Game_23::sounds
