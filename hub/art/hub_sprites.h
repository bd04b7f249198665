#pragma once
// The hub's sprites, painted once per process on first use and shared by every scene.
#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "hub/kit/icons.h"

engine::SpritePtr hubIconSprite(HubIcon icon);
engine::SpritePtr appLogoSprite();
// The round face behind each overlay icon.
engine::SpritePtr roundButtonSprite();
// Stretchable (sliced) cards: the overlay bar and the dialog.
engine::SpritePtr barSprite();
engine::SpritePtr dialogSprite();
// A stretchable glossy button in `color` (one sprite per colour).
engine::SpritePtr pillButtonSprite(engine::Color color);
// The splash background: a soft vertical ramp to stretch over the screen.
engine::SpritePtr splashBackgroundSprite();
