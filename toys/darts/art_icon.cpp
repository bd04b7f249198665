/*
 * Paints a simplified dartboard with one dart stuck in it. Lengths are fractions of the image's
 * width, so the picture scales with a square image of any size. Later shapes cover earlier ones,
 * so the sectors must come before the rings, the bull and the dart.
 */
#include <cmath>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"
#include "toys/darts/art.h"

namespace Game_24::art {

using namespace engine;

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Vec2 c{z * 0.5f, z * 0.52f};
    kit::iconShape(img, Shape::circle(c, z * 0.36f), Color::hex(0x262433), z * 0.03f);
    for (int i = 0; i < 20; ++i) {
        // Sector 0 spans -9 to 9 degrees, which puts a dark one at the top as on the real face.
        const float a0 = (static_cast<float>(i) * 18.0f - 9.0f) / 57.29578f, a1 = a0 + 18.0f / 57.29578f;
        auto p = [&](float a, float r) { return Vec2{c.x + std::sin(a) * r, c.y - std::cos(a) * r}; };
        const bool dark = i % 2 == 0;
        // The extra point halfway along the arc bows the outer edge, so twenty wedges look round.
        fillShape(img, Shape::polygon({c, p(a0, z * 0.30f), p((a0 + a1) * 0.5f, z * 0.30f), p(a1, z * 0.30f)}),
                  dark ? Color::hex(0x262433) : Color::hex(0xF3E5C8));
        const Color ring = dark ? Color::hex(0xD8484A) : Color::hex(0x2F9A63);
        fillShape(img, Shape::polygon({p(a0, z * 0.27f), p(a0, z * 0.30f), p(a1, z * 0.30f), p(a1, z * 0.27f)}), ring);
        fillShape(img, Shape::polygon({p(a0, z * 0.17f), p(a0, z * 0.19f), p(a1, z * 0.19f), p(a1, z * 0.17f)}), ring);
    }
    // The larger green disc goes first, leaving a green ring around the red one.
    fillShape(img, Shape::circle(c, z * 0.045f), Color::hex(0x2F9A63));
    fillShape(img, Shape::circle(c, z * 0.02f), Color::hex(0xD8484A));
    // A dart stuck just above the bull, its flight towards the viewer's upper right.
    const Vec2 tipAt{c.x + z * 0.03f, c.y - z * 0.08f};
    // Image y runs down, so subtracting raises the tail.
    const Vec2 tail{tipAt.x + z * 0.26f, tipAt.y - z * 0.22f};
    fillShape(img, Shape::capsule(tipAt, tail, z * 0.018f), palette::metal);
    fillShape(img, Shape::polygon({tail, {tail.x + z * 0.02f, tail.y - z * 0.12f}, {tail.x + z * 0.10f, tail.y - z * 0.06f}}),
              palette::coral);
    fillShape(img, Shape::polygon({tail, {tail.x + z * 0.12f, tail.y + z * 0.02f}, {tail.x + z * 0.08f, tail.y - z * 0.07f}}),
              palette::darken(palette::coral, 0.2f));
}

}  // namespace Game_24::art
