/*
 * Paints a three-armed spinner with every measure a fraction of the image's width, so the same
 * drawing fits a square of any size. Hub, lobes and arms are first merged into one shape, so the
 * shadow, fill and outline follow a single edge with no seams. The lobes' centres are kept for the
 * metal discs drawn on top.
 */
#include <cmath>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"
#include "toys/spinner/art.h"

namespace Game_12::art {

using namespace engine;

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Vec2 c{z * 0.5f, z * 0.5f};
    Shape frame = Shape::circle(c, z * 0.14f);
    Vec2 lobes[3];
    for (int i = 0; i < 3; ++i) {
        // The extra 15 degrees tilt the figure: the lobes stand at -75, 45 and 165 degrees.
        const float a = (-90.0f + 120.0f * static_cast<float>(i) + 15.0f) * kDeg2Rad;
        lobes[i] = c + Vec2{std::cos(a), std::sin(a)} * (z * 0.25f);
        frame = frame.unite(Shape::circle(lobes[i], z * 0.15f)).unite(Shape::capsule(c, lobes[i], z * 0.08f));
    }
    dropShadow(img, frame, ShadowStyle{{0, z * 0.025f}, z * 0.025f, 0, palette::shadow, true});
    fillShape(img, frame, Paint::radial(c - Vec2{z * 0.1f, z * 0.15f}, z * 0.5f, Gradient(palette::sky, palette::ocean)));
    strokeShape(img, frame, z * 0.012f, palette::outline);
    for (const Vec2& p : lobes) {
        fillShape(img, Shape::circle(p, z * 0.085f), palette::metal);
        strokeShape(img, Shape::circle(p, z * 0.085f), z * 0.01f, palette::outline);
    }
    fillShape(img, Shape::circle(c, z * 0.09f), Color::hex(0xF4F6FA));
    strokeShape(img, Shape::circle(c, z * 0.09f), z * 0.01f, palette::outline);
    fillShape(img, Shape::ellipse(c + Vec2{-z * 0.03f, -z * 0.035f}, {z * 0.03f, z * 0.018f}), palette::highlight);
}

}  // namespace Game_12::art
