#pragma once
// One piece of trash: it shrinks away four seconds after it is thrown unless it lands in
// the basket, whose trigger zone is tagged "Item".
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"

namespace Game_33 {

class ObjDrag : public engine::Component, public engine::TriggerListener {
public:
    static constexpr float kLifeSeconds = 4.0f;
    static constexpr float kShrinkSeconds = 0.5f;

    engine::Ref<engine::Rigidbody> rigidbody;
    bool isOn = false;
    engine::Vec3 caughtAt;  // where it entered the basket

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(engine::Collider& other) override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Routine expire();
    void stopExpiry();
    engine::RoutineId expiry_ = 0;
};

}  // namespace Game_33
