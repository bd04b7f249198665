#pragma once
// A knife: waiting at the bottom, thrown straight up, stuck in the wood, or failed
// (it hit a stuck knife) and tumbling away. Pre-stuck knives start stuck.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace Knife {

class Knife : public engine::Component, public engine::CollisionListener2D {
public:
    float speed = 1;
    bool isFire = false;
    bool isHitted = false;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::ClipPtr knifeHitsfx;
    engine::ClipPtr ThrowKnifeSfx;

    void ThrowKnife();
    void DestroyMe();
    void gameOver();

    // Both box colliders on or off.
    void setCollidersEnabled(bool on);
    // The draw order of the knife's sprites.
    void setSortingOrder(int order);

    void awake() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void fail();
};

}  // namespace Knife
