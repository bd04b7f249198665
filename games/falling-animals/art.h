#pragma once
// The game's art, painted in code and cached: the seven animal blocks, the sky, the
// ground line, the menu picture and the tile icon.
#include "engine/art/image.h"
#include "engine/render/texture.h"

namespace Game_1::art {

// The block of kind `kind` (the forbidden-kind order: elephant, hippo, snake, pig,
// parrot, panda, giraffe), `size` pixels square.
engine::Image paintAnimal(int kind, int size);
engine::SpritePtr animalSprite(int kind);
engine::SpritePtr skySprite();
engine::SpritePtr grassSprite();
engine::SpritePtr menuPicture();
// A white round swatch, tinted with the forbidden kind's colour code.
engine::SpritePtr swatchSprite();
void paintIcon(engine::Image& img);

}  // namespace Game_1::art
