/*
 * Paints the icon straight into the image from back to front, first the bar and then five tiles,
 * each as shadow, fill and outline, with lengths given as fractions of the width so the picture
 * scales with the image.
 */
#include "games/colour-sort/art.h"

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"

namespace Game_40::art {

using namespace engine;

// A gradient bar above five swatches, the middle one lifted out of its place.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Color from = Color::hex(0x3C6FD8), to = Color::hex(0xB8D4F5);
    const Shape bar = Shape::roundedRect(Rect(z * 0.14f, z * 0.16f, z * 0.72f, z * 0.13f), z * 0.065f);
    dropShadow(img, bar, ShadowStyle{{0, z * 0.015f}, z * 0.02f, 0, palette::shadow, false});
    fillShape(img, bar, Paint::linear({z * 0.14f, 0}, {z * 0.86f, 0}, Gradient({{0.0f, from}, {1.0f, to}})));
    // The second and fourth tiles trade colours so the row looks unsorted: the blend factors run
    // 0, 0.75, 0.5, 0.25, 1.
    const int order[5] = {0, 3, 2, 1, 4};
    for (int i = 0; i < 5; ++i) {
        const float lift = i == 2 ? -z * 0.07f : 0.0f;
        const Rect r(z * (0.14f + 0.148f * i), z * 0.4f + lift, z * 0.125f, z * 0.42f);
        const Shape tile = Shape::roundedRect(r, z * 0.03f);
        dropShadow(img, tile, ShadowStyle{{0, z * (i == 2 ? 0.035f : 0.015f)}, z * 0.02f, 0, palette::shadow, false});
        fillShape(img, tile, Color::lerp(from, to, order[i] / 4.0f));
        strokeShape(img, tile, z * 0.006f, Color(1, 1, 1, 0.5f), StrokeAlign::Inside);
    }
}

}  // namespace Game_40::art
