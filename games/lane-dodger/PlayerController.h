#pragma once
// The player's block: each tap sends it the other way along the row; it falls when no
// tile is under it, and an obstacle carries it off.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/math/vec.h"
#include "engine/physics3d/collision.h"

namespace Game_6 {

class GroundManager;
class CameraController;

class PlayerController : public engine::Component, public engine::TriggerListener {
public:
    static bool gameOver;

    engine::Ref<GroundManager> groundManager;
    engine::Ref<CameraController> cameraController;
    // The coin pick-up's sparkle.
    engine::Prefab particle;
    bool touchDisable = false;
    float movingSpeedOfPlayer = 7;
    float movingSpeedIncreaseOfPlayer = 0.7f;
    float speedPlayerFalling = 20;
    engine::Vec3 dir{};
    float dirTurn = 1;
    bool isGameOverSoundPlay = false;
    bool enableCheck = true;
    uint32_t groundLayers = ~0u;
    int taps = 0;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void fall();
};

}  // namespace Game_6
