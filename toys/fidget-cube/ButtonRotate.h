#pragma once
// A dial that follows a finger circling it, with no limit and no spin of its own. It ticks
// softly at each notch it passes.
#include "base/gameplay/crank_tracker.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace Game_46 {

class ButtonRotate : public engine::Component {
public:
    static constexpr float kTickDegrees = 30.0f;

    engine::Ref<engine::GameObject> pencilTr;  // the marker at the dial's middle
    float wheelAngle = 0;
    bool wheelBeingHeld = false;
    engine::Vec2 centerPoint;
    float wheelPrevAngle = 0;
    bool isCheck = false;
    engine::ClipPtr audioClip;  // the tick

    void awake() override;
    void update() override;
    void Action();
    void DeAction();
    void OnDrag();
    void dumpFields(nlohmann::json& fields) const override;

private:
    VelkKit::Base::GamePlay::CrankTracker crank_;
    engine::Vec2 finger_;  // where the finger working the dial was last seen
    float baseX_ = 0;
};

}  // namespace Game_46
