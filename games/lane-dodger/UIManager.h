/*
 * Declares the component that ties the labels and end-of-run buttons to the game's managers. The
 * scene builder fills in the references, and the methods look each one up before using it.
 */
#pragma once
// The labels, the score clock, the milestones, and the buttons shown once a run is over.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class TextView;
}  // namespace engine
namespace kit::arcade {
class GameOverPanel;
}

namespace Game_6 {

class GroundManager;
class CameraController;

class UIManager : public engine::Component {
public:
    engine::Ref<GroundManager> groundManager;
    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::TextView> score, bestScore, gold;
    engine::Ref<engine::GameObject> muteButton, unMuteButton, replayButton;
    engine::Ref<kit::arcade::GameOverPanel> gameOverPanel;
    int scoreToScaleGroundIncrease = 15, scoreToRotateCameraIncrease = 20;
    // The next score marks; update raises both by their increase at a camera turn, starting from
    // one increase each.
    int scoreToScaleGround = 15, scoreToRotateCamera = 20;
    bool enableCheck = true;
    bool buttonsShown = false;

    void awake() override;
    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

    void SoundClick();
    void ReplayButton();
    void HomeBtn();
    void EnableButton();

private:
    void ScoreClock();
    void showMuteState();
    // Set when the delayed EnableButton is booked, so later frames with gameOver still true don't
    // book it again.
    bool enableScheduled_ = false;
};

}  // namespace Game_6
