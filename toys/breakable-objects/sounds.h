#pragma once
// The breakables' crash sounds, made from the engine's synthesis parts once and kept.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Game_21::sounds {

// Glazed pottery bursting: a hard crack, bright chips ringing, pieces clattering down.
const std::vector<engine::ClipPtr>& ceramicCrash();
// Glass shattering.
const std::vector<engine::ClipPtr>& glass();
// Boards splitting: a dry crack and hollow knocks of planks landing.
const std::vector<engine::ClipPtr>& woodCrack();
// A knuckle on the shelf: a tap that breaks nothing.
engine::ClipPtr shelfKnock();

}  // namespace Game_21::sounds
