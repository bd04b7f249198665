#pragma once
// A breakable object: the intact model (tagged "Pickup" where a tap lands) and its
// pre-cut chunks, hidden until the break. A tap, a knock from flying chunks or a falling
// neighbour, or its own timer breaks it; it breaks once, however many of those come.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics3d/collision.h"

namespace engine {
class GameObject;
}

namespace Game_21 {

class destruction : public engine::Component, public engine::CollisionListener {
public:
    std::vector<engine::Ref<engine::GameObject>> Chunks;
    std::vector<engine::Ref<engine::GameObject>> HidingObjs;
    int Health = 100;
    float ExplosionForce = 0;
    float ChunksRotation = 0;
    float strength = 0;
    bool BreakByClick = true;
    bool DestroyAftertime = false;
    float time = 0;
    engine::Ref<engine::GameObject> FX;
    bool AutoDestroy = false;
    float AutoDestTime = 0;

    bool isBroken = false;

    void awake() override;
    void Crushing();
    void DestructObject();
    void onCollisionEnter(const engine::Collision& collision) override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_21
