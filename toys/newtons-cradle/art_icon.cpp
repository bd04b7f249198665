/*
 * Paints a small cradle in fractions of the width, so it scales with a square image. Each pass of
 * the loop draws a string, then the ball over its lower end, then the ball's highlight, an order
 * that hides the string's tip.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"
#include "toys/newtons-cradle/art.h"

namespace Game_45::art {

using namespace engine;

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const float r = z * 0.075f;
    const float top = z * 0.2f, row = z * 0.68f;
    // The frame's top bar, and a wooden foot.
    kit::iconShape(img, Shape::roundedRect(Rect(z * 0.12f, row + r * 1.3f, z * 0.76f, z * 0.07f), z * 0.02f),
                   Color::hex(0x6B4128), z * 0.02f);
    fillShape(img, Shape::capsule({z * 0.14f, top}, {z * 0.86f, top}, z * 0.018f), palette::metal);
    // Four balls at rest and the first swung out to the left.
    const Vec2 swung{z * 0.5f - 4.0f * r - z * 0.2f, row - z * 0.11f};
    for (int i = 0; i < 5; ++i) {
        // Neighbours at rest sit 2r apart, so their circles just touch: at z = 100, r is 7.5 and
        // balls 1 to 4 stand at x = 35, 50, 65 and 80.
        const Vec2 c = i == 0 ? swung : Vec2{z * 0.5f + (static_cast<float>(i) - 2.0f) * 2.0f * r, row};
        // The upper end ignores the swing, so the first string slants away from its rest place.
        const Vec2 hang{z * 0.5f + (static_cast<float>(i) - 2.0f) * 2.0f * r, top};
        fillShape(img, Shape::capsule(hang, c, z * 0.004f), Color::hex(0xE8E4DA));
        kit::iconShape(img, Shape::circle(c, r), Color::hex(0xA9B0BC), z * 0.015f);
        fillShape(img, Shape::circle({c.x - r * 0.35f, c.y - r * 0.35f}, r * 0.3f), Color(1, 1, 1, 0.8f), 1.0f, r * 0.2f);
    }
}

}  // namespace Game_45::art
