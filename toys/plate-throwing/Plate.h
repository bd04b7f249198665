#pragma once
// A thrown plate: the first hard knock smashes it into shards with a crash; the plate itself
// then goes back to its pool.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/physics3d/collision.h"

namespace Game_26 {

class Plate : public engine::Component, public engine::CollisionListener {
public:
    int design = 0;            // which of the plate templates this is a copy of
    float breakSpeed = 2.5f;   // impact speed that smashes it
    bool isBroken = false;
    uint32_t throwNumber = 0;  // which throw this copy is out for

    void onEnable() override { isBroken = false; }
    void onCollisionEnter(const engine::Collision& collision) override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_26
