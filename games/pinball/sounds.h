#pragma once
// The table's own sounds (the flipper and the bumper come from the shared arcade set).
#include "engine/audio/audio_clip.h"

namespace Game_49::sounds {

// Two bright chime notes a fifth apart with a glassy sparkle.
engine::ClipPtr starCollect();
// A low falling tone as the ball goes down the drain.
engine::ClipPtr drain();
engine::ClipPtr flipper();
engine::ClipPtr bumper();
engine::ClipPtr menuButton();

}  // namespace Game_49::sounds
