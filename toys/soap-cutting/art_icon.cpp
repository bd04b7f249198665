/*
 * Paints the toy's icon from flat shapes, back to front, so the order of the calls decides what
 * covers what. Positions and sizes are fractions of the image's width, which lets the same drawing
 * serve different sizes.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "toys/soap-cutting/art.h"

namespace Game_44::art {

using namespace engine;

// A lavender bar with a few cubes cut off its end and a blade standing in the cut.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Color soap = Color::hex(0xC9B6F0), fresh = Color::hex(0xE4DAFA);
    const Shape bar = Shape::roundedRect({z * 0.3f, z * 0.42f, z * 0.6f, z * 0.3f}, z * 0.05f);
    dropShadow(img, bar, ShadowStyle{{0, z * 0.025f}, z * 0.03f, 0, palette::shadow, true});
    fillShape(img, bar, soap);
    // A paler strip over the bar's left end shows the freshly cut face.
    fillShape(img, Shape::rect({z * 0.3f, z * 0.42f, z * 0.05f, z * 0.3f}), fresh);
    // The three cubes start at 0.08, 0.15 and 0.22 of the width and tilt by -8, 0 and 8; the
    // middle one sits 0.1 off the others and takes the paler colour.
    for (int i = 0; i < 3; ++i) {
        const Shape cube =
            Shape::roundedRect({z * (0.08f + 0.07f * i), z * (0.6f - 0.1f * (i % 2)), z * 0.12f, z * 0.12f}, z * 0.015f)
                .rotated(8.0f * (i - 1), {z * 0.14f, z * 0.62f});
        fillShape(img, cube, i == 1 ? fresh : soap);
        strokeShape(img, cube, z * 0.006f, palette::outline.withAlpha(0.3f));
    }
    const Shape blade = Shape::rect({z * 0.3f, z * 0.12f, z * 0.035f, z * 0.5f});
    fillShape(img, blade, palette::metal);
    strokeShape(img, blade, z * 0.006f, palette::outline.withAlpha(0.4f));
    fillShape(img, Shape::roundedRect({z * 0.28f, z * 0.04f, z * 0.075f, z * 0.14f}, z * 0.02f), Color::hex(0x3E4A5C));
}

}  // namespace Game_44::art
