#pragma once
// Hop & Shop's art, painted in code and cached: the ten skins, the platform post, the coin,
// the sparkle, the water and the sky's clouds, and the tile icon.
#include <string>

#include "engine/art/image.h"
#include "engine/render/texture.h"

namespace Game_4::art {

inline constexpr int kSkins = 10;

struct SkinLook {
    const char* name;
    int cost;
};
// Names and prices of the ten skins, in shop order.
const SkinLook& skinLook(int index);

engine::Image paintSkin(int index, int size);
engine::SpritePtr skinSprite(int index);
engine::SpritePtr postSprite();
engine::SpritePtr sparkleSprite();
engine::SpritePtr waterSprite();
engine::SpritePtr cloudSprite();
void paintIcon(engine::Image& img);

}  // namespace Game_4::art
