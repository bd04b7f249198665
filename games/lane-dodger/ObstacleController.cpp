/*
 * Moves an obstacle left each frame and removes it when a camera turn is running or once it has
 * left the view. The speed lives in the ObstaclesManager, so one change there affects the
 * obstacles already sliding. Subclasses swap the speed and the passed() hook and keep the rest.
 */
#include "games/lane-dodger/ObstacleController.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "games/lane-dodger/CameraController.h"
#include "games/lane-dodger/ObstaclesManager.h"
#include "games/lane-dodger/PlayerController.h"

namespace Game_6 {

// Returned by reference because update also writes through it; the static stands in when there is
// no manager.
float& ObstacleController::speed() {
    static float none = 0;
    return ObstaclesManager::Instance ? ObstaclesManager::Instance->speedObstacleMoving : none;
}

void ObstacleController::passed() {
    if (ObstaclesManager::Instance) ++ObstaclesManager::Instance->passedObstacles;
}

void ObstacleController::start() {
    dir = engine::Vec3::left();
    if (engine::GameObject* o = world().findWithTag("ObstacleManager")) temp = o->ref();
}

void ObstacleController::update() {
    if (!CameraController::isCameraRotateFinish) {
        world().destroy(gameObject());
        return;
    }
    // This overwrites the manager's shared speed, so the others of the same kind speed up too.
    if (PlayerController::gameOver) speed() = 20;
    transform().setPosition(transform().position() + dir * (speed() * time().deltaTime));
}

void ObstacleController::lateUpdate() {
    const auto* r = gameObject()->getComponentInChildren<engine::Renderer>();
    if (!r) return;
    // Seen in the last drawn frame; out of view only counts once it has been in it.
    if (r->isVisible()) {
        wasSeen = true;
    } else if (wasSeen) {
        passed();
        world().destroy(gameObject());
    }
}

void ObstacleController::dumpFields(nlohmann::json& fields) const { fields["wasSeen"] = wasSeen; }

}  // namespace Game_6
