#pragma once
// The run on the character: waves on the level timers, the score every three seconds, the
// coins, and the end when an enemy touches the character.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collision.h"

namespace engine {
class GameObject;
class RectTransform;
class TextView;
}  // namespace engine
namespace kit::arcade {
class GameOverPanel;
}

namespace Game_5 {

inline constexpr const char* kPlaySceneName = "Game_Play_5";
inline constexpr const char* Key_BestScore = "bestscore";
inline constexpr const char* Key_Balance = "balance";
inline constexpr const char* Key_Music = "music";

class Main : public engine::Component, public engine::TriggerListener {
public:
    static int currentlevel;

    engine::Ref<engine::RectTransform> gamename;
    engine::Ref<engine::TextView> score, balancetext;
    engine::Ref<engine::RectTransform> buttons;
    engine::Prefab enemy, coin;
    engine::Ref<engine::GameObject> joystick, balance;
    engine::Ref<kit::arcade::GameOverPanel> gameoverpanel;
    bool isGameStarted = false;
    bool isCoinInstance = false;
    int scoreint = 0;
    bool isGameOver = false;
    int waves = 0;

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void dumpFields(nlohmann::json& fields) const override;

    void Level1();
    void Level2();
    void Level3();
    void Coins();
    void EnemySpawn();
    void Shop();
    void RestartGame();
    void HomeBtn();
    // The first press of the joystick.
    void BeginRun();

private:
    float menuSlide_ = 0;
};

}  // namespace Game_5
