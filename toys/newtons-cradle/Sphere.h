#pragma once
// A ball of the cradle. Its knocks against the other balls are worked out by the
// controller; a knock on anything else clicks through it as well.
#include "engine/core/component.h"
#include "engine/physics3d/collision.h"

namespace Game_45 {

class Sphere : public engine::Component, public engine::CollisionListener {
public:
    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Game_45
