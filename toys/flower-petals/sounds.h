#pragma once
// The flower's sounds: a petal taken, plucked off, and the flower growing back.
#include "engine/audio/audio_clip.h"

namespace Game_28::sounds {

engine::ClipPtr touch();
engine::ClipPtr pluck();
engine::ClipPtr regrow();

}  // namespace Game_28::sounds
