/*
 * Paints a small keyboard, seven white keys and five black ones on a dark rounded body, with every
 * measure a share of the image's width.
 */
#include "toys/piano/art.h"

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"

namespace Game_17::art {

using namespace engine;

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    Shape body = Shape::roundedRect({z * 0.12f, z * 0.22f, z * 0.76f, z * 0.56f}, z * 0.06f);
    kit::iconShape(img, body, palette::ink, z * 0.03f);
    for (int k = 0; k < 7; ++k) {
        float x = z * (0.16f + k * 0.098f);
        fillShape(img, Shape::roundedRect({x, z * 0.3f, z * 0.09f, z * 0.42f}, z * 0.015f), palette::surface);
    }
    // Gaps 2 and 6 have none, giving groups of two and three; key 0 spans 0.225 to 0.283, over the
    // seam near 0.25.
    for (int k : {0, 1, 3, 4, 5}) {
        float x = z * (0.16f + k * 0.098f + 0.065f);
        fillShape(img, Shape::roundedRect({x, z * 0.3f, z * 0.058f, z * 0.25f}, z * 0.01f), palette::ink);
    }
}

}  // namespace Game_17::art
