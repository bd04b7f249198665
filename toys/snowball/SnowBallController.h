#pragma once
// Turns the snowball about its own vertical axis, endlessly. The turn is `speedRotate`
// degrees per second of frame time, so it turns as fast at any frame rate.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Game_47 {

class SnowBallController : public engine::Component {
public:
    float speedRotate = 12.0f;  // degrees per second
    engine::Ref<engine::GameObject> tranSnow;

    void update() override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_47
