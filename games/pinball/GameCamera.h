#pragma once
// The camera's shake when a star is hit: faster and smaller over its time, ending exactly
// where it started.
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace Game_49 {

class GameCamera : public engine::Component {
public:
    static GameCamera* Instance;

    bool isShaking = false;
    float shakeTimer = 0, shakeDuration = 0, shakeFrequency = 0, shakeBounds = 0;
    engine::Vec2 shakeStartDir{0.2f, 1};
    engine::Vec3 shakeOffset{};
    engine::Vec3 initialPosition{};
    // Beside the column in a wide window: the menu page's sand, the cabinet's wood in play.
    engine::Color menuBackground, tableBackground;

    void awake() override;
    void onDestroy() override;
    void lateUpdate() override;
    void dumpFields(nlohmann::json& fields) const override;

    void Shake(float frequency, float bounds, float duration);
    void ShowBackdrop(bool menu);
};

}  // namespace Game_49
