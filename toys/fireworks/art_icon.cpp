/*
 * Paints the toy's icon: a rounded night-sky tile with a shadow, then two bursts over it. Every
 * length is a fraction of the image width, so the picture scales with a square image of any size.
 */
#include <cmath>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"
#include "toys/fireworks/art.h"

namespace Game_13::art {

using namespace engine;

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Shape face = Shape::roundedRect({z * 0.1f, z * 0.1f, z * 0.8f, z * 0.8f}, z * 0.18f);
    dropShadow(img, face, ShadowStyle{{0, z * 0.02f}, z * 0.025f, 0, palette::shadow, true});
    // The gradient runs from 0.1 to 0.9 of the width, the same span as the tile, so both end
    // colours fall on its edges.
    fillShape(img, face, Paint::vertical(z * 0.1f, z * 0.9f, Gradient(Color::hex(0x151A3A), Color::hex(0x3A2E66))));
    struct Burst {
        Vec2 c;
        float r;
        Color color;
    };
    const Burst bursts[] = {{{z * 0.42f, z * 0.42f}, z * 0.22f, Color::hex(0xFFC65A)},
                            {{z * 0.66f, z * 0.62f}, z * 0.13f, Color::hex(0xFF7AD0)}};
    for (const Burst& b : bursts) {
        // The faint halo goes down first so the twelve rays, 30 degrees apart, lie over it.
        fillShape(img, Shape::circle(b.c, b.r * 1.1f), b.color.withAlpha(0.25f), 1.0f, b.r * 0.6f);
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) / 12.0f * 2.0f * kPi;
            const Vec2 d{std::cos(a), std::sin(a)};
            fillShape(img, Shape::capsule(b.c + d * (b.r * 0.3f), b.c + d * b.r, z * 0.012f), b.color);
            fillShape(img, Shape::circle(b.c + d * b.r, z * 0.022f), Color::lerp(b.color, Color::white(), 0.5f));
        }
    }
}

}  // namespace Game_13::art
