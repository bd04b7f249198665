#pragma once
// A star on the table: the ball's touch scores one, and the star bursts and is taken away.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics2d/collision2d.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Game_49 {

class Star2d : public engine::Component, public engine::TriggerListener2D {
public:
    bool isCollected = false;
    // Its picture, with "StarSpawn" and "StarHit" on its state player.
    engine::Ref<engine::GameObject> starSprite;

    void awake() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void dumpFields(nlohmann::json& fields) const override;

    void Spawn();
    void Recycle();
    void Reset();

private:
    engine::Animator* animator() const;
};

}  // namespace Game_49
