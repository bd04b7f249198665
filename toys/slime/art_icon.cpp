/*
 * Paints the slime's icon, a pink blob of three merged ellipses with gloss and a small highlight
 * on top.
 */
#include "toys/slime/art.h"

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"

namespace Game_20::art {

using namespace engine;

void paintIcon(Image& img) {
    // Every length is a fraction of the width, so the image must be square; at 100 pixels the
    // largest ellipse centres on (50, 58).
    const float z = static_cast<float>(img.width());
    Shape blob = Shape::ellipse({z * 0.5f, z * 0.58f}, {z * 0.36f, z * 0.24f})
                     .unite(Shape::ellipse({z * 0.42f, z * 0.42f}, {z * 0.18f, z * 0.16f}))
                     .unite(Shape::ellipse({z * 0.6f, z * 0.46f}, {z * 0.16f, z * 0.14f}));
    kit::iconShape(img, blob, Color::hex(0xF58FC4), z * 0.03f);
    glossHighlight(img, blob, GlossStyle{0.6f, 0.4f, z * 0.04f, 3.0f});
    fillShape(img, Shape::ellipse({z * 0.4f, z * 0.38f}, {z * 0.06f, z * 0.035f}), palette::highlight);
}

}  // namespace Game_20::art
