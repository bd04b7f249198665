#pragma once
// Runs one visit to the cube game: builds the cube solved, scrambles it half a second
// later, opens and closes the settings panel, shows the win message and leaves.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace engine {
class TextView;
}

namespace Game_25 {

class BigCube;

class GameManager : public engine::Component {
public:
    int scrambleTimes = 20;
    float scrambleRotationTime = 0.12f;
    // Copied once per game, at the manager's own position (the world origin).
    engine::Prefab bigCubeTemplate;
    engine::Ref<engine::GameObject> winMessage;
    engine::Ref<engine::GameObject> settings;
    engine::Ref<BigCube> bigCubeInstance;
    bool cameraModeBefore = false;
    // Play time: reset when a scramble starts, counted while the player plays.
    float time = 0;
    int seconds = 0;
    int minutes = 0;
    std::string timeSoFar = "00:00";
    // Shows timeSoFar while the timer switch is on.
    engine::Ref<engine::TextView> timerLabel;

    void awake() override;
    void update() override;

    void BeginGame();
    void ScrambleCube();
    void ToggleSettings();
    void GameWasWon();
    void ReturnToMenu();
    void RestartGame();

    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_25
