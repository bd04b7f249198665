/*
 * Polls the static state of the other managers and copies it into the labels each frame, so
 * nothing has to notify it of a change. A repeating message adds the survival points, and the end
 * of a run, seen in update, schedules the closing buttons once. Those buttons then lead to a
 * replay, the first scene or the mute switch.
 */
#include "games/lane-dodger/UIManager.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/text_view.h"
#include "games/lane-dodger/CameraController.h"
#include "games/lane-dodger/CoinManager.h"
#include "games/lane-dodger/GroundManager.h"
#include "games/lane-dodger/PlayerController.h"
#include "games/lane-dodger/ScoreManager.h"
#include "games/lane-dodger/SoundManager.h"
#include "kit/arcade.h"

namespace Game_6 {

namespace {
void setShown(engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->setActive(shown);
}
}  // namespace

void UIManager::awake() {
    onMessage("ScoreClock", [this] { ScoreClock(); });
}

void UIManager::start() {
    setShown(muteButton, false);
    setShown(unMuteButton, false);
    setShown(replayButton, false);
    invokeRepeating("ScoreClock", 1, 1);
}

// Runs once a second, and a tick that falls while the ground is still moving in, the camera is
// turning or the run is over is dropped, not made up later.
void UIManager::ScoreClock() {
    const GroundManager* ground = groundManager.get();
    if (ground && ground->finishMoveGround && !PlayerController::gameOver && CameraController::isCameraRotateFinish)
        if (ScoreManager::Instance) ScoreManager::Instance->AddScore(1);
}

void UIManager::update() {
    if (const ScoreManager* s = ScoreManager::Instance) {
        if (engine::TextView* t = score.get()) t->text = std::to_string(s->Score);
        if (engine::TextView* t = bestScore.get()) t->text = "BEST " + std::to_string(s->HighScore);
    }
    if (const CoinManager* c = CoinManager::Instance)
        if (engine::TextView* t = gold.get()) t->text = std::to_string(c->Coins);
    // A camera turn lasts many frames, and clearing enableCheck limits the raise to one: 15 and 20
    // become 30 and 40.
    if (!CameraController::isCameraRotateFinish && enableCheck) {
        scoreToScaleGround += scoreToScaleGroundIncrease;
        scoreToRotateCamera += scoreToRotateCameraIncrease;
        enableCheck = false;
    }
    if (PlayerController::gameOver && !enableScheduled_) {
        enableScheduled_ = true;
        after(1.5f, [this] { EnableButton(); });
    }
}

// Exactly one of the two buttons shows, and with no SoundManager the state counts as unmuted.
void UIManager::showMuteState() {
    const bool muted = SoundManager::Instance && SoundManager::Instance->IsMuted();
    setShown(muteButton, muted);
    setShown(unMuteButton, !muted);
}

void UIManager::EnableButton() {
    buttonsShown = true;
    setShown(replayButton, true);
    showMuteState();
    if (kit::arcade::GameOverPanel* p = gameOverPanel.get())
        if (const ScoreManager* s = ScoreManager::Instance) p->show(s->Score, s->HighScore, s->HasNewHighScore);
}

void UIManager::SoundClick() {
    SoundManager* s = SoundManager::Instance;
    if (!s) return;
    // Toggled before the click is played, so the click is heard when sound comes back and not when
    // it goes off.
    s->ToggleMute();
    showMuteState();
    s->PlaySound(s->hitButton);
}

void UIManager::ReplayButton() {
    if (SoundManager* s = SoundManager::Instance) s->PlaySound(s->hitButton);
    if (engine::Scene* scene = world().activeScene()) world().loadScene(scene->name());
}

void UIManager::HomeBtn() { world().loadScene(0); }

void UIManager::dumpFields(nlohmann::json& fields) const {
    fields["scoreToScaleGround"] = scoreToScaleGround;
    fields["scoreToRotateCamera"] = scoreToRotateCamera;
    fields["buttonsShown"] = buttonsShown;
}

}  // namespace Game_6
