#pragma once
// The table's controller: the three screens' states, the two screen halves driving the
// flippers, the score and the best score kept under "BESTSCORE".
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Game_49 {

class Flipper2d;

inline constexpr const char* Key_BestScore = "BESTSCORE";

class GameLogic2d : public engine::Component {
public:
    enum class STATE { Menu = 0, Game = 1, GameOver = 2 };

    static GameLogic2d* Instance;

    STATE state = STATE::Menu;
    engine::Ref<Flipper2d> flipperLeft, flipperRight;
    bool isLeftScreenPressed = false;
    bool isRightScreenPressed = false;
    float screenHalfWidth = 0;
    int currentScore = 0;
    // Whether the last game beat the best stored before it (the game-over screen's badge).
    bool newBest = false;
    int gamesOver = 0;

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;

    void GameStart();
    void GameRestart() { GameStart(); }
    void GameOver();
    void AddScore(int score);
    int GetCurrentScore() const { return currentScore; }
    int GetBestScore() const;
    void SaveBestScore(int score);
    void HandlePlayerInput();
    void HandleFlippers();
};

}  // namespace Game_49
