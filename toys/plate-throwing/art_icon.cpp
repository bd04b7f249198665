/*
 * Paints the toy's icon by cutting a circle along a jagged crack, pushing the two halves apart and
 * adding chips.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "toys/plate-throwing/art.h"

namespace Game_26::art {

using namespace engine;

// A plate breaking in two, with a few chips flying off.
void paintIcon(Image& img) {
    // Sizes on both axes are fractions of the width, so the layout fits a square image.
    const float z = static_cast<float>(img.width());
    const Vec2 c{z * 0.5f, z * 0.52f};
    const Shape whole = Shape::circle(c, z * 0.34f);
    // The crack runs from y = 0 to z, past the circle's 0.18 z to 0.86 z, so it cuts the plate
    // right through.
    const Shape crack = Shape::polygon({{c.x - z * 0.02f, 0}, {c.x + z * 0.05f, c.y - z * 0.12f},
                                        {c.x - z * 0.03f, c.y + z * 0.02f}, {c.x + z * 0.04f, z},
                                        {c.x + z * 0.08f, z}, {c.x + z * 0.01f, c.y + z * 0.02f},
                                        {c.x + z * 0.09f, c.y - z * 0.12f}, {c.x + z * 0.03f, 0}});
    const Shape left = whole.subtract(crack).intersect(Shape::rect({0, 0, c.x + z * 0.04f, z}));
    const Shape right = whole.subtract(crack).subtract(Shape::rect({0, 0, c.x + z * 0.04f, z}));
    const Shape halves[] = {left.translated({-z * 0.03f, 0}).rotated(-6, c), right.translated({z * 0.03f, 0}).rotated(7, c)};
    for (const Shape& half : halves) {
        dropShadow(img, half, ShadowStyle{{0, z * 0.025f}, z * 0.03f, 0, palette::shadow, true});
        fillShape(img, half, Color::hex(0xFBF9F4));
        // The ring stays centred on c while the halves have moved; intersecting it with each half
        // trims it to the plate and leaves the crack open.
        fillShape(img, half.intersect(Shape::ring(c, z * 0.27f, z * 0.035f)), palette::ocean);
        strokeShape(img, half, z * 0.01f, palette::outline.withAlpha(0.3f));
    }
    const Vec2 chips[] = {{z * 0.2f, z * 0.18f}, {z * 0.82f, z * 0.22f}, {z * 0.78f, z * 0.86f}};
    for (const Vec2& p : chips)
        fillShape(img, Shape::polygon({p, p + Vec2{z * 0.05f, z * 0.01f}, p + Vec2{z * 0.015f, z * 0.045f}}),
                  Color::hex(0xF4F1EA));
}

}  // namespace Game_26::art
