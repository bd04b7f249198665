/*
 * Paints the billiards icon back to front, each shape covering part of the one before. Sizes and
 * positions are fractions of the image width, so the picture scales with it but expects a square
 * image.
 */
#include "engine/art/paint.h"
#include "engine/art/shape.h"
#include "kit/kit.h"
#include "toys/billiards/art.h"

namespace Game_23::art {

using namespace engine;

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    // A corner of the table: rail, cloth, a pocket, the rack's front balls and the white ball.
    kit::iconShape(img, Shape::roundedRect(Rect(z * 0.1f, z * 0.12f, z * 0.8f, z * 0.76f), z * 0.08f), Color::hex(0x5E331C),
                   z * 0.03f);
    fillShape(img, Shape::roundedRect(Rect(z * 0.17f, z * 0.19f, z * 0.66f, z * 0.62f), z * 0.03f), Color::hex(0x2F7D4F));
    fillShape(img, Shape::circle({z * 0.19f, z * 0.21f}, z * 0.065f), Color::hex(0x111114));
    const float r = z * 0.062f;
    const Vec2 apex{z * 0.56f, z * 0.38f};
    // Six numbers for rows of one, two and three balls; another row would read past the end.
    const int numbers[] = {1, 2, 3, 8, 4, 5};
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i <= row; ++i) {
            // Neighbours sit 2.05 radii apart, just over a diameter, and rows 1.78 apart, which is
            // about 2.05 times 0.866, the height of an even triangle.
            const Vec2 c{apex.x + (static_cast<float>(i) - static_cast<float>(row) * 0.5f) * 2.05f * r, apex.y - static_cast<float>(row) * 1.78f * r};
            fillShape(img, Shape::circle(c, r), ballColor(numbers[n++]));
            fillShape(img, Shape::circle({c.x - r * 0.3f, c.y - r * 0.35f}, r * 0.28f), Color(1, 1, 1, 0.7f), 1.0f, r * 0.15f);
        }
    const Vec2 white{z * 0.42f, z * 0.68f};
    // Drawn before the white ball, which then covers the stick's tip.
    fillShape(img, Shape::capsule({white.x - z * 0.02f, white.y + z * 0.04f}, {z * 0.3f, z * 0.84f}, z * 0.018f), Color::hex(0xE9D2A6));
    fillShape(img, Shape::circle(white, r), ballColor(0));
    fillShape(img, Shape::circle({white.x - r * 0.3f, white.y - r * 0.35f}, r * 0.28f), Color(1, 1, 1, 0.9f), 1.0f, r * 0.15f);
}

}  // namespace Game_23::art
