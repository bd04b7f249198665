#pragma once
// The menu's turning target and pulsing play button: they move while someone is at the menu
// and come to rest once nobody has touched the screen for a few seconds, so a menu left open
// costs next to nothing to show; the next touch sets them going again.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Knife {

class MenuMotion : public engine::Component {
public:
    static constexpr float kRestAfter = 8.0f;  // seconds without a touch

    engine::Ref<engine::GameObject> target;      // turns
    engine::Ref<engine::GameObject> playButton;  // pulses

    bool moving() const { return moving_; }

    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void begin();
    void rest();
    float sinceTouch_ = 0;
    bool moving_ = false;
};

}  // namespace Knife
