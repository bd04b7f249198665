#pragma once
// The thin box a sticker is touched by. It covers the whole face of its small cube, so a
// ray at the cube never slips between stickers; out-of-play stickers lose theirs.
namespace engine {
class GameObject;
}

namespace Game_25 {

void addStickerCollider(engine::GameObject& sticker);
void removeStickerCollider(engine::GameObject& sticker);

}  // namespace Game_25
