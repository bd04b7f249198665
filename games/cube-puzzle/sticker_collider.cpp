#include "games/cube-puzzle/sticker_collider.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "games/cube-puzzle/cube_art.h"

namespace Game_25 {

void addStickerCollider(engine::GameObject& sticker) {
    // In the sticker's frame its face points along +y; the box spans the whole face.
    auto* box = sticker.addComponent<engine::BoxCollider>();
    box->setSize({1.0f, 0.02f, 1.0f});
    box->setCenter({0, kStickerThickness - 0.01f, 0});
}

void removeStickerCollider(engine::GameObject& sticker) {
    for (engine::Collider* c : sticker.getComponents<engine::Collider>()) sticker.world().destroy(c);
}

}  // namespace Game_25
