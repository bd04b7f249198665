#pragma once
// The bulb toy's controller: a launcher tosses a bulb every second, a tap on a flying bulb
// smashes it (shatter, sound, vibration) and counts it.
#include <cstdint>

#include "base/design_pattern/list_pool.h"
#include "base/design_pattern/scene_singleton.h"
#include "base/gameplay/shatter.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/text_view.h"

namespace Game_34 {

class LightBulb;

class LightBulbController : public VelkKit::Base::DesignPattern::SceneSingleton<LightBulbController> {
public:
    static constexpr float kTapRange = 100.0f;
    static constexpr float kShatterSeconds = 3.0f;
    static constexpr int kMaxShards = 100;

    engine::Ref<engine::GameObject> leftSpawn, rightSpawn;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::TextView> numberText;
    engine::Ref<engine::AudioSource> audioSource;
    engine::ClipPtr audio_Shatter;
    engine::ClipPtr audio_Miss;  // a tap that smashed nothing
    int number = 0;
    float minSpeed = 0, maxSpeed = 0;  // launch speed, units per second
    float maxSpin = 0;                 // radians per second of tumble a bulb is tossed with
    engine::Prefab pf_parShatter;
    engine::Prefab pf_lightBulb;
    uint32_t layerCheck = 0;  // bit n: layer n
    VelkKit::Base::DesignPattern::ListPool poolObjs, poolPar;
    VelkKit::Base::GamePlay::ShardSet glassShards;
    int shardLayer = 0;
    VelkKit::Base::GamePlay::ShardCap shardCap{kMaxShards};

    int launched = 0;

    void awake() override;
    void start() override;
    void update() override;

    void AddPool(bool isPar, engine::GameObject* object);
    engine::GameObject* GetPoolObj();
    engine::GameObject* GetPoolPar(engine::Vec3 position);
    void OnSpawn(bool isLeft);
    // Smashes the bulb the ray through a screen point (bottom-left pixels) meets; false
    // when it meets none.
    bool Tap(engine::Vec2 screenPosition);
    // A tap that smashed nothing still answers, with a soft swish.
    void Miss();
    int misses = 0;

    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Routine launchLoop();
    engine::Routine returnEffect(engine::Ref<engine::GameObject> effect);
};

}  // namespace Game_34
