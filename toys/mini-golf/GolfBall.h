#pragma once
// A golf ball: kinematic while it is placed and aimed, rolling once putted; it leaves the
// green when it drops into a hole, or shrinks away eight seconds after its putt. Either
// way it goes back to the pool once, and a hole counts it once.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"

namespace Game_35 {

class GolfController;

class GolfBall : public engine::Component, public engine::TriggerListener {
public:
    static constexpr float kLifeSeconds = 8;
    static constexpr float kShrinkSeconds = 0.25f;

    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<GolfController> controller;
    bool ieNow = false;      // the life-time is running (putted, not yet gone)
    float lifeLeft = 0;
    bool shrinking = false;
    bool holed = false;
    engine::Vec3 templateScale{1, 1, 1};

    void Action(engine::Vec3 force);
    void OnStart();

    void awake() override;
    void onEnable() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void leave();
};

}  // namespace Game_35
