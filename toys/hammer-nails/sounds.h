#pragma once
// The hammer's sounds, made in code once and kept for the process.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Game_42::sounds {

// A steel hammer on a nail head: a bright ring over the plank's knock; several takes.
const std::vector<engine::ClipPtr>& nailBlows();
// The hammer on bare wood: a dull knock with no ring.
engine::ClipPtr boardKnock();

}  // namespace Game_42::sounds
