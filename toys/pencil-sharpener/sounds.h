#pragma once
// The sharpener's sounds, made in code once and kept for the process.
#include "engine/audio/audio_clip.h"

namespace Game_48::sounds {

engine::ClipPtr scrape();   // the blade shaving wood: a short dry rasp
engine::ClipPtr tick();     // the crank turning freely: a small plastic tick
engine::ClipPtr usedUp();   // a pencil worn down: a soft pop and a bright two-note chime

}  // namespace Game_48::sounds
