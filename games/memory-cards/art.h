#pragma once
// The memory table's looks and sounds, made in code once and kept for the process.
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_38::art {

// Card size in world units.
inline constexpr float kCardWidth = 2.5f;
inline constexpr float kCardHeight = 3.5f;
inline constexpr float kCardDepth = 0.08f;

// How many different pictures there are (ids 1 .. kPictures).
inline constexpr int kPictures = 6;

struct Looks {
    engine::MeshPtr body;     // the card's rounded slab
    engine::MeshPtr face;     // a quad the size of the card, facing -z
    engine::MeshPtr shadow;   // a quad a little larger than the card
    engine::MaterialPtr edge;                  // the slab's paper
    engine::MaterialPtr back;                  // the patterned back
    std::vector<engine::MaterialPtr> fronts;   // one per picture, index id - 1
    engine::MaterialPtr shadowLook;
    engine::MaterialPtr felt;                  // the table
};
const Looks& looks();

// The picture `id` (1 .. kPictures) painted into a square image of any size.
void paintPicture(engine::Image& img, int id);

engine::ClipPtr flipSound();
// One chime per pair of a deal, each a step higher.
std::vector<engine::ClipPtr> matchSounds();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_38::art
