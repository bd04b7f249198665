/*
 * Draws the toy's icon from shapes placed as fractions of the image width, so it comes out alike
 * at any size. One body outline is split by a zigzag, the two halves are pushed apart and painted,
 * and the chips go on last. The height isn't read, so the layout suits a square image.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "toys/breakable-objects/art.h"

namespace Game_21::art {

using namespace engine;

// A blue and white vase bursting: its halves apart, chips flying out.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Color blue = Color::hex(0x2F5FA8), white = Color::hex(0xF5F3EE);
    const Vec2 c{z * 0.5f, z * 0.55f};
    const Shape body = Shape::circle(c, z * 0.24f).unite(Shape::roundedRect({c.x - z * 0.08f, z * 0.2f, z * 0.16f, z * 0.2f}, z * 0.03f));
    // A zigzag strip running the full height and 0.04 of the width across, about 4 pixels in an
    // icon 100 wide.
    const Shape split = Shape::polygon({{c.x - z * 0.02f, 0}, {c.x + z * 0.04f, c.y - z * 0.1f},
                                        {c.x - z * 0.03f, c.y + z * 0.05f}, {c.x + z * 0.03f, z},
                                        {c.x + z * 0.07f, z}, {c.x + z * 0.01f, c.y + z * 0.05f},
                                        {c.x + z * 0.08f, c.y - z * 0.1f}, {c.x + z * 0.02f, 0}});
    const Shape leftSide = Shape::rect({0, 0, c.x + z * 0.03f, z});
    const Shape halves[] = {body.subtract(split).intersect(leftSide).translated({-z * 0.05f, 0}).rotated(-8, c),
                            body.subtract(split).subtract(leftSide).translated({z * 0.05f, 0}).rotated(8, c)};
    for (const Shape& half : halves) {
        dropShadow(img, half, ShadowStyle{{0, z * 0.025f}, z * 0.03f, 0, palette::shadow, true});
        fillShape(img, half, white);
        // The band is cut from the half after it was moved and tilted, so it stays level on both
        // sides. The outline follows, since the fills would cover it.
        fillShape(img, half.intersect(Shape::rect({0, c.y - z * 0.05f, z, z * 0.1f})), blue);
        strokeShape(img, half, z * 0.01f, palette::outline.withAlpha(0.3f));
    }
    const Vec2 chips[] = {{z * 0.15f, z * 0.3f}, {z * 0.83f, z * 0.25f}, {z * 0.8f, z * 0.8f}, {z * 0.2f, z * 0.78f}};
    for (const Vec2& p : chips)
        fillShape(img, Shape::polygon({p, p + Vec2{z * 0.06f, z * 0.015f}, p + Vec2{z * 0.02f, z * 0.05f}}), blue);
}

}  // namespace Game_21::art
