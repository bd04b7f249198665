#pragma once
// The player's dot: launched along the current clock's hand, it flies straight on until
// it lands on another clock or leaves the view.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace Game_9 {

class ClockControl;
class LevelControl;

class Pont : public engine::Component {
public:
    float speed = 5;
    float radius = 0.2f;
    engine::Ref<ClockControl> currenClock;
    engine::Ref<LevelControl> control;
    engine::Vec3 _axis;
    engine::Vec3 beforClock;

    void onEnable() override;
    // The launch: from the current clock along its hand; that clock is used up.
    void SetPoint();
    void update() override;

    void dumpFields(nlohmann::json& fields) const override;

private:
    void land(ClockControl& clock);
};

}  // namespace Game_9
