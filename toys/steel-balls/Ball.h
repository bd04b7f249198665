#pragma once
// A steel ball of the tray: tilting pushes it, and it clacks on a hard knock.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace Game_15 {

class BallController;

class Ball : public engine::Component, public engine::CollisionListener2D {
public:
    engine::Ref<engine::Rigidbody2D> _rigid;
    engine::Ref<engine::GameObject> gameobj;
    engine::Ref<BallController> ballController;

    void awake() override;
    void AddFore(engine::Vec2 force);
    void OnReset();
    void OnHit();
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace Game_15
