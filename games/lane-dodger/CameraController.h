#pragma once
// The camera: a background colour drawn at start, and a 90° swing around the row at each
// camera milestone, during which play stands still.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class GameObject;
}

namespace Game_6 {

class PlayerController;
class UIManager;

class CameraController : public engine::Component {
public:
    static constexpr float rotateAngle = 90;
    static bool isCameraRotateFinish;

    engine::Ref<PlayerController> playerController;
    engine::Ref<Game_6::UIManager> UIManager;
    engine::Ref<engine::GameObject> target;
    bool startToRotateCamera = false;
    float rotateSpeed = 90;
    std::vector<engine::Color> colors;
    bool enableCheck = true;
    float timToEnableCheck = 5;
    int turns = 0;

    void awake() override { isCameraRotateFinish = true; }
    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    float turned_ = 0;
};

}  // namespace Game_6
