/*
 * Paints the toy's tile from back to front: a tapered bin with three ribs, a rim over its top
 * edge, then the paper ball with two creases and a faint streak beside it. Positions are shares of
 * the image's width, so one drawing fits any square size, and a later shape covers an earlier one.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"
#include "toys/trash-toss/art.h"

namespace Game_33::art {

using namespace engine;

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    Shape bin = Shape::polygon({{z * 0.26f, z * 0.40f}, {z * 0.74f, z * 0.40f}, {z * 0.67f, z * 0.86f}, {z * 0.33f, z * 0.86f}});
    kit::iconShape(img, bin, palette::teal, z * 0.03f);
    for (int i = 0; i < 3; ++i) {
        const float x = z * (0.38f + 0.12f * static_cast<float>(i));
        fillShape(img, Shape::capsule({x, z * 0.50f}, {x - z * 0.01f, z * 0.78f}, z * 0.018f), palette::darken(palette::teal, 0.25f));
    }
    fillShape(img, Shape::roundedRect({z * 0.22f, z * 0.36f, z * 0.56f, z * 0.07f}, z * 0.03f), palette::lighten(palette::teal, 0.2f));
    Shape ball = Shape::circle({z * 0.56f, z * 0.22f}, z * 0.12f);
    kit::iconShape(img, ball, palette::surface, z * 0.02f);
    // A capsule only 0.1 pixel in radius is almost a bare segment, so its outline shows as one
    // crease.
    strokeShape(img, Shape::capsule({z * 0.50f, z * 0.17f}, {z * 0.60f, z * 0.27f}, 0.1f), z * 0.012f, palette::inkMuted);
    strokeShape(img, Shape::capsule({z * 0.52f, z * 0.28f}, {z * 0.62f, z * 0.19f}, 0.1f), z * 0.012f, palette::inkMuted);
    fillShape(img, Shape::capsule({z * 0.22f, z * 0.14f}, {z * 0.36f, z * 0.20f}, z * 0.012f), palette::inkMuted, 0.6f);
}

}  // namespace Game_33::art
