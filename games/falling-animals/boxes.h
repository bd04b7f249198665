#pragma once
// The falling animal blocks: which kind is forbidden, where and how fast they fall, the
// pool they come from, and the bottom line they must not reach.
#include <array>
#include <string>

#include "base/design_pattern/scene_singleton.h"
#include "base/design_pattern/list_pool.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/physics2d/collision2d.h"

namespace engine {
class Rigidbody2D;
}

namespace Game_1 {

inline constexpr int kKinds = 7;
// The kinds in the forbidden-kind order, with their instruction colour codes.
struct Kind {
    const char* tag;
    engine::Color colorCode;
};
extern const std::array<Kind, kKinds> kKindTable;
// The instruction for a forbidden kind: "Don't touch Elephant".
std::string instructionFor(const std::string& tag);
engine::Color colorCodeFor(const std::string& tag);

// Picks the forbidden kind on its first frame and every 30 seconds after.
class ChooseBoxScript : public VelkKit::Base::DesignPattern::SceneSingleton<ChooseBoxScript> {
public:
    std::array<int, kKinds> boxes{};  // only its length is used
    std::string boxTag = "Elephant";
    float interval = 30;

    void start() override;
    void update() override;
    void onDestroy() override;
    void choose();
    void dumpFields(nlohmann::json& fields) const override;

private:
    float untilNext_ = 0;
};

// One list pool per kind, in the spawn order elephant, hippo, snake, pig, parrot,
// giraffe, panda.
class ObjectPooling : public VelkKit::Base::DesignPattern::SceneSingleton<ObjectPooling> {
public:
    std::array<engine::Prefab, kKinds> templates;  // in kKindTable order
    int poolAmount = 3;

    void start() override;
    void onDestroy() override;
    // A block of kind `kindIndex` (kKindTable order), at `position`, active.
    engine::GameObject* take(int kindIndex, engine::Vec3 position);

private:
    std::array<VelkKit::Base::DesignPattern::ListPool, kKinds> lists_;
    bool made_ = false;
};

class BoxSpawner : public VelkKit::Base::DesignPattern::SceneSingleton<BoxSpawner> {
public:
    std::array<int, kKinds> boxToSpawn{};
    float forceY = -2.2f;
    float maxForceY = -7.0f;
    float forceMultiplier = 1.15f;
    float forceIncreaseMileStone = 10;
    float forceMileStoneCount = 0;
    float minTime = 1.3f;
    float maxTime = 3.0f;
    // The columns the spawner moves between before each spawn.
    std::vector<float> lanes = {0};
    // A newcomer reads the hint first: the launches start at the player's first touch.
    bool waitForTouch = false;
    bool waiting = false;
    engine::Ref<engine::GameObject> hint;  // hidden once the launches start

    void start() override;
    void update() override;
    void onDestroy() override;
    void Spawn();
    void dumpFields(nlohmann::json& fields) const override;

private:
    void maybeSpawn();
    void begin();
    float untilNext_ = 0;
};

// On each block; its kind is its tag.
class BoxController : public engine::Component, public engine::TriggerListener2D {
public:
    engine::Ref<engine::Rigidbody2D> myBody;

    void awake() override;
    void onEnable() override;
    void start() override { fixedUpdate(); }
    void fixedUpdate() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

private:
    float lastY_ = 0;
};

// The bottom line: an allowed animal reaching it ends the game.
class BoxDetector : public VelkKit::Base::DesignPattern::SceneSingleton<BoxDetector>, public engine::TriggerListener2D {
public:
    bool isGameOver = false;

    void onDestroy() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Game_1
