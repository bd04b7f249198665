#pragma once
// The ball: it ends the game in the drain and goes back to its pool in the recycle zone.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics2d/collision2d.h"

namespace engine {
class Rigidbody2D;
}

namespace Game_49 {

inline constexpr const char* kTagDeadZone = "DEADZONE";
inline constexpr const char* kTagRecycleZone = "RECYCLEBALLZONE";
inline constexpr const char* kTagBall = "BALL";

class Ball2d : public engine::Component, public engine::TriggerListener2D {
public:
    bool isAlive = false;
    engine::Ref<engine::Rigidbody2D> rb;

    void awake() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_49
