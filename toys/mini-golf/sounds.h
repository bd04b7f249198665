#pragma once
// The green's sounds: the putter's tap, a ball set down, the rattle of a holed ball.
#include "engine/audio/audio_clip.h"

namespace Game_35::sounds {

engine::ClipPtr putt();
engine::ClipPtr drop();
engine::ClipPtr holed();

}  // namespace Game_35::sounds
