#pragma once
// The hub's own sprites (the logo and the splash), painted once per process on first use.
// The icon set and the overlay's pieces are the kit's (kit/art/kit_sprites.h).
#include "engine/render/texture.h"
#include "kit/art/kit_sprites.h"

engine::SpritePtr appLogoSprite();
// The splash background: a soft vertical ramp to stretch over the screen.
engine::SpritePtr splashBackgroundSprite();
