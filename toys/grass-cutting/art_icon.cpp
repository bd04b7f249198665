/*
 * Paints the toy's icon from back to front, so each shape covers the ones before it: lawn, grass,
 * mower body, wheels, handle. All lengths are fractions of the image width and the height is not
 * read, so the picture scales with size but expects a square image.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "toys/grass-cutting/art.h"

namespace Game_14::art {

using namespace engine;

// A red mower on a striped lawn, tall grass ahead of it.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Shape lawn = Shape::roundedRect({z * 0.08f, z * 0.5f, z * 0.84f, z * 0.34f}, z * 0.06f);
    fillShape(img, lawn, Color::hex(0x7DBA4E));
    // Intersecting with the lawn clips the full-height band to the lawn's rounded outline.
    fillShape(img, lawn.intersect(Shape::rect({z * 0.3f, 0, z * 0.18f, z})), Color::hex(0x6AA842));
    for (int i = 0; i < 9; ++i) {
        // The nine blades run from 0.58 to 0.86 of the width, just short of the lawn's right edge
        // at 0.92.
        const float x = z * (0.58f + 0.035f * static_cast<float>(i));
        fillShape(img, Shape::polygon({{x - z * 0.02f, z * 0.62f}, {x + z * 0.02f, z * 0.62f}, {x + z * 0.01f, z * 0.44f}}),
                  Color::hex(0x4E8A30));
    }
    const Shape body = Shape::roundedRect({z * 0.16f, z * 0.46f, z * 0.38f, z * 0.16f}, z * 0.05f);
    dropShadow(img, body, ShadowStyle{{0, z * 0.02f}, z * 0.025f, 0, palette::shadow, true});
    fillShape(img, body, Color::hex(0xD9402E));
    fillShape(img, Shape::roundedRect({z * 0.26f, z * 0.4f, z * 0.16f, z * 0.08f}, z * 0.03f), Color::hex(0x2C2E33));
    for (float x : {0.22f, 0.48f}) fillShape(img, Shape::circle({z * x, z * 0.64f}, z * 0.06f), Color::hex(0x2C2E33));
    strokeShape(img, Shape::polygon({{z * 0.18f, z * 0.47f}, {z * 0.1f, z * 0.18f}, {z * 0.12f, z * 0.17f}, {z * 0.2f, z * 0.46f}}),
                z * 0.02f, palette::metal);
    fillShape(img, Shape::roundedRect({z * 0.04f, z * 0.14f, z * 0.16f, z * 0.05f}, z * 0.02f), Color::hex(0x2C2E33));
}

}  // namespace Game_14::art
