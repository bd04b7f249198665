#pragma once
// The hop: the character that charges and jumps, the posts that slide left while it flies,
// their coins, the pool and the level that lays posts out ahead, and the moving water.
#include <functional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics2d/collision2d.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace Game_4 {

inline constexpr float kPlayerX = -2.0f;
inline constexpr float kPlatformSpeed = 3.0f;

class PlatformScript : public engine::Component {
public:
    bool scored = false;
    int platformIndex = 0;
    engine::Ref<engine::GameObject> coinObj;
    engine::Ref<engine::Rigidbody2D> body;

    bool Scored() const { return scored; }
    int PlatformIndex() const { return platformIndex; }
    void Reset(int index, bool activeVal);
    void Move();
    void Stop();
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;
};

class ObjectPooling : public engine::Component {
public:
    static ObjectPooling* instance;
    std::function<engine::GameObject*()> platform;
    int poolAmount = 7;
    std::vector<engine::Ref<engine::GameObject>> Platform;

    void awake() override;
    void onDestroy() override;
    engine::GameObject* GetPlatform();
};

class PlayerController : public engine::Component,
                         public engine::CollisionListener2D,
                         public engine::TriggerListener2D {
public:
    static PlayerController* instance;
    engine::ClipPtr jump, coinCollect, dead, land, thud;
    engine::Ref<engine::GameObject> spriteHolder;
    engine::Ref<engine::Rigidbody2D> body;
    std::function<void(engine::Vec2)> sparkleAt;
    float lastJumpForce = 0;  // for tests
    int platformContacts = 0;

    void awake() override;
    void onDestroy() override;
    void update() override;
    void Jump(float jumpForce);
    void Compress(float ratio);
    void ChangeSprite();
    static void StopPlatforms();
    // On a post and no longer moving up or down (a small threshold, not an exact zero).
    bool standing() const;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void onCollisionExit2D(const engine::Collision2D& collision) override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    float compress_ = 1;
    float squash_ = 0;
};

class LevelController : public engine::Component {
public:
    static LevelController* instance;
    float maxJumpForce = 45.0f;
    bool gameStarted = false;
    float chargePower = 0;
    bool isCharging = false;
    float minPlatfromGap = 1.5f;
    float maxPlatformGap = 2.5f;
    int platformsSpawned = 0;

    float ChargePower() const { return chargePower; }
    void awake() override;
    void start() override;
    void onDestroy() override;
    void update() override;
    void PositionPlatform(float posX);
    void dumpFields(nlohmann::json& fields) const override;
};

// The water's waves and the clouds drift by at their speeds.
class BackgroundController : public engine::Component {
public:
    float waterSpeed = 0.35f, cloudsSpeed = 0.12f;
    float tileWidth = 2.56f;
    std::vector<engine::Ref<engine::GameObject>> waterTiles, clouds;
    void update() override;
};

// A short-lived flash (the coin's sparkle, the splash): grows and fades, then goes.
class Sparkle : public engine::Component {
public:
    float age = 0, life = 0.45f;
    void update() override;
};

}  // namespace Game_4
