#pragma once
// The cradle's sound: steel on steel.
#include "engine/audio/audio_clip.h"

namespace Game_45::sounds {

engine::ClipPtr ballClick();

}  // namespace Game_45::sounds
