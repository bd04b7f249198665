#include "games/cube-puzzle/sticker_collider.h"

#include "engine/core/game_object.h"

namespace Game_25 {

void addStickerCollider(engine::GameObject&) {}
void removeStickerCollider(engine::GameObject&) {}

}  // namespace Game_25
