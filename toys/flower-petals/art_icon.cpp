/*
 * Paints the flower toy's icon: a ring of petals round a heart and one loose petal, all sized from
 * the image width.
 */
#include <cmath>

#include "engine/art/paint.h"
#include "engine/art/shape.h"
#include "kit/kit.h"
#include "toys/flower-petals/art.h"

namespace Game_28::art {

using namespace engine;

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Vec2 c{z * 0.5f, z * 0.46f};
    // A daisy with a gap where a petal was taken, the petal drifting away below.
    for (int i = 0; i < 14; ++i) {
        // Slot 10 sits at about 257 degrees clockwise from the top, to the left, on the same side
        // as the loose petal.
        if (i == 10) continue;
        const float a = static_cast<float>(i) * 6.2831853f / 14.0f;
        const Vec2 d{std::sin(a), -std::cos(a)};
        kit::iconShape(img, Shape::capsule({c.x + d.x * z * 0.1f, c.y + d.y * z * 0.1f}, {c.x + d.x * z * 0.32f, c.y + d.y * z * 0.32f},
                                           z * 0.045f),
                       Color::hex(0xFBF8F2), z * 0.015f);
    }
    // Painted after the petals so that it covers their inner ends.
    kit::iconShape(img, Shape::circle(c, z * 0.11f), Color::hex(0xF4B82A), z * 0.015f);
    fillShape(img, Shape::capsule({z * 0.2f, z * 0.84f}, {z * 0.33f, z * 0.78f}, z * 0.04f), Color::hex(0xF1ECE2));
}

}  // namespace Game_28::art
