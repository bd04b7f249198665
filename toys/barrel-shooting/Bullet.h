#pragma once
// A ball: it lives 4 s, shrinks away over 1 s, then goes back to the controller's pool.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics3d/rigidbody.h"

namespace Game_32 {

class Bullet : public engine::Component {
public:
    static constexpr float kFlightSeconds = 4.0f;
    static constexpr float kShrinkSeconds = 1.0f;
    static constexpr float kSpeckScale = 0.01f;

    engine::Ref<engine::Rigidbody> rigidbody;

    void awake() override;
    void onEnable() override;

private:
    engine::Routine expire();
};

}  // namespace Game_32
