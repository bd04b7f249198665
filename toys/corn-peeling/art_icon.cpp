/*
 * Paints the corn toy's hub icon in layers from back to front: the shadow and bare cob, the
 * kernels, the husk, then three loose kernels. Positions are fractions of the width, so the image
 * should be square.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "toys/corn-peeling/art.h"

namespace Game_18::art {

using namespace engine;

// A golden cob, half its kernels gone, its husk leaf peeling away.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Shape cobShape = Shape::roundedRect({z * 0.36f, z * 0.1f, z * 0.28f, z * 0.8f}, z * 0.13f);
    dropShadow(img, cobShape, ShadowStyle{{0, z * 0.025f}, z * 0.03f, 0, palette::shadow, true});
    fillShape(img, cobShape, Color::hex(0xEAD9A0));
    // Rows 0 to 5 are full and rows 6 to 8 keep their middle kernel, 21 in all. Columns are 0.08
    // apart and kernels 0.07 wide, so a thin line of cob shows between them.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row > 5 && col != 1) continue;  // a bare patch where the kernels came off
            const Vec2 c{z * (0.42f + 0.08f * static_cast<float>(col)), z * (0.17f + 0.075f * static_cast<float>(row))};
            fillShape(img, Shape::roundedRect({c.x - z * 0.035f, c.y - z * 0.032f, z * 0.07f, z * 0.064f}, z * 0.02f),
                      Color::hex(0xF6C530));
        }
    const Shape husk = Shape::polygon({{z * 0.36f, z * 0.9f}, {z * 0.12f, z * 0.62f}, {z * 0.08f, z * 0.3f}, {z * 0.3f, z * 0.75f}});
    fillShape(img, husk, Color::hex(0x86B85A));
    strokeShape(img, husk, z * 0.008f, Color::hex(0x5E9440));
    // Here p is a corner, not a centre. The first starts at 0.7, clear of the cob's right edge at
    // 0.64, and each next one lies further right and lower.
    for (int i = 0; i < 3; ++i) {
        const Vec2 p{z * (0.7f + 0.07f * static_cast<float>(i)), z * (0.55f + 0.1f * static_cast<float>(i))};
        fillShape(img, Shape::roundedRect({p.x, p.y, z * 0.06f, z * 0.055f}, z * 0.02f), Color::hex(0xF8D04A));
    }
}

}  // namespace Game_18::art
