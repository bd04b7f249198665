#pragma once
// A coloured ball: it drops out of play in a pocket and clicks when a moving ball meets it.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"

namespace Game_23 {

class SnookerController;

class Ball : public engine::Component, public engine::CollisionListener, public engine::TriggerListener {
public:
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Vec3 _defaultPos;
    engine::Ref<SnookerController> controller;

    void awake() override;
    void OnReset();
    void PlaySound(float speed);
    void onCollisionEnter(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace Game_23
