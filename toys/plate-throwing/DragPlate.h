#pragma once
// The plate thrower: each tap on the wall or floor throws a plate, picked at random and
// tumbling, from the launch point at the tapped point. A plate is gone 5 s after its throw
// (sooner, in shards, when it smashes). Only the first finger throws, and a toy keeps at most
// kMaxInFlight plates and kMaxShards shards: past that the oldest go first.
#include <cstdint>
#include <vector>

#include "base/design_pattern/list_pool.h"
#include "base/gameplay/shatter.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/math/ray.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"

namespace Game_26 {

class Plate;

class DragPlate : public engine::Component {
public:
    static constexpr float kLifetime = 5.0f;
    static constexpr int kMaxInFlight = 20;
    static constexpr int kMaxShards = 100;

    std::vector<engine::Prefab> lstPlates;
    engine::Vec3 posStart;
    // Launch speed per unit of distance to the target: every plate reaches it in 1 / speed s.
    float speed = 2.5f;
    engine::Ray ray;
    engine::RaycastHit raycastHit;
    engine::Ref<engine::Camera> mainCamera;
    uint32_t layerCheck = 0;  // bit n: layer n
    float rangeCheck = 0;
    float minForce = 0, maxForce = 0;
    engine::Vec3 posInput, rangeInput;

    // Scene content beside the rules: how plates break and sound.
    std::vector<VelkKit::Base::GamePlay::ShardSet> shards;  // one set per template
    std::vector<engine::ClipPtr> crashClips;
    engine::ClipPtr throwClip;
    int shardLayer = 0;
    VelkKit::Base::GamePlay::ShardCap shardCap{kMaxShards};

    int thrown = 0;  // for the dump: throws so far
    int broken = 0;  // and plates smashed
    engine::Vec3 lastSmashPoint;

    void awake() override;
    void update() override;
    // Throws at what the ray through a screen point (bottom-left pixels) hits; false on a miss.
    bool Throw(engine::Vec2 screenPosition);
    // Called by a plate on its first hard knock.
    void Smash(Plate& plate);
    std::vector<engine::GameObject*> platesInFlight() const;

    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Routine vanish(engine::Ref<engine::GameObject> copy, uint32_t throwNumber, int design);
    void giveBack(engine::GameObject* copy, int design);
    void makeRoomInFlight();

    std::vector<VelkKit::Base::DesignPattern::ListPool> pools_;
    uint32_t throws_ = 0;
};

}  // namespace Game_26
