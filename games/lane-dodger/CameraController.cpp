/*
 * Sets a random background colour and swings the camera around its target when the score reaches a
 * milestone. Per frame, update looks for a milestone to start a turn, then advances a running turn
 * until it has covered rotateAngle. The static isCameraRotateFinish is false while the turn runs,
 * and the player, obstacle and ground code read it to react.
 */
#include "games/lane-dodger/CameraController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random_pick.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "games/lane-dodger/PlayerController.h"
#include "games/lane-dodger/ScoreManager.h"
#include "games/lane-dodger/SoundManager.h"
#include "games/lane-dodger/UIManager.h"

namespace Game_6 {

bool CameraController::isCameraRotateFinish = true;

void CameraController::start() {
    if (const engine::Color* c = engine::pick(random(), colors))
        if (auto* cam = gameObject()->getComponent<engine::Camera>()) cam->backgroundColor = *c;
    if (engine::GameObject* t = target.get()) transform().lookAt(t->transform().position());
}

void CameraController::update() {
    const ScoreManager* score = ScoreManager::Instance;
    const Game_6::UIManager* ui = UIManager.get();
    // Zero is excluded because 0 modulo any step is 0. The score can sit on a multiple for many
    // frames, so enableCheck lets it start one turn.
    if (score && ui && enableCheck && !PlayerController::gameOver && score->Score != 0 &&
        score->Score % ui->scoreToRotateCamera == 0) {
        startToRotateCamera = true;
        isCameraRotateFinish = false;
        enableCheck = false;
        turned_ = 0;
        ++turns;
        if (SoundManager* s = SoundManager::Instance) s->PlaySound(s->cameraRotate);
        if (PlayerController* p = playerController.get()) p->touchDisable = true;
    }
    if (!startToRotateCamera) return;
    // The clamp ends the turn at 90 degrees: with 89.5 done, a 0.02 s frame asks for 1.8 and gets
    // 0.5.
    const float step = std::min(rotateSpeed * time().deltaTime, rotateAngle - turned_);
    const engine::Vec3 pivot = target.get() ? target.get()->transform().position() : engine::Vec3{};
    transform().rotateAround(pivot, engine::Vec3::up(), step);
    turned_ += step;
    if (turned_ >= rotateAngle) {
        if (PlayerController* p = playerController.get()) p->touchDisable = false;
        startToRotateCamera = false;
        isCameraRotateFinish = true;
        after(timToEnableCheck, [this] { enableCheck = true; });
    }
}

void CameraController::dumpFields(nlohmann::json& fields) const {
    fields["startToRotateCamera"] = startToRotateCamera;
    fields["isCameraRotateFinish"] = isCameraRotateFinish;
    fields["turns"] = turns;
}

}  // namespace Game_6
