#pragma once
// Answers a touch on the breathing screen without changing the rhythm: a soft ring spreads
// and fades from the finger, with a quiet bell.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"

namespace Game_37 {

class TouchRipple : public engine::Component {
public:
    static constexpr float kSeconds = 1.4f;

    engine::Ref<engine::RectTransform> area;          // the canvas the rings are placed in
    std::vector<engine::Ref<engine::ImageView>> rings;  // used in turn
    engine::ClipPtr bell;
    int ripples = 0;

    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void ripple(engine::Vec2 screenPosition);
};

}  // namespace Game_37
