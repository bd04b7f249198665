#pragma once
// The game's art, painted in code and cached: the animals in four colours and four skins,
// the pipes, the backdrop and the tile icon.
#include "engine/art/image.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace Game_2::art {

inline constexpr int kSkins = 4;  // cat, bear, bunny, frog
engine::Color colour(int c);      // red, blue, green, yellow
engine::Image paintAnimal(int colour, int skin, int size);
engine::SpritePtr animalSprite(int colour, int skin);
engine::SpritePtr pipeSprite(int colour);
engine::SpritePtr backdropSprite();
engine::SpritePtr menuPicture();
void paintIcon(engine::Image& img);

}  // namespace Game_2::art
