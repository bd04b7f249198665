#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"
#include "toys/dominoes/art.h"

namespace Game_39::art {

using namespace engine;

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const float w = z * 0.19f, h = z * 0.48f, base = z * 0.84f;
    // Three dominoes toppling to the right, each leaning further, pips and a middle line
    // on their faces, and the ball that set them off.
    const float lean[3] = {0.0f, 16.0f, 34.0f};
    const int pips[3][2] = {{1, 3}, {2, 2}, {3, 1}};
    for (int i = 2; i >= 0; --i) {
        const float x = z * (0.33f + 0.20f * static_cast<float>(i));
        const Vec2 pivot{x + w * 0.5f, base};
        const auto turn = [&](Shape s) { return s.rotated(lean[i], pivot); };
        Shape block = turn(Shape::roundedRect({x - w * 0.5f, base - h, w, h}, z * 0.03f));
        kit::iconShape(img, block, palette::accent(i), z * 0.025f);
        glossHighlight(img, block);
        fillShape(img, turn(Shape::roundedRect({x - w * 0.36f, base - h * 0.51f, w * 0.72f, h * 0.02f}, h * 0.01f)),
                  palette::backgroundTop);
        for (int half = 0; half < 2; ++half) {
            const float cy = base - h * (half == 0 ? 0.75f : 0.25f);
            const int n = pips[i][half];
            for (int p = 0; p < n; ++p) {
                // One in the middle, two corner to corner, three along the diagonal.
                const float t = n == 1 ? 0.0f : (static_cast<float>(p) / static_cast<float>(n - 1) - 0.5f) * 2.0f;
                const Vec2 at{x + t * w * 0.25f, cy - t * h * 0.12f};
                fillShape(img, turn(Shape::circle(at, z * 0.021f)), palette::backgroundTop);
            }
        }
    }
    Shape ball = Shape::circle({z * 0.15f, base - z * 0.075f}, z * 0.075f);
    kit::iconShape(img, ball, palette::metal, z * 0.02f);
    glossHighlight(img, ball);
    fillShape(img, Shape::roundedRect({z * 0.06f, base, z * 0.88f, z * 0.035f}, z * 0.017f), palette::woodDark);
}

}  // namespace Game_39::art
