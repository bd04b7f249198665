/*
 * Paints the icon into the caller's image, with each measure a share of the width, so the picture
 * keeps its proportions at different sizes; the width serves for height too, which calls for a
 * square image.
 */
#include <cmath>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "games/clock-hop/art.h"
#include "kit/kit.h"

namespace Game_9::art {

using namespace engine;

// Two clocks and the dot flying from one to the other along a dotted path.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Vec2 a{z * 0.32f, z * 0.66f}, b{z * 0.68f, z * 0.34f};
    kit::iconShape(img, Shape::circle(a, z * 0.2f), palette::sun, z * 0.02f);
    kit::iconShape(img, Shape::circle(b, z * 0.17f), Color::hex(0xFFF8EC), z * 0.02f);
    fillShape(img, Shape::capsule(a, a + (b - a) * 0.42f, z * 0.028f), palette::ink);
    // The solid stretch ends 42% of the way from a to b, and these dots carry it on at 60% and
    // 70%.
    for (int i = 1; i <= 2; ++i) fillShape(img, Shape::circle(a + (b - a) * (0.5f + 0.1f * i), z * 0.018f), palette::coral);
    fillShape(img, Shape::circle(a, z * 0.04f), palette::ink);
    fillShape(img, Shape::capsule(b, b + Vec2{0, -z * 0.1f}, z * 0.02f), palette::inkMuted);
}

}  // namespace Game_9::art
