/*
 * Paints the toy's hub icon: a three by three grid of glossy bubbles, one of them burst.
 */
#include "toys/bubble-wrap/art.h"

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"

namespace Game_11::art {

using namespace engine;

// Sizes are fractions of the width and the height is not read, so the image must be square.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Centres fall at 0.25, 0.5 and 0.75 of the width; a radius of 0.105 leaves a gap of
            // 0.04 between neighbours.
            Vec2 p{z * (0.25f + 0.25f * c), z * (0.25f + 0.25f * r)};
            Shape b = Shape::circle(p, z * 0.105f);
            bool popped = r == 1 && c == 2;
            dropShadow(img, b, ShadowStyle{{0, z * 0.02f}, z * 0.02f, 0, palette::shadow, true});
            fillShape(img, b, popped ? palette::glass.withAlpha(0.35f) : palette::glass.withAlpha(0.85f));
            strokeShape(img, b, z * 0.012f, palette::outline.withAlpha(0.35f));
            if (!popped) fillShape(img, Shape::ellipse(p + Vec2{-z * 0.035f, -z * 0.04f}, {z * 0.035f, z * 0.022f}),
                                   palette::highlight);
        }
}

}  // namespace Game_11::art
