/*
 * Paints the toy's icon from flat shapes, back to front, each covering part of the one before. All
 * measures are fractions of the image's width, so the drawing scales with it and expects a square
 * image.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "toys/fruit-slicing/art.h"

namespace Game_41::art {

using namespace engine;

// A kiwi cut in half, its green face showing the ring of seeds, and a knife beside it.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Vec2 c{z * 0.44f, z * 0.56f};
    const Shape skin = Shape::circle(c, z * 0.3f);
    dropShadow(img, skin, ShadowStyle{{0, z * 0.025f}, z * 0.03f, 0, palette::shadow, true});
    fillShape(img, skin, Color::hex(0x8A6A3E));
    fillShape(img, Shape::circle(c, z * 0.27f), Color::hex(0x86C040));
    fillShape(img, Shape::circle(c, z * 0.2f), Color::hex(0xA6D45A));
    // Fourteen seeds evenly round the centre at 0.13 of the width, between the core's rim at 0.08
    // and the lighter green's at 0.2.
    for (int i = 0; i < 14; ++i) {
        const float a = static_cast<float>(i) / 14.0f * 6.2831853f;
        const Vec2 p{c.x + std::cos(a) * z * 0.13f, c.y + std::sin(a) * z * 0.13f};
        fillShape(img, Shape::circle(p, z * 0.016f), Color::hex(0x201A14));
    }
    fillShape(img, Shape::circle(c, z * 0.08f), Color::hex(0xF4F0D2));
    // The knife, leaning across the top right corner.
    const Shape blade = Shape::polygon({{z * 0.58f, z * 0.2f}, {z * 0.92f, z * 0.06f}, {z * 0.86f, z * 0.2f},
                                        {z * 0.66f, z * 0.32f}})
                            .rotated(0, c);
    fillShape(img, blade, palette::metal);
    strokeShape(img, blade, z * 0.008f, palette::outline.withAlpha(0.4f));
    // Shares two corners with the blade and is filled after it, so it covers the inner half of the
    // blade's outline at the joint.
    fillShape(img, Shape::polygon({{z * 0.5f, z * 0.25f}, {z * 0.58f, z * 0.2f}, {z * 0.66f, z * 0.32f},
                                   {z * 0.58f, z * 0.36f}}),
              palette::woodBark);
}

}  // namespace Game_41::art
