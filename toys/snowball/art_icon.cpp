/*
 * Paints the snow globe's icon in layers from back to front: shadow, night sky, snow, tree,
 * flakes, base and finally the reflections on the glass. Each layer covers the ones before it, so
 * the order of the calls matters.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "toys/snowball/art.h"

namespace Game_47::art {

using namespace engine;

// A snow globe: a glass ball with a fir tree and flakes, on a wooden base.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Vec2 c{z * 0.5f, z * 0.44f};
    Shape ball = Shape::circle(c, z * 0.33f);
    Shape base = Shape::roundedRect({z * 0.24f, z * 0.7f, z * 0.52f, z * 0.16f}, z * 0.05f);
    // Cast from the joined outline, so ball and base throw one shadow.
    dropShadow(img, ball.unite(base), ShadowStyle{{0, z * 0.02f}, z * 0.025f, 0, palette::shadow, false});
    fillShape(img, ball, Paint::radial(c, z * 0.33f, Gradient(Color::hex(0x3C4F84), Color::hex(0x1D2A4D))));
    // The ellipse is wider than the ball at that height, so it is clipped to stay inside the
    // glass.
    fillShape(img, Shape::ellipse({c.x, z * 0.68f}, {z * 0.3f, z * 0.09f}).intersect(ball), Color::hex(0xF6F8FF));
    fillShape(img, Shape::polygon({{c.x, z * 0.26f}, {c.x + z * 0.12f, z * 0.62f}, {c.x - z * 0.12f, z * 0.62f}}),
              Color::hex(0x2F7A55));
    const Vec2 flakes[] = {{0.34f, 0.3f}, {0.62f, 0.24f}, {0.7f, 0.42f}, {0.3f, 0.5f}, {0.5f, 0.18f}, {0.66f, 0.56f}};
    for (Vec2 f : flakes) fillShape(img, Shape::circle(f * z, z * 0.018f), Color(1, 1, 1, 0.95f));
    // The ball reaches down to 0.77 and the base starts at 0.7, so painting the base now hides the
    // ball's bottom.
    fillShape(img, base, Paint::vertical(z * 0.7f, z * 0.86f, Gradient(Color::hex(0xB06E43), Color::hex(0x7A4428))));
    fillShape(img, Shape::ellipse(c + Vec2{-z * 0.13f, -z * 0.15f}, {z * 0.07f, z * 0.04f}).rotated(-35, c), Color(1, 1, 1, 0.45f));
    strokeShape(img, ball, z * 0.012f, Color(1, 1, 1, 0.6f));
}

}  // namespace Game_47::art
