#pragma once
// The colour squares' looks and sounds, made in code once and kept for the process.
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace Game_8::art {

// The base colours a round may use: bright, deep and pale ones, so both ways of shading
// the odd square come up.
std::vector<engine::Color> palette();

engine::SpritePtr squareSprite();  // a white rounded tile, tinted with the round's colour
engine::SpritePtr ringSprite();    // a white rounded ring, drawn around the missed odd square
engine::SpritePtr menuPicture();   // a small grid with its odd square, for the menu

engine::ClipPtr hitSound(int round);
engine::ClipPtr failSound();
engine::ClipPtr pressSound();

void paintIcon(engine::Image& img);

}  // namespace Game_8::art
