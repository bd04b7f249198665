#pragma once
// Procedural material paints: use them as the paint of any shape.
#include <cstdint>

#include "engine/art/gradient.h"
#include "engine/art/palette.h"

namespace engine {

struct WoodStyle {
    Color light = palette::woodLight;
    Color dark = palette::woodDark;
    float ringSpacing = 9.0f;  // pixels between growth rings (or grain lines)
    float warp = 0.45f;        // how wobbly the rings are, in ring spacings
    uint32_t seed = 1;
};
// End grain, as on a cut log or a wooden disc: rings around `center`.
Paint woodRings(Vec2 center, const WoodStyle& style = {});
// Side grain, as on a plank: long streaks along `angleDeg` (0 runs left to right).
Paint woodGrain(const WoodStyle& style = {}, float angleDeg = 0.0f);

// Soft veins of `vein` over `base`; `scale` is the vein spacing in pixels.
Paint marble(Color base, Color vein, float scale = 60.0f, uint32_t seed = 1);

// Small round dots of `speck` over `base`: `cell` is the spacing in pixels,
// `density` the share of cells that hold a dot, `dotRadius` their size.
Paint speckle(Color base, Color speck, float cell = 10.0f, float density = 0.5f, float dotRadius = 1.6f,
              uint32_t seed = 1);

// Cloudy mix of two colours with features about `scale` pixels wide.
Paint cloudy(Color a, Color b, float scale = 40.0f, int octaves = 4, uint32_t seed = 1);

}  // namespace engine
