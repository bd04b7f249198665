#pragma once
// The play scene: launches, animals, the pipes, the camera shake and the play screen.
#include <array>
#include <string>
#include <vector>

#include "base/design_pattern/scene_singleton.h"
#include "base/design_pattern/list_pool.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/physics2d/collision2d.h"
#include "engine/render/texture.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class TextView;
}  // namespace engine
namespace kit::arcade {
class GameOverPanel;
}

namespace Game_2 {

// The position of a name is the colour index that scene.cpp also passes to the sprite functions,
// so reordering the names would part them from their pictures.
inline constexpr std::array<const char*, 4> kColours = {"Red", "Blue", "Green", "Yellow"};

class ObjectPooling : public VelkKit::Base::DesignPattern::SceneSingleton<ObjectPooling> {
public:
    std::array<engine::Prefab, 4> templates;  // red, blue, green, yellow
    int poolAmount = 3;

    void awake() override;
    void onDestroy() override;
    engine::GameObject* take(int colour, engine::Vec3 position);

private:
    std::array<VelkKit::Base::DesignPattern::ListPool, 4> lists_;
};

class SpawnerController : public VelkKit::Base::DesignPattern::SceneSingleton<SpawnerController> {
public:
    std::vector<engine::Vec3> spawnPoints;  // launch point i launches colour i
    std::array<engine::ClipPtr, 4> swingClips;
    float timeReduce = 0.1f;
    float timeDecreaseMileStone = 10;
    float timeMileStoneCount = 0;
    float minTime = 0.9f;
    float time = 2.2f;
    int lastI = -1;
    // A newcomer reads the hint first: the launches start at the player's first touch.
    bool waitForTouch = false;
    bool waiting = false;
    engine::Ref<engine::GameObject> hint;  // hidden once the launches start

    void start() override;
    void update() override;
    void onDestroy() override;
    void launch();
    void dumpFields(nlohmann::json& fields) const override;

private:
    float untilNext_ = 0;
};

class AnimalController : public engine::Component {
public:
    int maxUpForce = 800, minUpForce = 640;
    bool applyForce = false;
    // animalPrefab fills this in skin order, so its size is art::kSkins.
    std::vector<engine::SpritePtr> img;  // one per skin

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    void update() override;

private:
    engine::Ref<engine::Rigidbody2D> myBody_;
    engine::Ref<engine::Collider2D> objectCollider_;
};

// Trigger events need a trigger collider on the pipe; addPipe puts one on the same object, at the
// tube's mouth.
class PipeScript : public engine::Component, public engine::TriggerListener2D {
public:
    std::string animalTag;
    bool moving = false;
    std::array<engine::ClipPtr, 2> clips;  // [0] catch, [1] wrong
    // These match the layout in addPipe: pipes stand 1.5 apart, and the outermost two are 5.25
    // from the centre (-5.25 + 1.5 * 7 = 5.25). Change both places together.
    float step = 1.5f, edge = 5.25f, moveSeconds = 0.2f;

    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void startMove(float dx);
    engine::Vec3 from_, to_;
    float t_ = 0;
};

class PipeAnim : public engine::Component {
public:
    bool playAnim = false;
    engine::Ref<engine::Animator> anim;
    void update() override;

private:
    float idleIn_ = -1;
};

// Shakes the camera about the place it rests at, and puts it back there.
class CameraShake : public VelkKit::Base::DesignPattern::SceneSingleton<CameraShake> {
public:
    float shakeTimer = -1;
    float shakeAmount = 0;

    void awake() override;
    void onDestroy() override;
    void lateUpdate() override;
    void ShakeCamera(float timer, float amount);

private:
    engine::Vec3 rest_;
};

class InGameGui : public engine::Component {
public:
    engine::Ref<engine::TextView> ingameScore, pointText;
    engine::Ref<kit::arcade::GameOverPanel> gameOver;
    engine::Ref<engine::AudioSource> music;
    std::string mainMenu;
    int i = 0;

    void start() override;
    void update() override;
    void RetryBtn();
    void HomeBtn();
    void dumpFields(nlohmann::json& fields) const override;

private:
    bool shown_ = false;
    int bestAtStart_ = 0;  // only a score above it is a new best
};

// The menu's own buttons: rate, like, more games and the leaderboard on a panel the
// slide button moves in and out.
class MainMenu : public engine::Component {
public:
    static inline const char* kLikeSetting = "animalPipesLikeUrl";
    static inline const char* kMoreGamesSetting = "animalPipesMoreGamesUrl";
    engine::Ref<engine::GameObject> slidePanel;
    engine::Ref<engine::TextView> slideText;
    bool hidden = true;
    bool canTouchSlideButton = true;
    float slideGuard = 1.2f;
    float shownX = 0, hiddenX = 1300;

    void update() override;
    void RateBtn();
    void LikeBtn();
    void MoreGamesBtn();
    void SlideBtn();
    void dumpFields(nlohmann::json& fields) const override;

private:
    float guardLeft_ = 0;
};

}  // namespace Game_2
