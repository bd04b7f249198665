#pragma once
// The hammer's swing: it hangs raised, drops on its target in a blink and rises again.
// `pivot` is the child that turns about the grip; at its rest turn the head's face is at
// the hammer's own position, so a strike meets whatever the hammer was moved over.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace Game_42 {

class HammerSwing : public engine::Component {
public:
    static constexpr float kRaisedDegrees = -32.0f;
    static constexpr float kDownSeconds = 0.06f;
    static constexpr float kUpSeconds = 0.3f;

    engine::Ref<engine::GameObject> pivot;
    int swings = 0;

    void awake() override;
    void start() override;
    // One blow reaching depth `targetZ` (world z of what it strikes).
    void Swing(float targetZ);
    void dumpFields(nlohmann::json& fields) const override;

private:
    void pose(float down, float reach);  // down 0 raised .. 1 striking
    engine::Vec3 pivotRest_;             // the pivot's place in the hammer, as built
};

}  // namespace Game_42
