#pragma once
// The table's art, painted in code and cached: the playfield, the chrome ball, the lit
// bumpers, the stars, the flippers, the dot-matrix score's glyphs and the tile icon.
#include "engine/art/image.h"
#include "engine/render/texture.h"

namespace Game_49::art {

// World units per playfield pixel are 1/kPlayfieldPixelsPerUnit.
inline constexpr float kPlayfieldPixelsPerUnit = 80.0f;
// The flipper sprite's centre lies this far from its hinge along the bat.
inline constexpr float kFlipperSpriteOffset = 0.74f;

engine::SpritePtr playfieldSprite();
engine::SpritePtr ballSprite();
engine::SpritePtr bumperSprite();
// The bumper's light: a warm halo, drawn additively, bright while it flashes.
engine::SpritePtr bumperGlowSprite();
engine::SpritePtr starSprite();
engine::SpritePtr starGlowSprite();
// Pointing right from its hinge (the right flipper flips it).
engine::SpritePtr flipperSprite();
// The display's dark glass and the glyphs lit on it: digits 0 to 9, 10 is blank.
engine::SpritePtr scorePanelSprite();
engine::SpritePtr dotGlyphSprite(int glyph);
engine::SpritePtr menuPicture();
void paintIcon(engine::Image& img);

}  // namespace Game_49::art
