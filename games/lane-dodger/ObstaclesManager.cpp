/*
 * Counts down wait_ and then places a random prefab on a random lane, as a child of the lane
 * origin. Nothing is created until the ground is in place, during a camera turn or after game
 * over. The speeds kept here are read every frame by the moving obstacles and items, so a raise
 * also affects those already on their way.
 */
#include "games/lane-dodger/ObstaclesManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random_pick.h"
#include "engine/core/world.h"
#include "games/lane-dodger/CameraController.h"
#include "games/lane-dodger/GroundManager.h"
#include "games/lane-dodger/PlayerController.h"

namespace Game_6 {

ObstaclesManager* ObstaclesManager::Instance = nullptr;

void ObstaclesManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ObstaclesManager::start() {
    const int n = groundManager.get() ? groundManager.get()->numberOfGround : 5;
    const engine::Vec3 origin = obstaclesManager.get() ? obstaclesManager.get()->transform().position() : engine::Vec3{};
    listPosition.clear();
    // Lanes lie 2 units apart along z: with n = 5 the offsets are -5, -3, -1, 1, 3 and 5.
    for (int k = -n; k <= n; k += 2) listPosition.push_back(origin + engine::Vec3{0, 0, static_cast<float>(k)});
    wait_ = timeToWaitToCreateObstacle;
}

void ObstaclesManager::update() {
    if (!CameraController::isCameraRotateFinish && enableCheck) {
        // With the defaults the wait goes 3, 2, 1 and then stays at 1, while the speeds go 4, 5.5,
        // 7 and on without a limit.
        timeToWaitToCreateObstacle = std::max(1.0f, timeToWaitToCreateObstacle - timeDecreaseWhenCameraRotate);
        speedItemMoving += speedItemMovingIncrease;
        speedObstacleMoving += speedObstacleMovingIncrease;
        enableCheck = false;
        after(1.5f, [this] { enableCheck = true; });
    }
    if (wait_ > 0) {
        wait_ -= time().deltaTime;
        // The frame that ends the wait and the one after it create nothing; the earliest creation
        // is on the frame after those.
        if (wait_ <= 0) skipFrame_ = true;
        return;
    }
    if (skipFrame_) {
        skipFrame_ = false;
        return;
    }
    const GroundManager* ground = groundManager.get();
    // wait_ is left at or below zero here, so the test repeats every frame and an obstacle comes
    // as soon as the conditions hold.
    if (!ground || !ground->finishMoveGround || PlayerController::gameOver || !CameraController::isCameraRotateFinish) return;
    const engine::Prefab* which = engine::pick(random(), arrayObstacles);
    const engine::Vec3* at = engine::pick(random(), listPosition);
    if (!which || !at) return;
    world().instantiate(*which, *at, engine::Quat::identity(), obstaclesManager.get());
    ++created;
    wait_ = timeToWaitToCreateObstacle;
}

void ObstaclesManager::dumpFields(nlohmann::json& fields) const {
    fields["timeToWaitToCreateObstacle"] = timeToWaitToCreateObstacle;
    fields["speedObstacleMoving"] = speedObstacleMoving;
    fields["speedItemMoving"] = speedItemMoving;
    fields["created"] = created;
    fields["passedObstacles"] = passedObstacles;
}

}  // namespace Game_6
