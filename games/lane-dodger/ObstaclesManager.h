#pragma once
// Sends an obstacle (or a coin) across the row from a lane at the side every few
// seconds; each camera turn makes them come sooner and faster.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/math/vec.h"

namespace engine {
class GameObject;
}

namespace Game_6 {

class GroundManager;

class ObstaclesManager : public engine::Component {
public:
    static ObstaclesManager* Instance;

    engine::Ref<GroundManager> groundManager;
    engine::Ref<engine::GameObject> obstaclesManager;  // the lane origin, tagged "ObstacleManager"
    std::vector<engine::Prefab> arrayObstacles;
    float timeToWaitToCreateObstacle = 3;
    float timeDecreaseWhenCameraRotate = 1;
    float speedItemMoving = 4, speedObstacleMoving = 4;
    float speedItemMovingIncrease = 1.5f, speedObstacleMovingIncrease = 1.5f;
    std::vector<engine::Vec3> listPosition;
    bool enableCheck = true;
    int created = 0;
    // Obstacles that crossed the row and left the view.
    int passedObstacles = 0;

    void awake() override { Instance = this; }
    void start() override;
    void update() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    float wait_ = 0;
    bool skipFrame_ = false;
};

}  // namespace Game_6
