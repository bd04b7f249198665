/*
 * Makes the scene's sky picture, pine and hill meshes and drop sounds in code. looks() and drops()
 * each build their set on the first call and return the same objects from then on, so callers may
 * keep the references.
 */
#include "toys/water-ripples/art.h"

#include <cmath>

#include "engine/art/noise.h"
#include "engine/art/paint.h"
#include "engine/render/mesh_builders.h"
#include "kit/kit.h"
#include "toys/water-ripples/sounds.h"

namespace water_ripples::art {

using namespace engine;
using meshes::revolve;
using meshes::RevolveOptions;

namespace {

// The sky at dusk down to the horizon at its bottom row (where the backdrop meets the
// water's far edge), with the low sun and soft bands of cloud.
Image paintSky() {
    const int W = 512, H = 512;
    Image img(W, H);
    const Gradient g({{0.0f, Color::hex(0x141E3E)},
                      {0.55f, Color::hex(0x2C3A6A)},
                      {0.7f, Color::hex(0x5A5590)},
                      {0.82f, Color::hex(0xB0728E)},
                      {0.9f, Color::hex(0xF09A78)},
                      {0.96f, Color::hex(0xFFC98C)},
                      {1.0f, Color::hex(0xFFDDA8)}});
    // The sun's middle, low and a little left of centre. Rows count downward, so 0.94 is near the
    // horizon.
    const Vec2 sun{W * 0.45f, H * 0.94f};
    ValueNoise clouds(17);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float t = static_cast<float>(y) / H;
            Color c = g.at(t);
            float d = Vec2::distance({static_cast<float>(x), static_cast<float>(y)}, sun);
            // The glow is 0.6 at the sun's middle and falls to about 0.22 some 61 pixels away.
            c = Color::lerp(c, Color::hex(0xFFE9C0), 0.6f * std::exp(-d / (W * 0.12f)));
            // Noise is stretched twelve times wider than tall, which gives flat bands.
            float band = clouds.fbm(x / 60.0f, y / 5.0f, 4);
            // Only noise above 0.55 shows, and only between 0.6 and 0.92 of the way down: 0.75
            // gives a weight of 0.44.
            float cloud = std::max(0.0f, band - 0.55f) * 2.2f * (t > 0.6f && t < 0.92f ? 1.0f : 0.0f);
            c = Color::lerp(c, Color::hex(0xE9A0A0), std::min(cloud, 0.6f));
            img.set(x, y, Rgba8::from(c));
        }
    // Painted last, so clouds do not cover the disc.
    fillShape(img, Shape::circle(sun, W * 0.035f), Color::hex(0xFFF5DA), 1.0f, 1.5f);
    return img;
}

}  // namespace

const Looks& looks() {
    static const Looks l = [] {
        Looks out;
        out.sky = kit::textureFromImage(paintSky(), "Dusk Sky");
        // Outline points are radius and height from the tip down. Two radii at one height make the
        // flat underside of a tier, and the last point closes the foot on the axis.
        out.pine = revolve({{0, 1.0f}, {0.16f, 0.72f}, {0.09f, 0.72f}, {0.26f, 0.42f}, {0.14f, 0.42f},
                            {0.34f, 0.1f}, {0.06f, 0.1f}, {0.06f, 0}, {0, 0}},
                           RevolveOptions{12, 30, true});
        out.hill = revolve({{0, 1.0f}, {0.35f, 0.9f}, {0.7f, 0.55f}, {0.92f, 0.2f}, {1.0f, 0}, {0, 0}},
                           RevolveOptions{24, 60, true});
        return out;
    }();
    return l;
}

// Four takes, numbered 0 to 3, each made with its own number.
const std::vector<ClipPtr>& drops() {
    static const std::vector<ClipPtr> clips = [] {
        std::vector<ClipPtr> out;
        for (std::uint32_t take = 0; take < 4; ++take) out.push_back(sounds::drop(take));
        return out;
    }();
    return clips;
}

}  // namespace water_ripples::art
