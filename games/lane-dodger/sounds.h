#pragma once
// The lane dodger's sounds, from the shared arcade set and the engine's synthesis.
#include "engine/audio/audio_clip.h"

namespace Game_6::sounds {

engine::ClipPtr button();
engine::ClipPtr item();
engine::ClipPtr cameraTurn();
engine::ClipPtr tileRise();
engine::ClipPtr tileShrink();
engine::ClipPtr hit();
engine::ClipPtr turnAround();
engine::ClipPtr gameOver();

}  // namespace Game_6::sounds
