#include "toys/glass-wiping/art.h"

#include <algorithm>
#include <cmath>

#include "engine/art/noise.h"
#include "engine/art/paint.h"
#include "engine/art/patterns.h"
#include "engine/art/shape.h"
#include "kit/kit.h"
#include "toys/glass-wiping/sounds.h"

namespace Game_29::art {

using namespace engine;

namespace {

float smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Color sky(float t) {  // 0 at the top, 1 at the horizon
    static const Gradient g({{0.0f, Color::hex(0x2C4A7E)},
                             {0.45f, Color::hex(0x7C78B0)},
                             {0.75f, Color::hex(0xF0A58C)},
                             {1.0f, Color::hex(0xFFD7A0)}});
    return g.at(t);
}

void pineTree(Image& img, Vec2 foot, float height, Color c) {
    const float w = height * 0.42f;
    for (int i = 0; i < 4; ++i) {
        float top = foot.y - height * (0.35f + 0.22f * static_cast<float>(i));
        float base = foot.y - height * (0.22f * static_cast<float>(i));
        float half = w * (1.0f - 0.2f * static_cast<float>(i)) * 0.5f;
        fillShape(img, Shape::polygon({{foot.x, top}, {foot.x + half, base}, {foot.x - half, base}}), c);
    }
    fillShape(img, Shape::rect(Rect(foot.x - height * 0.03f, foot.y - height * 0.1f, height * 0.06f, height * 0.1f)), c);
}

// The lake at sunset: layered hills, a low sun and its path of light on the water, pines
// on the near shore.
Image paintView() {
    const int W = 432, H = 684;
    Image img(W, H, Color::hex(0x2C4A7E));
    const float horizon = H * 0.55f;
    const Vec2 sun{W * 0.62f, horizon - H * 0.07f};
    ValueNoise ridge(7), ridgeNear(11), ripple(3);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            Color c;
            if (fy < horizon) {
                c = sky(fy / horizon);
                float d = Vec2::distance({fx, fy}, sun);
                c = Color::lerp(c, Color::hex(0xFFE6B8), 0.55f * std::exp(-d / (W * 0.16f)));
            } else {
                // The water mirrors the sky, darker and bluer with depth, broken by ripples.
                float depth = (fy - horizon) / (H - horizon);
                float mirrorT = std::clamp(1.0f - depth * 1.3f, 0.0f, 1.0f);
                c = Color::lerp(sky(mirrorT), Color::hex(0x1F3457), 0.35f + 0.4f * depth);
                float wave = ripple.fbm(fx / 30.0f, fy / (2.0f + 6.0f * depth), 3);
                c = Color::lerp(c, Color::hex(0xFFE0B0), std::max(0.0f, wave - 0.62f) * 1.4f * (1 - depth));
                // The sun's path: bright dashes under the sun.
                float across = std::fabs(fx - sun.x) / (W * (0.05f + 0.12f * depth));
                float path = std::exp(-across * across) * smoothstep(0.45f, 0.75f, wave);
                c = Color::lerp(c, Color::hex(0xFFF0C8), 0.9f * path);
            }
            // Far hills, then nearer ones, standing on the horizon.
            float far = horizon - H * (0.06f + 0.09f * ridge.fbm(fx / 90.0f, 0.5f, 4));
            float near = horizon - H * (0.015f + 0.05f * ridgeNear.fbm(fx / 60.0f + 9.0f, 2.5f, 4));
            if (fy < horizon && fy > far) c = Color::lerp(Color::hex(0x9A86B4), Color::hex(0xC59AAE), (fy - far) / (horizon - far));
            if (fy < horizon && fy > near) c = Color::hex(0x5E557F);
            // Their blurred mirror images in the water.
            if (fy >= horizon) {
                float mfar = horizon + (horizon - far) * 0.8f, mnear = horizon + (horizon - near) * 0.8f;
                if (fy < mfar) c = Color::lerp(c, Color::hex(0x8A7AA6), 0.45f);
                if (fy < mnear) c = Color::lerp(c, Color::hex(0x4C4670), 0.55f);
            }
            img.set(x, y, Rgba8::from(c));
        }
    }
    fillShape(img, Shape::circle(sun, W * 0.055f), Color::hex(0xFFF4D6), 1.0f, 1.5f);
    // A few soft clouds catching the light.
    const Vec2 clouds[] = {{W * 0.25f, H * 0.16f}, {W * 0.72f, H * 0.24f}, {W * 0.4f, H * 0.33f}};
    for (Vec2 c : clouds) {
        fillShape(img, Shape::ellipse(c, {W * 0.16f, H * 0.018f}), Color::hex(0xF7C4B4).withAlpha(0.55f), 1.0f, 6.0f);
        fillShape(img, Shape::ellipse(c + Vec2{W * 0.05f, -H * 0.012f}, {W * 0.09f, H * 0.016f}),
                  Color::hex(0xFFD9C6).withAlpha(0.5f), 1.0f, 5.0f);
    }
    // Birds: two strokes each.
    for (Vec2 b : {Vec2{W * 0.3f, H * 0.26f}, Vec2{W * 0.36f, H * 0.23f}, Vec2{W * 0.33f, H * 0.29f}}) {
        strokeShape(img, Shape::polygon({{b.x - 7, b.y - 2}, {b.x, b.y + 1}, {b.x + 7, b.y - 2}, {b.x, b.y + 1}}), 1.6f,
                    Color::hex(0x3A3350));
    }
    // The near shore: dark grass and pines.
    const Color shore = Color::hex(0x1E3A33), pine = Color::hex(0x14282A);
    ValueNoise bank(5);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float top = H * (0.86f - 0.05f * bank.fbm(x / 70.0f, 1.0f, 3)) + 0.09f * H * std::pow(std::fabs(x / static_cast<float>(W) - 0.5f) * 2.0f, 3.0f) * -1.0f;
            if (y > top) img.set(x, y, Rgba8::from(Color::lerp(shore, Color::hex(0x0F2020), (y - top) / (H - top))));
        }
    const float trees[][3] = {{0.06f, 0.86f, 0.34f}, {0.16f, 0.87f, 0.26f}, {0.25f, 0.89f, 0.18f},
                              {0.88f, 0.85f, 0.36f}, {0.97f, 0.84f, 0.30f}, {0.78f, 0.88f, 0.2f}};
    for (const auto& t : trees) pineTree(img, {W * t[0], H * t[1]}, H * t[2], pine);
    return img;
}

// The wooden frame round the pane (clear inside), its inner shadow falling on the view,
// and the sill below. Painted at half the reference pixels.
Image paintFrame() {
    const int W = 480, H = 770;  // reference 960 x 1540
    Image img(W, H, Rgba8{});
    const float bar = 26.0f, sill = 40.0f;
    const Rect outer(0, 0, W, H - sill);
    const Rect inner(bar, bar, W - 2 * bar, H - sill - 2 * bar);
    WoodStyle wood;
    wood.light = Color::hex(0xF1EADF);
    wood.dark = Color::hex(0xD8CDBD);
    Shape frame = Shape::roundedRect(outer, 6).subtract(Shape::rect(inner));
    fillShape(img, frame, woodGrain(wood, 90.0f));
    bevel(img, frame, BevelStyle{});
    // The shadow the frame casts onto the glass, inside.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!inner.contains({x + 0.5f, y + 0.5f})) continue;
            float d = std::min({x - inner.x, y - inner.y, inner.xMax() - x, inner.yMax() - y});
            float a = 0.45f * std::exp(-d / 7.0f);
            if (a > 0.01f) img.set(x, y, Rgba8::from(Color::hex(0x2A1E14).withAlpha(a)));
        }
    // The sill: a deeper board standing out below.
    Shape board = Shape::roundedRect(Rect(-4, H - sill - 6, W + 8, sill + 6), 8);
    WoodStyle sillWood = wood;
    sillWood.light = Color::hex(0xE9DFD0);
    sillWood.dark = Color::hex(0xCBBBA5);
    fillShape(img, board, woodGrain(sillWood, 0.0f));
    bevel(img, board, BevelStyle{});
    return img;
}

// Condensation and grime: a milky mist that varies like breath on cold glass, smears of
// dust, droplets that caught the light, and a few runs where drops slid down.
Image paintDirt() {
    const int W = kPaneWidth, H = kPaneHeight;
    Image img(W, H, Rgba8{});
    ValueNoise mist(21), grime(22);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float m = mist.fbm(x / 40.0f, y / 40.0f, 4);
            float g = grime.fbm(x / 12.0f + 3.0f, y / 20.0f, 4);
            Color c = Color::lerp(Color::hex(0xE4E8EC), Color::hex(0xC4BDAE), 0.7f * smoothstep(0.6f, 0.85f, g));
            float a = 0.72f + 0.2f * m + 0.12f * smoothstep(0.6f, 0.85f, g);
            img.set(x, y, Rgba8::from(c.withAlpha(std::min(a, 0.95f))));
        }
    // Droplets: a darker rim and a bright glint, as water beads do.
    int draw = 0;
    auto range = [&draw](float lo, float hi) { return lo + (hi - lo) * hashUnit(draw++, 7, 29); };
    for (int i = 0; i < 260; ++i) {
        Vec2 p{range(0, W), range(0, H)};
        float r = range(0.8f, 2.6f);
        fillShape(img, Shape::circle(p, r), Color::hex(0x9AA6B0).withAlpha(0.85f), 1.0f, 0.4f);
        fillShape(img, Shape::circle(p + Vec2{-r * 0.3f, -r * 0.3f}, r * 0.4f), Color(1, 1, 1, 0.95f), 1.0f, 0.3f);
    }
    // Runs: thin clearer trails with a bead at the foot.
    for (int i = 0; i < 9; ++i) {
        float x = range(10, W - 10);
        float top = range(0, H * 0.5f);
        float len = range(H * 0.15f, H * 0.45f);
        fillShape(img, Shape::capsule({x, top}, {x + range(-4, 4), top + len}, 1.4f),
                  Color::hex(0xC9D2DA).withAlpha(0.55f), 1.0f, 0.8f);
        fillShape(img, Shape::circle({x, top + len}, 2.6f), Color::hex(0x9AA6B0).withAlpha(0.9f), 1.0f, 0.5f);
    }
    return img;
}

// Two soft diagonal streaks of reflected light across clean glass.
Image paintSheen() {
    const int W = 144, H = 228;
    Image img(W, H, Rgba8{});
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float d = (x + y * 0.55f) / static_cast<float>(W);
            float a = 0.10f * std::exp(-std::pow((d - 0.55f) / 0.08f, 2.0f)) +
                      0.06f * std::exp(-std::pow((d - 0.78f) / 0.03f, 2.0f));
            img.set(x, y, Rgba8::from(Color(1, 1, 1, a)));
        }
    return img;
}

}  // namespace

const Looks& looks() {
    static const Looks l = [] {
        Looks out;
        out.view = kit::spriteFromImage(paintView(), "Lake View");
        out.frame = kit::spriteFromImage(paintFrame(), "Window Frame");
        out.sheen = kit::spriteFromImage(paintSheen(), "Glass Sheen");
        return out;
    }();
    return l;
}

const Image& dirtyGlass() {
    static const Image img = paintDirt();
    return img;
}

const Image& cleanGlass() {
    // The mist's own colours with no cover: a half-wiped pixel fades out, never greys.
    static const Image img = [] {
        Image out = dirtyGlass();
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                Rgba8 p = out.get(x, y);
                p.a = 0;
                out.set(x, y, p);
            }
        return out;
    }();
    return img;
}

}  // namespace Game_29::art

namespace Game_29::art {

const std::vector<engine::ClipPtr>& squeaks() {
    static const std::vector<engine::ClipPtr> clips = [] {
        std::vector<engine::ClipPtr> out;
        for (std::uint32_t take = 0; take < 4; ++take) out.push_back(sounds::squeak(take));
        return out;
    }();
    return clips;
}

}  // namespace Game_29::art
