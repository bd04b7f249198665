/*
 * Makes items slide at the manager's speedItemMoving instead of speedObstacleMoving, through the
 * inherited movement.
 */
#include "games/lane-dodger/ItemController.h"

#include "games/lane-dodger/ObstaclesManager.h"

namespace Game_6 {

float& ItemController::speed() {
    static float none = 0;
    return ObstaclesManager::Instance ? ObstaclesManager::Instance->speedItemMoving : none;
}

}  // namespace Game_6
