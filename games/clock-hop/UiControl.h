#pragma once
// The play scene's screens: the labels of a level or a survival run, the stars won, the
// game-over panel with its retries, and the screen after the last level.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class Camera;
class GameObject;
class TextView;
}  // namespace engine

namespace kit::arcade {
class GameOverPanel;
}

namespace Game_9 {

class LevelControl;

class UiControl : public engine::Component {
public:
    engine::Ref<engine::TextView> TimeGame, Score, Star;
    engine::Ref<engine::GameObject> playLabels;  // time, score and star labels
    engine::Ref<LevelControl> control;
    engine::Ref<kit::arcade::GameOverPanel> gameOver;
    engine::Ref<engine::TextView> retryText, StarOver;
    engine::Ref<engine::TextView> addStar;  // "+2 ★" after a win
    engine::Ref<engine::GameObject> finalScreen;
    engine::Ref<engine::TextView> finalText;
    engine::Ref<engine::Camera> backGround, backGroundBand;
    // Stars won since the last full restart.
    int star = 0;
    // What the game-over panel's retry does now: pay stars to replay the level, or start
    // over from level 1 (levels); a new run (survival).
    enum class Retry { PaidRetry, StartOver, Survival } retry = Retry::StartOver;

    void start() override;

    void ShowGamePlay(bool b);
    void ShowGameOver(bool b);
    void WinGame();
    void LoadGamePlay();
    void ResetStarButton();
    void ResetButton();
    void ReStartGame();
    void ShowSuvival(bool b);
    void RetryBtn();
    void LoaHome();
    void HomeBtn();
    void setBackground(engine::Color color);

    void dumpFields(nlohmann::json& fields) const override;

private:
    void showStars();
    void ShowFinal();
};

}  // namespace Game_9
