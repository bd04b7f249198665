#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "hub/kit/kit.h"
#include "toys/dominoes/art.h"

namespace Game_39::art {

using namespace engine;

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    // Three dominoes toppling to the right, each leaning further, and a ball on its way.
    const float lean[3] = {0.0f, 18.0f, 40.0f};
    for (int i = 0; i < 3; ++i) {
        const float x = z * (0.30f + 0.17f * static_cast<float>(i));
        Shape block = Shape::roundedRect({x - z * 0.055f, z * 0.30f, z * 0.11f, z * 0.50f}, z * 0.025f)
                          .rotated(lean[i], {x + z * 0.055f, z * 0.80f});
        kit::iconShape(img, block, palette::accent(i), z * 0.025f);
        glossHighlight(img, block);
    }
    Shape ball = Shape::circle({z * 0.16f, z * 0.70f}, z * 0.08f);
    kit::iconShape(img, ball, palette::metal, z * 0.02f);
    glossHighlight(img, ball);
    fillShape(img, Shape::roundedRect({z * 0.08f, z * 0.80f, z * 0.84f, z * 0.04f}, z * 0.02f), palette::woodDark);
}

}  // namespace Game_39::art
