/*
 * Paints a wall switch in layers from back to front, each measure a fraction of the image's width;
 * the height is never read, so only a square image frames it properly.
 */
#include "toys/switch-board/art.h"

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"

namespace switch_board {

using namespace engine;

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    Shape plate = Shape::roundedRect({z * 0.28f, z * 0.16f, z * 0.44f, z * 0.68f}, z * 0.08f);
    kit::iconShape(img, plate, palette::surface, z * 0.03f);
    bevel(img, plate);
    Shape rocker = Shape::roundedRect({z * 0.38f, z * 0.26f, z * 0.24f, z * 0.48f}, z * 0.05f);
    fillShape(img, rocker, palette::surfaceSunken);
    Shape upper = Shape::roundedRect({z * 0.39f, z * 0.27f, z * 0.22f, z * 0.24f}, z * 0.05f);
    fillShape(img, upper, palette::sun);
    glossHighlight(img, upper);
    // Centred in the upper half: 0.27 + 0.24 / 2 = 0.39.
    fillShape(img, Shape::circle({z * 0.5f, z * 0.39f}, z * 0.03f), palette::inkLight);
}

}  // namespace switch_board
