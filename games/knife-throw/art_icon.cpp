/*
 * Paints the tile icon in fractions of the image width, so one set of numbers serves different
 * sizes: at 100 pixels the disc is centred at (50, 60) with radius 30.
 */
#include "games/knife-throw/art.h"

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"

namespace Knife::art {

using namespace engine;

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    Shape disc = Shape::circle({z * 0.5f, z * 0.6f}, z * 0.3f);
    kit::iconShape(img, disc, palette::woodLight, z * 0.03f);
    for (float r : {0.22f, 0.14f, 0.07f}) strokeShape(img, Shape::circle({z * 0.5f, z * 0.6f}, z * r), z * 0.012f, palette::woodDark);
    Shape blade = Shape::polygon({{z * 0.47f, z * 0.08f}, {z * 0.53f, z * 0.08f}, {z * 0.55f, z * 0.45f}, {z * 0.45f, z * 0.45f}});
    fillShape(img, Shape::polygon({{z * 0.5f, z * 0.52f}, {z * 0.455f, z * 0.45f}, {z * 0.545f, z * 0.45f}}), palette::metal);
    fillShape(img, blade, palette::ink);
    // Painted last: the bar runs from 0.43 to 0.47 of the size and covers the seam at 0.45 where
    // the two knife polygons meet.
    fillShape(img, Shape::roundedRect({z * 0.42f, z * 0.43f, z * 0.16f, z * 0.04f}, z * 0.02f), palette::sun);
}

}  // namespace Knife::art
