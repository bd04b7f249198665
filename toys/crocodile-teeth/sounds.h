#pragma once
// The crocodile's sounds, made in code once and kept for the process.
#include "engine/audio/audio_clip.h"

namespace Game_50::sounds {

engine::ClipPtr toothClick();  // a plastic tooth clicking down into the gum
engine::ClipPtr bite();        // the jaw snapping shut, then a squeaky toy's squeal

}  // namespace Game_50::sounds
