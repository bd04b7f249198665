#pragma once
// The crocodile: each press sinks a tooth with a click; the trap tooth makes the jaw snap
// shut with a bite. The mouth opens again with a new trap 3 s after a bite, or 3 s after
// every safe tooth is down.
#include <cstdint>
#include <vector>

#include "base/design_pattern/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/render/camera.h"

namespace Game_50 {

class Tooth;

class CrocodileController : public VelkKit::Base::DesignPattern::SceneSingleton<CrocodileController> {
public:
    static constexpr float kBiteSeconds = 0.1f;
    static constexpr float kResetSeconds = 3.0f;

    engine::Ref<engine::AudioSource> audioSource;
    engine::ClipPtr audioTooth;
    engine::ClipPtr audioBite;
    engine::Ref<engine::Camera> mainCamera;
    std::vector<engine::Ref<Tooth>> tooths;
    float rangeCheck = 100;
    uint32_t layerCheck = 0;  // bit n: layer n
    engine::Ref<engine::GameObject> _crocodileTrans;
    engine::Vec3 defaultAngle;
    engine::Vec3 biteAngle;
    bool isComplete = false;
    int numberTouch = 0;

    int games = 0;  // games begun in this visit
    int bites = 0;

    void awake() override;
    void start() override;
    void update() override;

    void OnReset();
    void Bite();
    void PlayAudioTooth();
    // Presses the tooth the ray through a screen point (bottom-left pixels) meets; false
    // when it meets none, or one already sunk.
    bool Press(engine::Vec2 screenPosition);

    void dumpFields(nlohmann::json& fields) const override;

private:
    // One new game at a time: however many ends of a game are seen, one reset follows.
    void scheduleReset();
};

}  // namespace Game_50
