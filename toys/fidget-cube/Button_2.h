#pragma once
// A rocker: each press flips it at once between its two poses, with a clack.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace Game_46 {

class Button_2 : public engine::Component {
public:
    bool isChange = false;
    engine::ClipPtr audioClip;
    bool isOpen = true;
    engine::Vec3 stateOpen, stateClose;  // local Euler poses

    void awake() override;
    void Action();
    void DeAction() {}
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_46
