#pragma once
// Switches between the menu, the table in play and the game-over card, and writes their
// numbers.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class TextView;
}  // namespace engine
namespace kit::arcade {
class GameOverPanel;
}

namespace Game_49 {

class DotMatrixScore;

class MenuLogic2d : public engine::Component {
public:
    static MenuLogic2d* Instance;

    engine::Ref<engine::GameObject> menuPanel, gamePanel;
    engine::Ref<kit::arcade::GameOverPanel> gameOverPanel;
    engine::Ref<engine::TextView> menuBestScore;
    engine::Ref<DotMatrixScore> gameCurrentScore;

    void awake() override { Instance = this; }
    void onDestroy() override;

    void MenuShow();
    void GameShow();
    void GameOverShow();
    void GameUpdate();
    void GameOverUpdate();
    void PressMenuButtonPlay();
    void PressGameOverButtonRestart();
};

}  // namespace Game_49
