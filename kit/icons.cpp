/*
 * Builds the hub's glyphs as shapes on a 100-unit grid and paints them into square images. Small
 * builders take a Grid and return a Shape already in pixels; paintHubIcon combines them according
 * to the icon, and paintGlyph lays a faint shadow before the fill. Nothing is kept between calls.
 * The house and the shadowed fill are also offered through the kit namespace, so other art can
 * reuse them at its own size.
 */
#include "kit/icons.h"

#include <algorithm>
#include <cmath>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::Shape;
using engine::Vec2;
namespace palette = engine::palette;

namespace {

// Glyphs are drawn on a 100-unit grid and scaled to the asked size.
struct Grid {
    // Pixels per grid unit: 1.28 for a 128-pixel icon, which puts grid point (50, 50) at pixel
    // (64, 64).
    float s;
    Vec2 p(float x, float y) const { return {x * s, y * s}; }
    float u(float v) const { return v * s; }
};

// A sound wave: the part of a ring within 45 degrees either side of the speaker's axis.
Shape arc(const Grid& g, Vec2 c, float radius, float thickness) {
    // The centre, radius and thickness arrive in grid units and are scaled here, so callers must
    // not scale them first.
    Shape ring = Shape::ring(g.p(c.x, c.y), g.u(radius), g.u(thickness));
    float r = radius + thickness;
    // The sides run at 45 degrees because x and y both change by r. With radius 17 and thickness
    // 6, r is 23, so the triangle goes from x 46 to 69.
    Shape wedge = Shape::polygon({g.p(c.x, c.y), g.p(c.x + r, c.y - r), g.p(c.x + r, c.y + r)});
    return ring.intersect(wedge);
}

Shape speaker(const Grid& g) {
    Shape box = Shape::roundedRect(Rect(g.u(10), g.u(38), g.u(16), g.u(24)), g.u(3));
    // The cone starts at x 22 while the box ends at 26; the overlap joins them without a seam.
    Shape cone = Shape::polygon({g.p(22, 40), g.p(44, 22), g.p(44, 78), g.p(22, 60)});
    return box.unite(cone.offset(g.u(1.5f)));
}

Shape phone(const Grid& g) {
    Rect body(g.u(33), g.u(14), g.u(34), g.u(72));
    Shape shell = Shape::roundedRect(body, g.u(8)).outline(g.u(6));
    Shape button = Shape::circle(g.p(50, 76), g.u(3.5f));
    return shell.unite(button);
}

Shape buzz(const Grid& g, float side) {
    // Two short zigzags beside the phone, mirrored by `side` (-1 left, +1 right).
    Shape out;
    for (int i = 0; i < 2; ++i) {
        // For side +1 the zigzags start at x 75 and 84, for side -1 at 25 and 16, all outside the
        // phone's edges at 33 and 67.
        float x = 50 + side * (25 + 9 * static_cast<float>(i));
        Shape z = Shape::capsule(g.p(x, 34), g.p(x + side * 4, 44), g.u(2.6f))
                      .unite(Shape::capsule(g.p(x + side * 4, 44), g.p(x, 56), g.u(2.6f)))
                      .unite(Shape::capsule(g.p(x, 56), g.p(x + side * 4, 66), g.u(2.6f)));
        // The first zigzag replaces the still invalid default Shape; only the second is united
        // with it.
        out = out.valid() ? out.unite(z) : z;
    }
    return out;
}

Shape slash(const Grid& g) { return Shape::capsule(g.p(20, 82), g.p(80, 18), g.u(4.5f)); }

// Centred on (73, 50), right of the cone, where SoundOn has its waves.
Shape cross(const Grid& g) {
    return Shape::capsule(g.p(62, 38), g.p(84, 62), g.u(4)).unite(Shape::capsule(g.p(84, 38), g.p(62, 62), g.u(4)));
}

Shape house(const Grid& g) { return kit::houseShape(g.u(100)); }

void paintGlyph(Image& img, const Shape& shape, Color color, const Grid& g) {
    engine::ShadowStyle soft;
    soft.offset = {0, g.u(1.5f)};
    soft.blur = g.u(1.5f);
    soft.color = palette::shadow.withAlpha(0.18f);
    // The shadow has to come first, or it would darken the fill.
    engine::dropShadow(img, shape, soft);
    engine::fillShape(img, shape, color);
}

}  // namespace

Image paintHubIcon(HubIcon icon, int size) {
    Image img(size, size);
    Grid g{static_cast<float>(size) / 100.0f};
    const Color ink = palette::ink;
    switch (icon) {
        case HubIcon::Home: paintGlyph(img, house(g), ink, g); break;
        case HubIcon::HeartFilled: {
            Shape heart = Shape::heart(g.p(50, 52), g.u(74));
            paintGlyph(img, heart, palette::coral, g);
            engine::GlossStyle gloss;
            gloss.strength = 0.45f;
            gloss.inset = g.u(6);
            engine::glossHighlight(img, heart, gloss);
            break;
        }
        case HubIcon::HeartEmpty:
            // Same centre and width as the filled heart, so switching between the two does not
            // shift it.
            paintGlyph(img, Shape::heart(g.p(50, 52), g.u(74)).outline(g.u(7)), palette::coral, g);
            break;
        case HubIcon::SoundOn:
            paintGlyph(img, speaker(g).unite(arc(g, {46, 50}, 17, 6)).unite(arc(g, {46, 50}, 32, 6)), ink, g);
            break;
        case HubIcon::SoundOff: paintGlyph(img, speaker(g).unite(cross(g)), ink, g); break;
        case HubIcon::VibrationOn: paintGlyph(img, phone(g).unite(buzz(g, -1)).unite(buzz(g, 1)), ink, g); break;
        case HubIcon::VibrationOff: {
            // The slash cuts a clear gap through the phone so it reads at small sizes.
            Shape cut = slash(g);
            // The order matters: the slash widened by 4 units is removed first, then the plain
            // slash is put back. Uniting before subtracting would erase the slash as well.
            paintGlyph(img, phone(g).subtract(cut.offset(g.u(4))).unite(cut), ink, g);
            break;
        }
    }
    return img;
}


Shape kit::houseShape(float size) {
    Grid g{size / 100.0f};
    Shape roof = Shape::polygon({g.p(50, 14), g.p(88, 48), g.p(12, 48)}).offset(g.u(2));
    Shape walls = Shape::roundedRect(Rect(g.u(22), g.u(42), g.u(56), g.u(42)), g.u(5));
    // The door ends at 84.5, half a unit below the walls' bottom at 84, so the cut leaves no thin
    // sill across the opening.
    Shape door = Shape::roundedRect(Rect(g.u(42), g.u(60), g.u(16), g.u(24.5f)), g.u(3));
    return roof.unite(walls).subtract(door);
}

void kit::iconShape(Image& img, const Shape& shape, Color color, float shadow) {
    // Zero or less means no shadow. A value of 10 gives a blur of 10 pixels, dropped 6 pixels
    // down.
    if (shadow > 0)
        engine::dropShadow(img, shape, engine::ShadowStyle{{0, shadow * 0.6f}, shadow, 0, palette::shadow, false});
    engine::fillShape(img, shape, color);
}
