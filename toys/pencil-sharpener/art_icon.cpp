/*
 * Paints the icon in layers, back to front, with sizes taken as fractions of the image's width so
 * it fits any square. The pencil's parts are laid out upright and then turned; the sharpener stays
 * straight and is filled over the pencil's point.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "toys/pencil-sharpener/art.h"

namespace Game_48::art {

using namespace engine;

// A yellow pencil going into a silver sharpener, a curl of shaving beside it.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Vec2 c{z * 0.5f, z * 0.5f};
    // One shared pivot, the image's centre, keeps the separately turned parts fitted together.
    auto slanted = [&](const Shape& s) { return s.rotated(-35.0f, c); };
    Shape body = slanted(Shape::rect({z * 0.44f, z * 0.36f, z * 0.12f, z * 0.42f}));
    Shape cone = slanted(Shape::polygon({{z * 0.44f, z * 0.36f}, {z * 0.56f, z * 0.36f}, {z * 0.5f, z * 0.2f}}));
    Shape eraser = slanted(Shape::roundedRect({z * 0.44f, z * 0.78f, z * 0.12f, z * 0.08f}, z * 0.02f));
    Shape sharpener = Shape::roundedRect({z * 0.18f, z * 0.14f, z * 0.3f, z * 0.24f}, z * 0.04f);
    Shape pencil = body.unite(cone).unite(eraser);
    // The shadow takes pencil and sharpener as one shape, so it does not double where they
    // overlap, and goes down first to lie under both.
    dropShadow(img, pencil.unite(sharpener), ShadowStyle{{z * 0.02f, z * 0.03f}, z * 0.025f, 0, palette::shadow, false});
    fillShape(img, body, Color::hex(0xF6C33B));
    fillShape(img, cone, Color::hex(0xEBC99A));
    fillShape(img, eraser, Color::hex(0xF19AA6));
    fillShape(img, slanted(Shape::rect({z * 0.44f, z * 0.74f, z * 0.12f, z * 0.05f})), Color::hex(0xD6B36A));
    fillShape(img, sharpener, Color::hex(0xC7CDD6));
    glossHighlight(img, sharpener, GlossStyle{0.5f, 0.45f, z * 0.01f, z * 0.01f});
    fillShape(img, Shape::roundedRect({z * 0.22f, z * 0.19f, z * 0.22f, z * 0.06f}, z * 0.01f), Color::hex(0x7D8594));
    strokeShape(img, sharpener, z * 0.006f, palette::outline);
    // Stroking the joined shape leaves no lines where body, cone and eraser meet.
    strokeShape(img, pencil, z * 0.006f, palette::outline);
    // Shavings falling away.
    for (Vec2 at : {Vec2{0.22f, 0.46f}, Vec2{0.3f, 0.52f}, Vec2{0.17f, 0.56f}})
        fillShape(img, Shape::ellipse({z * at.x, z * at.y}, {z * 0.035f, z * 0.02f}), Color::hex(0xE0B57E));
}

}  // namespace Game_48::art
