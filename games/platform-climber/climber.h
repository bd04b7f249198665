#pragma once
// The climb: the running, jumping climber, the platforms that turn green when reached, the
// patrolling enemies, the spawner and pool, the camera that follows upward and the clouds.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/physics2d/collision2d.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Game_3 {

inline constexpr int kPlatformLayer = 8;
inline constexpr int kPassLayer = 9;  // passes through platforms
inline constexpr int kPlayerLayer = 10;
inline constexpr int kEnemyLayer = 11;

class PlayerController : public engine::Component, public engine::TriggerListener2D {
public:
    static PlayerController* instance;
    float speed = 2.0f;
    float moveLimit = 2.3f;
    float minJump = 9.1f, maxJump = 9.6f;
    int currentLayer = kPlayerLayer;
    float jumpForce = 9.1f;
    float groundRadius = 0.25f;
    engine::Vec2 groundOffset{0, -0.36f};  // the feet, from the centre
    uint32_t whatIsGround = 1u << kPlatformLayer;
    bool isGrounded = false;
    engine::Vec2 direction{1, 0};
    bool canJump = true;
    // The run also ends this far below the highest platform stood on.
    float fallLimit = 3.0f;
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::GameObject> spriteHolder;
    engine::ClipPtr jumpSound, landSound, gameOverSound;

    int jumps = 0;  // jumps started, for tests

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void dumpFields(nlohmann::json& fields) const override;
    engine::Vec2 ground() const;

private:
    void endRun();
    float squash_ = 0;
    float floorY_ = -1e9f;
    bool wasGrounded_ = true;
};

class EnemyController : public engine::Component {
public:
    float speed = 1.2f;
    float moveLimit = 2.3f;
    engine::Vec2 direction{1, 0};
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::GameObject> look;

    void onEnable() override;
    void update() override;
};

class PlatformController : public engine::Component, public engine::TriggerListener2D {
public:
    engine::Color green = engine::Color::hex(0x6CC36A);
    engine::Color red = engine::Color::hex(0xE86A6A);
    std::array<engine::Ref<engine::GameObject>, 3> enemies;
    float spawnerHeight = 0.55f;  // where an enemy walks, above the platform's centre
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    engine::Ref<engine::GameObject> lastEnemy;
    std::string detectedObject;
    engine::ClipPtr scoreSound;
    // A starting platform carries no enemy: a run begins clear.
    bool keepClear = false;

    void Settings();
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void dumpFields(nlohmann::json& fields) const override;
    bool isGreen() const { return green_; }

private:
    void colour(engine::Color c);
    void newBestEffect();
    bool green_ = false;
};

class ObjectPooling : public engine::Component {
public:
    static ObjectPooling* instance;
    std::function<engine::GameObject*()> makePlatform, makeScoreEffect;
    int count = 5;
    std::vector<engine::Ref<engine::GameObject>> ScoreEffect, SpawnPlatform;

    void awake() override;
    void start() override { fill(); }
    void onDestroy() override;
    // Makes the first `count` of each, inactive (once).
    void fill();
    engine::GameObject* GetPlatfrom();
    engine::GameObject* GetScoreEffect();

private:
    static engine::GameObject* take(std::vector<engine::Ref<engine::GameObject>>& list,
                                    const std::function<engine::GameObject*()>& make);
    bool filled_ = false;
};

class PlatformSpawner : public engine::Component {
public:
    static PlatformSpawner* instance;
    float distanceBtwPlatform = 2.5f;
    float startingY = -3.5f;
    int startingPlatforms = 5;
    float spawnAbove = 6.5f;  // the spawn point, above the camera
    float lastYValue = 0;
    int spawned = 0;

    void awake() override { instance = this; }
    void onDestroy() override;
    void start() override;
    void update() override;

private:
    engine::GameObject* place(float y, bool clear);
};

class CameraFollow : public engine::Component {
public:
    static CameraFollow* instance;
    float velocity = 0;
    engine::Ref<engine::GameObject> player;
    float distance = 0;
    bool playerGot = false;

    void awake() override { instance = this; }
    void onDestroy() override;
    void PlayerSettings();
    void fixedUpdate() override;
};

class CloudMove : public engine::Component {
public:
    float speed = 0.25f;
    float left = -1.5f, right = 1.5f;
    engine::Vec2 direction{1, 0};
    void update() override;
};

// The new-best burst: grows and fades, then returns to the pool after 2 s.
class DeactivateObject : public engine::Component {
public:
    float age = 0;
    void Deactivate();
    void update() override;
};

}  // namespace Game_3
