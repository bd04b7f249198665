/*
 * Paints the toy's icon as a stack of filled shapes. Measures are fractions of the image width z,
 * so the picture keeps its proportions at any square size. Later fills cover earlier ones, which
 * fixes the order: backing and glow first, then globe, filament ring and highlight, then the cap
 * with its threads, and the splinters last.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"
#include "toys/light-bulbs/art.h"

namespace Game_34::art {

using namespace engine;

// A glowing bulb on a dark round, with glass splinters bursting from one side.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    kit::iconShape(img, Shape::circle({z * 0.5f, z * 0.5f}, z * 0.44f), palette::nightTop, z * 0.03f);
    const Vec2 c{z * 0.47f, z * 0.42f};
    fillShape(img, Shape::circle(c, z * 0.3f), Color::hex(0xFFE7A0).withAlpha(0.25f), 1.0f, z * 0.12f);
    // Circle and neck are joined into one shape and filled once. The neck ends 0.24 z from the
    // centre and the cap starts at 0.23 z, so they overlap slightly.
    const Shape globe = Shape::circle(c, z * 0.19f).unite(
        Shape::roundedRect({c.x - z * 0.09f, c.y + z * 0.08f, z * 0.18f, z * 0.16f}, z * 0.04f));
    fillShape(img, globe, Color::hex(0xFFF1C4));
    fillShape(img, Shape::ring(c, z * 0.06f, z * 0.015f), Color::hex(0xFFB43C));
    fillShape(img, Shape::ellipse(c + Vec2{-z * 0.07f, -z * 0.08f}, {z * 0.045f, z * 0.03f}), palette::highlight);
    const Rect cap{c.x - z * 0.08f, c.y + z * 0.23f, z * 0.16f, z * 0.12f};
    fillShape(img, Shape::roundedRect(cap, z * 0.02f), Color::hex(0xC9A86A));
    // The thread lines start 0.02, 0.055 and 0.09 z down the cap; the last ends at 0.102 z, inside
    // its height of 0.12 z.
    for (int i = 0; i < 3; ++i)
        fillShape(img, Shape::rect({cap.x, cap.y + z * (0.02f + 0.035f * static_cast<float>(i)), cap.width, z * 0.012f}),
                  Color::hex(0x9C7E45));
    const Vec2 shards[] = {{z * 0.74f, z * 0.2f}, {z * 0.8f, z * 0.36f}, {z * 0.7f, z * 0.3f}};
    for (const Vec2& p : shards)
        fillShape(img, Shape::polygon({p, p + Vec2{z * 0.05f, -z * 0.01f}, p + Vec2{z * 0.01f, z * 0.05f}}),
                  Color::hex(0xE8F4FF));
}

}  // namespace Game_34::art
