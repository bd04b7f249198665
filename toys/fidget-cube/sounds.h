#pragma once
// The fidget cube's clicks, made in code once and kept for the process.
#include "engine/audio/audio_clip.h"

namespace Game_46::sounds {

engine::ClipPtr slideSnap();    // the switch snapping into the end of its slot
engine::ClipPtr knobClick();    // a knob's detent: a crisp, bright tick
engine::ClipPtr rockerClack();  // a rocker flipping: a firm, lower clack
engine::ClipPtr dialTick();     // the dial passing a notch: small and soft

}  // namespace Game_46::sounds
