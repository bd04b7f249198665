#pragma once
// A pop bumper: it flashes, dings and kicks whatever strikes it back out.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics2d/collision2d.h"

namespace engine {
class Animator;
}

namespace Game_49 {

class Bumper2d : public engine::Component, public engine::CollisionListener2D {
public:
    float bumperForce = 4;
    // Plays "BumperHit".
    engine::Ref<engine::Animator> bumperSprite;
    int hits = 0;

    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_49
