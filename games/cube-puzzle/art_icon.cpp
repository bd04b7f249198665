/*
 * Paints the cube icon back to front: shadow, then for each face an ink backing with nine coloured
 * stickers on top. Lengths scale with the image width, so the image must be square to keep the
 * cube centred.
 */
#include "games/cube-puzzle/cube_art.h"

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"

namespace Game_25::art {

using namespace engine;

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    Vec2 c{z * 0.5f, z * 0.5f};
    float s = z * 0.3f;
    // An isometric cube: the front corner at the centre, three faces of 3x3 stickers.
    Vec2 R{s * 0.87f, -s * 0.5f}, L{-s * 0.87f, -s * 0.5f}, D{0, s};
    dropShadow(img, Shape::circle(c, s * 1.02f), ShadowStyle{{0, z * 0.03f}, z * 0.04f, 0, palette::shadow, false});
    struct Face {
        Vec2 a, b;
        Color color;
    } faces[3] = {{R, L, palette::sun}, {R, D, palette::coral}, {L, D, palette::ocean}};
    for (const Face& f : faces) {
        // Grown by 1% of the width, so the ink also shows as an outline round the face.
        fillShape(img, Shape::polygon({c, c + f.a, c + f.a + f.b, c + f.b}).offset(z * 0.01f), palette::ink);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // For i = 1 the sticker spans 0.373 to 0.627 of the face edge, leaving 0.08 to its
                // neighbours.
                float u0 = (i + 0.12f) / 3, u1 = (i + 0.88f) / 3, v0 = (j + 0.12f) / 3, v1 = (j + 0.88f) / 3;
                fillShape(img,
                          Shape::polygon({c + f.a * u0 + f.b * v0, c + f.a * u1 + f.b * v0, c + f.a * u1 + f.b * v1,
                                          c + f.a * u0 + f.b * v1}),
                          f.color);
            }
    }
}

}  // namespace Game_25::art
