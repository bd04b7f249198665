/*
 * Paints the toy's icon from back to front: the block and its two nails first, then the hammer,
 * whose shadow therefore falls across them. Every measure is a share of the image's width and the
 * height is never read, so the drawing expects a square image.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/patterns.h"
#include "engine/art/shape.h"
#include "toys/hammer-nails/art.h"

namespace Game_42::art {

using namespace engine;

// A hammer slanted over a nail standing in a wooden block.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    Shape block = Shape::roundedRect({z * 0.14f, z * 0.66f, z * 0.72f, z * 0.2f}, z * 0.04f);
    dropShadow(img, block, ShadowStyle{{0, z * 0.02f}, z * 0.025f, 0, palette::shadow, false});
    fillShape(img, block, woodGrain({.ringSpacing = z * 0.03f}, 0.0f));
    strokeShape(img, block, z * 0.006f, palette::outline);
    // Two nails: one driven flush, one standing.
    fillShape(img, Shape::roundedRect({z * 0.27f, z * 0.655f, z * 0.1f, z * 0.03f}, z * 0.01f), palette::metal);
    // The shank ends at 0.67 of the width, just below the block's top edge at 0.66, so no gap
    // shows between them.
    fillShape(img, Shape::rect({z * 0.575f, z * 0.5f, z * 0.03f, z * 0.17f}), palette::darken(palette::metal, 0.2f));
    fillShape(img, Shape::roundedRect({z * 0.54f, z * 0.48f, z * 0.1f, z * 0.035f}, z * 0.012f), palette::metal);

    const Vec2 c{z * 0.5f, z * 0.5f};
    // The hammer's parts are laid out upright and turned about one shared point, which keeps them
    // aligned.
    auto slanted = [&](const Shape& s) { return s.rotated(-40.0f, c); };
    Shape handle = slanted(Shape::roundedRect({z * 0.46f, z * 0.3f, z * 0.08f, z * 0.5f}, z * 0.035f));
    Shape head = slanted(Shape::roundedRect({z * 0.32f, z * 0.2f, z * 0.36f, z * 0.13f}, z * 0.03f));
    // Joined so that a single shadow and outline follow the whole hammer, with no line where
    // handle meets head.
    Shape hammer = handle.unite(head);
    dropShadow(img, hammer, ShadowStyle{{z * 0.02f, z * 0.03f}, z * 0.025f, 0, palette::shadow, false});
    fillShape(img, handle, palette::woodLight);
    fillShape(img, slanted(Shape::roundedRect({z * 0.455f, z * 0.6f, z * 0.09f, z * 0.2f}, z * 0.035f)), palette::coral);
    fillShape(img, head, Color::hex(0x9AA3B2));
    glossHighlight(img, head, GlossStyle{0.45f, 0.5f, z * 0.01f, z * 0.01f});
    strokeShape(img, hammer, z * 0.006f, palette::outline);
}

}  // namespace Game_42::art
