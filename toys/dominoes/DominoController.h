#pragma once
// The domino toy's controller: a tap shoots a ball from the camera along the tap; when
// every domino has been struck they all stand up again at once. Only the first finger
// shoots, and at most kMaxBalls are out: past that the oldest goes.
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/design_pattern/list_pool.h"
#include "base/design_pattern/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collision.h"
#include "engine/render/camera.h"

namespace Game_39 {

class Domino;

class DominoController : public VelkKit::Base::DesignPattern::SceneSingleton<DominoController> {
public:
    static constexpr float kBallLife = 4.0f;
    static constexpr float kShrinkSeconds = 0.25f;
    static constexpr int kMaxBalls = 20;

    engine::Ref<engine::Camera> mainCamera;
    std::vector<engine::Ref<Domino>> _dominoList;
    engine::Ref<engine::AudioSource> audioSource;
    engine::ClipPtr audioClip;   // wood on wood
    engine::ClipPtr ballClip;    // a ball's knock
    engine::ClipPtr shootClip;   // a ball shot off
    float speed = 12.0f;         // launch speed of a ball, metres a second
    engine::Prefab pf_Bullet;
    VelkKit::Base::DesignPattern::ListPool poolBullet;
    int NumberDomino = 0;
    int resets = 0;   // times the whole set stood up again
    int shots = 0;

    engine::GameObject* GetPool();
    bool AddPool(engine::GameObject* ball);
    void OnReset();
    // Shoots one ball through the screen point (engine pixels, bottom-left origin).
    void Shoot(engine::Vec2 screenPoint);
    // The click of a firm contact, louder for a harder one.
    void Click(const engine::Collision& collision, float impulse);

    void awake() override;
    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Routine ballLife(engine::Ref<engine::GameObject> ball, int shot);
    // Which shot each ball is out for, so a ball taken back early and shot again keeps
    // its new life.
    std::unordered_map<const engine::GameObject*, int> shotOfBall_;
};

}  // namespace Game_39
