/*
 * Builds the pen upright from shapes sized by the image's width, tilts each about the centre, then
 * paints them from back to front. Because the parts turn about the same point by the same angle,
 * they stay joined.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "toys/pen-clicking/art.h"

namespace Game_36::art {

using namespace engine;

// A pen standing slanted, plunger up, tip out.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Vec2 c{z * 0.5f, z * 0.5f};
    const float tilt = 35.0f;
    auto slanted = [&](const Shape& s) { return s.rotated(tilt, c); };
    // Upright, the barrel runs from 0.22 z to 0.72 z; the nose starts at 0.71 z and the plunger
    // ends at 0.25 z, so both overlap it and no seam shows.
    Shape barrel = slanted(Shape::roundedRect({z * 0.43f, z * 0.22f, z * 0.14f, z * 0.5f}, z * 0.05f));
    Shape nose = slanted(Shape::polygon({{z * 0.43f, z * 0.71f}, {z * 0.57f, z * 0.71f}, {z * 0.52f, z * 0.82f}, {z * 0.48f, z * 0.82f}}));
    Shape tip = slanted(Shape::capsule({z * 0.5f, z * 0.82f}, {z * 0.5f, z * 0.88f}, z * 0.012f));
    Shape plunger = slanted(Shape::roundedRect({z * 0.455f, z * 0.12f, z * 0.09f, z * 0.13f}, z * 0.03f));
    Shape grip = slanted(Shape::rect({z * 0.43f, z * 0.56f, z * 0.14f, z * 0.15f}));
    Shape clip = slanted(Shape::roundedRect({z * 0.545f, z * 0.25f, z * 0.035f, z * 0.26f}, z * 0.015f));
    // One outline for the shadow, so the parts do not each cast their own onto the others.
    Shape whole = barrel.unite(nose).unite(plunger);
    dropShadow(img, whole, ShadowStyle{{z * 0.02f, z * 0.03f}, z * 0.025f, 0, palette::shadow, false});
    // Painted before the nose, which covers the tip's rounded upper end.
    fillShape(img, tip, Color::hex(0xB8934E));
    fillShape(img, nose, palette::metal);
    fillShape(img, plunger, palette::lighten(palette::teal, 0.3f));
    fillShape(img, barrel, palette::teal);
    fillShape(img, grip, Color::hex(0x3B4058));
    glossHighlight(img, barrel, GlossStyle{0.45f, 0.5f, z * 0.01f, z * 0.01f});
    fillShape(img, clip, palette::metal);
    strokeShape(img, clip, z * 0.006f, palette::outline);
}

}  // namespace Game_36::art
