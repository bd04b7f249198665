#pragma once
// One block of the tray: a hard knock against anything it meets asks the controller to
// play the click.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics3d/collision.h"

namespace Game_27 {

class NumberPuzzle;

class BlockPuzzle : public engine::Component, public engine::CollisionListener {
public:
    // Relative speeds above this knock audibly.
    static constexpr float kKnockSpeed = 5.0f;
    engine::Ref<NumberPuzzle> numberPuzzle;  // found on first need

    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Game_27
