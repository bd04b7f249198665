#pragma once
// An enemy: it tumbles straight across the arena from the side it entered, and goes at
// the far edge ("check").
#include "engine/core/component.h"
#include "engine/physics3d/collision.h"

namespace Game_5 {

class enemies : public engine::Component, public engine::TriggerListener {
public:
    float speed = 2;
    int fromside = 1;   // 1: along z, 2: along x
    int direction = 1;  // +1 or -1

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::GameObject* tumble_ = nullptr;
};

}  // namespace Game_5
