#pragma once
// The cloth under the finger: each finger on the pane paints the clean look along its
// path, and a squeak answers the touch and every stretch of rubbing after it.
#include <map>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/render/paintable_texture.h"
#include "engine/ui/rect_transform.h"

namespace Game_29 {

class WipeFinger : public engine::Component {
public:
    engine::PaintableTexturePtr pane;
    engine::Ref<engine::RectTransform> paneRect;  // where the pane shows on screen
    engine::PaintableTexture::Brush brush;         // in pane texture pixels
    // Fingers landing this far outside the pane (screen pixels) still wipe its edge.
    float edgeReach = 40.0f;
    std::vector<engine::ClipPtr> squeaks;  // taken in turn
    float squeakEvery = 0.18f;             // share of the pane's width rubbed between squeaks

    int strokes = 0;
    int squeaksPlayed = 0;

    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    struct Finger {
        engine::Vec2 last;      // pane texture pixels
        float rubbed = 0;       // texture pixels since the last squeak
    };
    void squeak();
    std::map<int, Finger> fingers_;
};

}  // namespace Game_29
