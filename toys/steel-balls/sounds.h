#pragma once
// The tray's sound: heavy steel balls knocking.
#include "engine/audio/audio_clip.h"

namespace Game_15::sounds {

engine::ClipPtr clack();

}  // namespace Game_15::sounds
