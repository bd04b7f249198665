/*
 * Reports every new contact with the ground to FlowerGame::OnEnd(), which ignores it while petals
 * remain.
 */
#include "toys/flower-petals/GroungMgr.h"

#include "toys/flower-petals/FlowerGame.h"

namespace Game_28 {

void GroungMgr::onCollisionEnter(const engine::Collision&) {
    if (FlowerGame* game = flowerGame.get()) game->OnEnd();
}

}  // namespace Game_28
