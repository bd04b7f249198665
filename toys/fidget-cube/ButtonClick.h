#pragma once
// A sliding switch (Change: clicks from one end of its slot to the other) or a click-knob
// (Rotate: turns a 30 degree notch a press).
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace Game_46 {

enum class ButtonType : int { Change = 0, Rotate = 1 };

class ButtonClick : public engine::Component {
public:
    static constexpr float kOpenX = -1.35f;       // a closed switch slides here
    static constexpr float kClosedX = -1.414882f;  // an open switch slides here
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr float kNotchDegrees = 30.0f;
    static constexpr float kTurnSeconds = 0.5f;

    engine::ClipPtr audioClip;
    bool isOpen = true;
    bool isChange = false;
    ButtonType buttonType = ButtonType::Change;
    int notches = 0;  // a knob's turns so far; it rests on a whole notch

    void awake() override;
    void Action();
    void DeAction() {}
    void dumpFields(nlohmann::json& fields) const override;

private:
    float baseAngle_ = 0;  // a knob's z angle as built
    float angle_ = 0;      // a knob's z angle now
};

}  // namespace Game_46
