/*
 * Paints the ball, its shadow and the tray floor, and turns each into a sprite. Each getter paints
 * on its first call and keeps the result in a local static, so later calls share one sprite. The
 * ball and its shadow take their scale from kBallRadius, which ties the pictures to world units.
 * paintSteel() serves both the ball sprite and the icon, and the layers it paints later cover the
 * earlier ones.
 */
#include "toys/steel-balls/art.h"

#include <algorithm>

#include "engine/art/gradient.h"
#include "engine/art/paint.h"
#include "engine/art/patterns.h"
#include "engine/art/shape.h"
#include "kit/kit.h"

namespace Game_15::art {

using namespace engine;

namespace {
constexpr int kBallPixels = 128;

// Polished steel: the room's light caught high on the left, a dark band of the floor
// reflected below the middle and a bright rim of the tray along the lower edge.
void paintSteel(Image& img, Vec2 c, float r) {
    // The light's centre is about 0.53 r from the middle, so the farthest point of the rim is 1.53
    // r away, just inside the gradient's 1.6 r: that side gets nearly the darkest tone.
    fillShape(img, Shape::circle(c, r),
              Paint::radial({c.x - r * 0.35f, c.y - r * 0.4f}, r * 1.6f,
                            Gradient({{0.0f, Color::hex(0xFFFFFF)},
                                      {0.2f, Color::hex(0xD5DBE3)},
                                      {0.5f, Color::hex(0x9AA3B0)},
                                      {0.8f, Color::hex(0x5A626E)},
                                      {1.0f, Color::hex(0x30353D)}})));
    // The dark tray floor mirrored in the lower half, with a hard horizon as on chrome.
    fillShape(img, Shape::ellipse({c.x, c.y + r * 0.42f}, {r * 0.93f, r * 0.55f}), Color(0.12f, 0.15f, 0.2f, 0.55f), 1.0f,
              r * 0.04f);
    fillShape(img, Shape::ellipse({c.x, c.y + r * 0.7f}, {r * 0.55f, r * 0.16f}), Color(0.7f, 0.76f, 0.85f, 0.3f), 1.0f, r * 0.1f);
    fillShape(img, Shape::circle({c.x - r * 0.38f, c.y - r * 0.42f}, r * 0.15f), Color(1, 1, 1, 0.95f), 1.0f, r * 0.07f);
}
}  // namespace

SpritePtr ballSprite() {
    static const SpritePtr s = [] {
        Image img(kBallPixels, kBallPixels);
        // The 1.5 pixels left free keep the soft edge of the circle from being cut off by the
        // image border.
        const float r = kBallPixels * 0.5f - 1.5f;
        paintSteel(img, {kBallPixels * 0.5f, kBallPixels * 0.5f}, r);
        // The image spans one ball diameter: 128 pixels over 1.2 units. The painted disc, 62.5
        // pixels in radius, is thus about 0.59 units, a hair inside the 0.6 collider.
        return kit::spriteFromImage(std::move(img), "SteelBall", kBallPixels / (2.0f * kBallRadius));
    }();
    return s;
}

SpritePtr ballShadowSprite() {
    static const SpritePtr s = [] {
        Image img(kBallPixels, kBallPixels);
        fillShape(img, Shape::circle({kBallPixels * 0.5f, kBallPixels * 0.5f}, kBallPixels * 0.3f), Color(0.05f, 0.05f, 0.1f, 0.45f),
                  1.0f, kBallPixels * 0.16f);
        // The image is 2.5 radii, or 1.5 units, wide, so the circle at 0.3 of it has a radius of
        // 0.45 units before its blur.
        return kit::spriteFromImage(std::move(img), "SteelBallShadow", kBallPixels / (2.5f * kBallRadius));
    }();
    return s;
}

SpritePtr traySprite() {
    static const SpritePtr s = [] {
        Image img(256, 256);
        fillImage(img, speckle(Color::hex(0x3A4A5C), Color::hex(0x33424F), 3.0f, 0.6f, 1.0f));
        // Darker toward the rim, as a tray's floor is under its walls.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                // Distance to the nearer side, in bands of 24 pixels. At the border edge is 0 and
                // k is 0.55; 12 pixels in, k is 0.775; from 24 pixels on the colour is unchanged.
                const float dx = std::min(x, 255 - x) / 24.0f, dy = std::min(y, 255 - y) / 24.0f;
                const float edge = std::min(1.0f, std::min(dx, dy));
                const Color c = img.getColor(x, y);
                const float k = 0.55f + 0.45f * edge;
                img.setColor(x, y, Color(c.r * k, c.g * k, c.b * k, 1));
            }
        return kit::spriteFromImage(std::move(img), "SteelTray", 256.0f);
    }();
    return s;
}

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    kit::iconShape(img, Shape::roundedRect(Rect(z * 0.12f, z * 0.12f, z * 0.76f, z * 0.76f), z * 0.1f), Color::hex(0x3A4A5C),
                   z * 0.03f);
    const Vec2 balls[] = {{0.36f, 0.38f}, {0.62f, 0.34f}, {0.5f, 0.62f}};
    for (const Vec2 b : balls) {
        fillShape(img, Shape::circle({b.x * z + z * 0.02f, b.y * z + z * 0.04f}, z * 0.12f), Color(0, 0, 0, 0.35f), 1.0f, z * 0.03f);
        paintSteel(img, {b.x * z, b.y * z}, z * 0.12f);
    }
}

}  // namespace Game_15::art
