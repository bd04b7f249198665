#pragma once
// The clock game's looks, made in code once and kept for the process. Clock parts are
// white, tinted by the game's colours; one unit of the world is 150 pixels of art.
#include "engine/art/image.h"
#include "engine/render/texture.h"

namespace Game_9::art {

engine::SpritePtr faceSprite();        // the dial, with its twelve ticks
engine::SpritePtr faceShadowSprite();  // a soft shadow under it
engine::SpritePtr handSprite();        // a waiting clock's slim hand
engine::SpritePtr arrowSprite();       // the current clock's hand: an arrow to fly along
engine::SpritePtr ringSprite();        // the ring the dot sits in
engine::SpritePtr centerSprite();
engine::SpritePtr dotSprite();
engine::SpritePtr menuPicture();       // the menu's clock face without its hand
engine::SpritePtr menuHand();          // its turning hand
engine::SpritePtr lockSprite();        // a padlock over a locked chapter

void paintIcon(engine::Image& img);

}  // namespace Game_9::art
