#pragma once
// The green: a touch drops a ball where it lands, a pull back from it aims (the line
// follows the finger) and the release putts it away from the finger, as hard as the
// pull was long on the ground. A release whose ray meets nothing putts nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/design_pattern/list_pool.h"
#include "base/design_pattern/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/text_view.h"

namespace Game_35 {

class GolfController : public VelkKit::Base::DesignPattern::SceneSingleton<GolfController> {
public:
    engine::Prefab pf_GolfBall;
    float _speed = 1;  // force per world unit of pull on the ground
    float ballRadius = 0.1f;  // a ball is dropped resting on the green
    float _rangeCheck = engine::Physics3D::kInfinity;
    uint32_t _layerCheck = 0;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::TextView> _txtNumber;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::ClipPtr audioHole;
    engine::ClipPtr audioPutt;
    engine::ClipPtr audioDrop;
    int numberGolf = 0;
    engine::Ref<engine::GameObject> _nowBallSellect;
    VelkKit::Base::DesignPattern::ListPool list_PoolGolfs;
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<std::function<void()>> OnCompleteHandlers;
    int putts = 0;

    void UserInput();
    void ControlBall();
    // A ball from the pool (a new one when none is free), placed at `at`.
    engine::GameObject* GetPool(engine::Vec3 at);
    void AddPool(engine::GameObject* obj);
    // A ball dropped into a hole.
    void OnComplete();
    void Func_OnComplete();

    void awake() override;
    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    int finger_ = -1;
};

}  // namespace Game_35
