#pragma once
// Turns the pane dirty again as soon as it is practically clean.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/render/paintable_texture.h"

namespace Game_29 {

class CleanScript : public engine::Component {
public:
    // Below this share of the pane still dirty, the pane is replaced by its dirty start.
    static constexpr float kCleanRatio = 0.001f;

    // The pane: its remaining-difference ratio is the counter, its reset the replacement.
    // The ratio is kept with every stroke and reset puts it back with the pixels, so a
    // replaced pane never reads clean for a frame longer.
    engine::PaintableTexturePtr pane;
    int resets = 0;

    void update() override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_29
