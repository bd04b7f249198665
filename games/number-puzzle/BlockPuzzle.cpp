/*
 * Passes knocks faster than kKnockSpeed to the NumberPuzzle on the block's topmost ancestor, whose
 * PlaySound plays at most one a frame.
 */
#include "games/number-puzzle/BlockPuzzle.h"

#include "engine/core/game_object.h"
#include "games/number-puzzle/NumberPuzzle.h"

namespace Game_27 {

void BlockPuzzle::onCollisionEnter(const engine::Collision& collision) {
    if (collision.relativeVelocity.length() <= kKnockSpeed) return;
    if (!numberPuzzle) {
        engine::GameObject* root = gameObject();
        while (root->parent()) root = root->parent();
        // Kept once found; until then each hard knock climbs the parents again.
        if (auto* controller = root->getComponent<NumberPuzzle>()) numberPuzzle = controller->ref<NumberPuzzle>();
    }
    if (NumberPuzzle* controller = numberPuzzle.get()) controller->PlaySound();
}

}  // namespace Game_27
