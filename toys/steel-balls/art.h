#pragma once
// The tray's floor and the steel balls, painted in code once and kept.
#include "engine/art/image.h"
#include "engine/render/texture.h"

namespace Game_15::art {

inline constexpr float kBallRadius = 0.6f;  // world units
engine::SpritePtr ballSprite();
engine::SpritePtr ballShadowSprite();
// One world unit square: the caller scales it to the tray.
engine::SpritePtr traySprite();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_15::art
