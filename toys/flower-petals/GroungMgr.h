#pragma once
// The ground under the flower: something landing on it may be the last petal down.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics3d/collision.h"

namespace Game_28 {

class FlowerGame;

class GroungMgr : public engine::Component, public engine::CollisionListener {
public:
    engine::Ref<FlowerGame> flowerGame;
    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Game_28
