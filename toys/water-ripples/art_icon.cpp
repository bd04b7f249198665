/*
 * Paints the hub icon in layers, back to front: the tile, a water gradient, three rings and a drop
 * above their centre, with every length a fraction of the image width.
 */
#include <cmath>

#include "engine/art/paint.h"
#include "engine/art/shape.h"
#include "kit/icons.h"
#include "toys/water-ripples/art.h"

namespace water_ripples::art {

using namespace engine;

// Rings spreading on dusky water in a round tile.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Vec2 c{z * 0.5f, z * 0.5f};
    Shape disc = Shape::circle(c, z * 0.42f);
    kit::iconShape(img, disc, Color::hex(0x2B4C7A), z * 0.03f);
    fillShape(img, disc, Paint::vertical(z * 0.08f, z * 0.92f, Gradient(Color::hex(0x4F6FA8), Color::hex(0x1C3358))));
    const Vec2 drop{z * 0.5f, z * 0.54f};
    for (int i = 0; i < 3; ++i) {
        // Radii run 0.08, 0.18 and 0.28 of the width while alpha falls from 0.9 to 0.65 and 0.4,
        // so wider rings look fainter.
        float r = z * (0.08f + 0.1f * static_cast<float>(i));
        Shape ring = Shape::ellipse(drop, {r, r * 0.45f}).outline(z * 0.018f);
        fillShape(img, ring.intersect(disc), Color(0.85f, 0.93f, 1.0f, 0.9f - 0.25f * static_cast<float>(i)));
    }
    fillShape(img, Shape::circle({drop.x, drop.y - z * 0.16f}, z * 0.035f), Color::hex(0xDDEEFF));
}

}  // namespace water_ripples::art
