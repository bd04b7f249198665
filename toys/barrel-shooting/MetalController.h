#pragma once
// The barrel toy's controller: each tap fires a pooled ball from the camera at the tapped
// point, barrels clang when knocked hard, and the reset button stands them all back up.
// Only the first finger fires, and at most kMaxBalls are out: past that the oldest goes.
#include <vector>

#include "base/design_pattern/list_pool.h"
#include "base/design_pattern/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/math/ray.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "toys/barrel-shooting/MetalBarrel.h"

namespace Game_32 {

class MetalController : public VelkKit::Base::DesignPattern::SceneSingleton<MetalController> {
public:
    static constexpr int kMaxBalls = 20;

    engine::Ref<engine::AudioSource> audioSource;
    engine::ClipPtr clipCollision;
    engine::ClipPtr clipFire;  // each shot, softly
    engine::Ref<engine::Camera> mainCamera;
    engine::Prefab pf_Bullet;
    float m_speed = 0;  // the ball's launch speed, units per second
    std::vector<engine::Ref<MetalBarrel>> metalBarrels;
    uint32_t shotLayers = engine::Physics3D::kAllLayers;  // what a shot aims at

    VelkKit::Base::DesignPattern::ListPool listOP;
    engine::Ray lastRay;
    engine::Vec3 lastAim;
    int shots = 0;
    int clangs = 0;

    void awake() override;
    void update() override;
    // Fires a ball from the camera through a screen point (bottom-left pixels).
    void Shoot(engine::Vec2 screenPosition);
    engine::GameObject* ReturnOP(engine::Vec3 position);
    void AddOP(engine::GameObject* ball);
    void OnReset();
    // A knock of `impulse` on a barrel.
    void Clang(float impulse);
    int toppledCount() const;

    void dumpFields(nlohmann::json& fields) const override;

};

}  // namespace Game_32
