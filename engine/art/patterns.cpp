/*
 * Builds paints as functions of position: each pattern returns a Paint around a lambda that
 * computes a mixing amount and blends two colours by it. Nothing is evaluated until the paint is
 * sampled. The lambdas capture by value, so a Paint doesn't depend on the caller's style or
 * colours staying alive. Colour depends only on the captured settings and the point, so pixels can
 * be sampled in any order.
 */
#include "engine/art/patterns.h"

#include <cmath>

#include "engine/math/mathf.h"

#include "engine/art/noise.h"

namespace engine {

namespace {

// Eased step from 0 at e0 to 1 at e1; the two must differ, since their difference is the divisor.
float smooth(float e0, float e1, float x) {
    float t = mathf::clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

// Using floor keeps the result in step below zero: -0.25 gives 0.75, so rings continue unbroken
// through negative phases.
float fract(float v) { return v - std::floor(v); }

// A growth ring: pale early wood darkening towards the late wood, then a sharp return.
float ringProfile(float phase) { return std::pow(fract(phase), 2.5f); }

}  // namespace

Paint woodRings(Vec2 center, const WoodStyle& style) {
    ValueNoise noise(style.seed);
    return Paint([center, style, noise](Vec2 p) {
        Vec2 q = p - center;
        float r = q.length();
        float s = style.ringSpacing;
        // Warp by low-frequency noise so the rings wobble like real growth.
        float wobble = (noise.fbm(p.x / (s * 6.0f), p.y / (s * 6.0f), 3) - 0.5f) * 2.0f * style.warp * s;
        // The wobble is at most warp * s either way, 4.05 pixels with the default style.
        float rr = r + wobble;
        // Some years grow wider rings than others (small enough to keep the rings from crossing).
        float phase = rr / s + 1.2f * (noise.at(rr / (s * 3.0f), 7.5f) - 0.5f);
        // Stays pale for much of the ring: phase 0.5 gives about 0.18 and 0.9 about 0.77, before
        // dropping to 0 at the next ring.
        float ring = ringProfile(phase);
        // Fine radial rays, pores and a slow change of tone across the face.
        float angle = std::atan2(q.y, q.x);
        // Noise changes quickly with angle and slowly with radius, which stretches it into rays.
        float rays = noise.at(angle * 40.0f, r / (s * 3.0f) + 50.0f);
        float pores = noise.at(p.x * 0.6f, p.y * 0.6f);
        float tone = noise.fbm(p.x / (s * 10.0f) + 31.0f, p.y / (s * 10.0f), 2);
        // Ring gives 0 to 0.8 and the centred layers add up to 0.29 either way, so the sum can
        // span -0.29 to 1.09 and needs the clamp.
        float t = ring * 0.8f + (rays - 0.5f) * 0.16f + (pores - 0.5f) * 0.12f + (tone - 0.5f) * 0.3f;
        return mixPremultiplied(style.light, style.dark, mathf::clamp01(t));
    });
}

Paint woodGrain(const WoodStyle& style, float angleDeg) {
    ValueNoise noise(style.seed);
    float a = angleDeg * kDeg2Rad;
    float ca = std::cos(a), sa = std::sin(a);
    return Paint([style, noise, ca, sa](Vec2 p) {
        // Along-grain u, across-grain v.
        float u = p.x * ca + p.y * sa;
        // At 0 degrees v is y, so lines run left to right; at 90 degrees u is y and they run down.
        float v = -p.x * sa + p.y * ca;
        float s = style.ringSpacing;
        float wobble = (noise.fbm(u / (s * 14.0f), v / (s * 4.0f), 4) - 0.5f) * 2.0f * style.warp * s * 2.0f;
        float ring = ringProfile((v + wobble) / s);
        // Cells are 8 spacings long and 0.35 wide, 72 by 3.15 pixels by default, hence the
        // streaks.
        float streaks = noise.fbm(u / (s * 8.0f), v / (s * 0.35f), 2);
        float t = ring * 0.7f + (streaks - 0.5f) * 0.3f;
        return mixPremultiplied(style.light, style.dark, mathf::clamp01(t));
    });
}

Paint marble(Color base, Color vein, float scale, uint32_t seed) {
    ValueNoise noise(seed);
    return Paint([base, vein, scale, noise](Vec2 p) {
        float turbulence = noise.fbm(p.x / scale, p.y / scale, 4) * 3.5f;
        // Veins lie where the sine crosses zero; turbulence shifts its phase and bends them.
        float wave = std::fabs(std::sin((p.x + p.y * 0.6f) / scale * 1.6f + turbulence));
        // A thin dark core inside a wide soft haze, as veins in polished stone.
        float core = 1.0f - smooth(0.0f, 0.10f, wave);
        float haze = 1.0f - smooth(0.0f, 0.55f, wave);
        float cloud = noise.fbm(p.x / (scale * 1.5f) + 9.0f, p.y / (scale * 1.5f), 3);
        // At a vein's centre core and haze give 0.9, and cloud moves that by up to 0.1. Beyond a
        // wave of 0.55 only cloud is left, and its negative half clamps to plain base.
        return mixPremultiplied(base, vein, mathf::clamp01(core * 0.6f + haze * 0.3f + (cloud - 0.5f) * 0.2f));
    });
}

Paint speckle(Color base, Color speck, float cell, float density, float dotRadius, uint32_t seed) {
    return Paint([=](Vec2 p) {
        int cx = static_cast<int>(std::floor(p.x / cell)), cy = static_cast<int>(std::floor(p.y / cell));
        float cover = 0;
        // A dot can spill over its cell's border, so the neighbours are searched too. One ring of
        // cells suffices while 1.4 * dotRadius + 0.5 is no more than `cell`; the defaults need
        // 2.74 of 10.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int x = cx + dx, y = cy + dy;
                if (hashUnit(x, y, seed) >= density) continue;
                // Separate seeds keep a dot's position and size unrelated to the hash that decided
                // whether it exists.
                Vec2 dot{(static_cast<float>(x) + hashUnit(x, y, seed + 1)) * cell,
                         (static_cast<float>(y) + hashUnit(x, y, seed + 2)) * cell};
                float r = dotRadius * (0.6f + 0.8f * hashUnit(x, y, seed + 3));
                cover = std::max(cover, mathf::clamp01(0.5f - ((p - dot).length() - r)));
            }
        return mixPremultiplied(base, speck, cover);
    });
}

Paint cloudy(Color a, Color b, float scale, int octaves, uint32_t seed) {
    ValueNoise noise(seed);
    // Needs no clamp because fbm is already normalised to [0, 1].
    return Paint([=](Vec2 p) { return mixPremultiplied(a, b, noise.fbm(p.x / scale, p.y / scale, octaves)); });
}

}  // namespace engine
