#pragma once
// A 3D switch: a press flips its logical state and animates the moving part to the
// other pose over 0.1 s with a click; at the end of the flip its lamp toggles. A press
// during a flip is dropped.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace Game_10 {

// One resting pose of the moving part: local position and local Euler angles (degrees).
struct ButtonState {
    engine::Vec3 pos;
    engine::Vec3 rot;
};

class SwitchButton3D : public engine::Component {
public:
    static constexpr float kFlipSeconds = 0.1f;

    engine::ClipPtr audioChangeClip;  // may be absent
    ButtonState stateOn, stateOff;
    ButtonState nowState;
    engine::Ref<engine::GameObject> pointLight;  // may be absent
    engine::Ref<engine::GameObject> indicator;   // lit while on (a push button's ring); may be absent
    engine::Ref<engine::GameObject> trans;       // the part that moves
    bool isOn = false;
    engine::RoutineId nowIe = 0;  // non-zero while a flip runs

    SwitchButton3D();
    void start() override;
    void Do_Action();
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Routine flip(ButtonState target, float duration);
    void pose(const ButtonState& from, const ButtonState& to, float t);
};

}  // namespace Game_10
