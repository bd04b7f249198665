#pragma once
// The climber's art, painted in code and cached: the climber, the three enemies, the
// platform slab (drawn pale, tinted red or green), clouds, the new-best burst and the icon.
#include "engine/art/image.h"
#include "engine/render/texture.h"

namespace Game_3::art {

engine::Image paintClimber(int size);
engine::SpritePtr climberSprite();
// 0: a spiky ball, 1: a beetle, 2: a slime.
engine::SpritePtr enemySprite(int kind);
engine::SpritePtr platformSprite();
engine::SpritePtr cloudSprite();
engine::SpritePtr burstSprite();
void paintIcon(engine::Image& img);

}  // namespace Game_3::art
