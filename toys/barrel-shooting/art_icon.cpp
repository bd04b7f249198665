/*
 * Paints the toy's icon into the caller's image. A local helper draws one drum from its centre and
 * colour, and the ball is painted last, on top. Lengths are fractions of the image's width, so the
 * picture scales with it and needs a square image to stay in frame.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"
#include "toys/barrel-shooting/art.h"

namespace Game_32::art {

using namespace engine;

// Three drums in a pyramid and a ball flying at them.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    auto drum = [&](Vec2 c, Color paint) {
        const Rect body{c.x - z * 0.13f, c.y - z * 0.16f, z * 0.26f, z * 0.32f};
        const Shape s = Shape::roundedRect(body, z * 0.035f);
        kit::iconShape(img, s, paint, z * 0.03f);
        for (float dy : {-0.06f, 0.06f})
            fillShape(img, Shape::rect({body.x, c.y + z * dy - z * 0.012f, body.width, z * 0.024f}),
                      palette::darken(paint, 0.25f));
        fillShape(img, Shape::rect({body.x + z * 0.04f, body.y + z * 0.03f, z * 0.035f, body.height - z * 0.06f}),
                  palette::highlight.withAlpha(0.35f));
    };
    drum({z * 0.36f, z * 0.7f}, palette::coral);
    drum({z * 0.64f, z * 0.7f}, palette::ocean);
    // This drum ends at 0.37 + 0.16 = 0.53 and the lower pair begins at 0.54, so it appears to
    // rest on them.
    drum({z * 0.5f, z * 0.37f}, palette::sun);
    const Vec2 ball{z * 0.18f, z * 0.24f};
    kit::iconShape(img, Shape::circle(ball, z * 0.07f), Color::hex(0x5A6272), z * 0.02f);
    fillShape(img, Shape::circle(ball + Vec2{-z * 0.02f, -z * 0.02f}, z * 0.02f), palette::highlight);
}

}  // namespace Game_32::art
