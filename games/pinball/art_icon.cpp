/*
 * Draws the game's icon into an image of the caller's size, from back to front: the rounded field,
 * the bumper's halo and body, the two flippers, then the ball. Positions and radii are fractions
 * of the image's width, so one painter serves the tile and the larger menu picture.
 */
#include "engine/art/gradient.h"
#include "engine/art/paint.h"
#include "engine/art/shape.h"
#include "games/pinball/art.h"
#include "kit/icons.h"

namespace Game_49::art {

using namespace engine;

// A slice of the table: a lit bumper above two flippers and the chrome ball between them.
void paintIcon(Image& img) {
    // Only the width is read, so the image should be square. At 512 pixels the bumper's centre is
    // at (256, 153.6).
    const float z = static_cast<float>(img.width());
    Shape field = Shape::roundedRect({z * 0.14f, z * 0.08f, z * 0.72f, z * 0.84f}, z * 0.2f);
    kit::iconShape(img, field, Color::hex(0x24327E), z * 0.03f);
    fillShape(img, field.offset(-z * 0.02f), Paint::vertical(z * 0.1f, z * 0.9f, Gradient(Color::hex(0x3446A8), Color::hex(0x151C52))));
    const Vec2 b{z * 0.5f, z * 0.3f};
    fillShape(img, Shape::circle(b, z * 0.2f), Paint::radial(b, z * 0.2f, Gradient(Color::hex(0xFFD27A).withAlpha(0.8f), Color::hex(0xFFD27A).withAlpha(0))));
    fillShape(img, Shape::circle(b, z * 0.12f), Color::hex(0xE0384B));
    fillShape(img, Shape::circle(b, z * 0.075f), Color::hex(0xFFF8EA));
    fillShape(img, Shape::star(b, z * 0.055f, z * 0.024f, 5), Color::hex(0xF5A623));
    // side mirrors the bat about the middle: hinges at 0.26 and 0.74 of the width, tips at 0.43
    // and 0.57. The tips lie 0.08 lower, which is the flippers' drooping rest pose.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 hinge{z * (0.5f + side * 0.24f), z * 0.74f};
        const Vec2 tip{z * (0.5f + side * 0.07f), z * 0.82f};
        Shape bat = Shape::capsule(hinge, tip, z * 0.035f).unite(Shape::circle(hinge, z * 0.05f));
        fillShape(img, bat, Color::hex(0xE0384B));
        fillShape(img, bat.offset(-z * 0.014f), Color::hex(0xFFFFFF));
    }
    const Vec2 c{z * 0.58f, z * 0.57f};
    const float r = z * 0.085f;
    fillShape(img, Shape::circle(c, r), Paint::radial({c.x - r * 0.3f, c.y - r * 0.4f}, r * 1.5f,
                                                       Gradient({{0.0f, Color::hex(0xFFFFFF)}, {0.45f, Color::hex(0xB9C0CD)},
                                                                 {0.75f, Color::hex(0x5A6274)}, {1.0f, Color::hex(0xC8CFDB)}})));
    fillShape(img, Shape::circle({c.x - r * 0.35f, c.y - r * 0.4f}, r * 0.22f), Color::white().withAlpha(0.9f));
}

}  // namespace Game_49::art
