#pragma once
// A tossed bulb: it flies for 4 s and then goes back to the pool, unless a tap smashes it
// first.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/schedule/routine.h"

namespace Game_34 {

class LightBulb : public engine::Component {
public:
    static constexpr float kFlightSeconds = 4.0f;

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::RoutineId nowIE = 0;

    void awake() override;
    void onEnable() override;
    // Smashed: no expiry, at rest, back in the pool.
    void Action();

private:
    engine::Routine expire();
    void backToPool();
};

}  // namespace Game_34
