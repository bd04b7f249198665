#pragma once
// Scene-wide look: ambient light from above and below, the rim light that lifts edges
// from the background, multisampling, and a default key light for scenes without lights.
#include "engine/math/color.h"

namespace engine {

struct RenderSettings {
    Color ambientSky{0.50f, 0.53f, 0.60f};
    Color ambientGround{0.33f, 0.30f, 0.30f};
    Color rimColor{0.22f, 0.22f, 0.26f};
    int msaaSamples = 4;       // 0 or 1 turns multisampling off
    bool defaultLight = true;  // a soft key light when no Light is enabled
    // Meshes of one mesh and material draw in one instanced call; off draws each alone
    // (the same picture, for comparing).
    bool instancing = true;

    // One ambient colour: the sky gets it, the ground a darker share.
    void setAmbient(Color c) {
        ambientSky = c;
        ambientGround = c * 0.65f;
    }
};

}  // namespace engine
