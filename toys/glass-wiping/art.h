#pragma once
// The window's pictures and the wipe's squeaks, made in code once and kept for the process.
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"

namespace Game_29::art {

// The pane's texture size: the dirt is soft, so a third of the reference pixels is plenty.
inline constexpr int kPaneWidth = 288, kPaneHeight = 456;

struct Looks {
    engine::SpritePtr view;   // the lake at sunset behind the glass
    engine::SpritePtr frame;  // the painted wooden frame (clear inside) with its sill
    engine::SpritePtr sheen;  // faint streaks of light on clean glass
};
const Looks& looks();
// The misted, grimy glass the pane starts as (and turns back into): kPaneWidth x kPaneHeight.
const engine::Image& dirtyGlass();
// The wiped look: the same size, see-through.
const engine::Image& cleanGlass();

// Short rubbing squeaks of a finger on wet glass, a few takes.
const std::vector<engine::ClipPtr>& squeaks();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_29::art
