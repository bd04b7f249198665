#pragma once
// The kit's sprites: the icon set and the overlay's pieces, painted once per process on first
// use (through the art cache) and shared by every scene.
#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "kit/icons.h"

engine::SpritePtr hubIconSprite(HubIcon icon);
// The round face behind each overlay icon.
engine::SpritePtr roundButtonSprite();
// Stretchable (sliced) cards: the overlay bar and the dialog.
engine::SpritePtr barSprite();
engine::SpritePtr dialogSprite();
// A stretchable glossy button in `color` (one sprite per colour).
engine::SpritePtr pillButtonSprite(engine::Color color);
