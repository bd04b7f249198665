/*
 * Draws one logo in two forms, as pixels and as SVG text, from shared constants on a 100-unit
 * grid. Both lay down shadow, face, ripples, drop, sheen and rim in that order, because later
 * shapes cover earlier ones. A change to a shared constant reaches both forms, but values written
 * out in each, such as the shadow's drop of 2 units, have to be kept in step by hand. The painter
 * has a simplified variant for small images; the SVG always carries the full drawing.
 */
#include "hub/art/app_logo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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
// The logo on the 100-unit grid, shared by the painted and the SVG forms.
namespace logo {
// The face spans 6 to 94 across and 5 to 93 down, which leaves a little more room below it for the
// shadow.
constexpr float faceX = 6, faceY = 5, faceSize = 88, faceCorner = 22;
// The drop is a circle topped by a triangle. At the shoulders, 3 units above the circle's centre,
// the circle is sqrt(81 - 9), about 8.49, wide on each side, so a half width of 8.5 joins it
// without a visible step. Changing the radius or a height means working this out again.
constexpr float dropX = 50, dropY = 34, dropRadius = 9, dropTipY = 14, dropShoulderY = 31, dropHalfWidth = 8.5f;
constexpr float rippleX = 50, rippleY = 58, rippleWidth = 2.6f;
// Ripple i (0 innermost): its ellipse's radii and its white's alpha, fading outwards.
constexpr float rippleRadius(int i) { return 12.0f + 11.0f * static_cast<float>(i); }
// The outermost ripple (i = 2) has radius 34, so rx is 45.9 and it runs from x 4.1 to 95.9. That
// is wider than the face, which is why both forms clip the ripples to it.
constexpr float rippleRx(int i) { return rippleRadius(i) * 1.35f; }
constexpr float rippleRy(int i) { return rippleRadius(i) * 0.55f; }
// Gives 0.75, 0.55 and 0.35 for the three ripples; from i = 4 on it would be negative.
constexpr float rippleAlpha(int i) { return 0.75f - 0.2f * static_cast<float>(i); }
// appLogoSvg writes these three stops out again for its own gradient, so change them in both
// places.
engine::Gradient water() {
    return engine::Gradient({{0.0f, palette::lavender}, {0.55f, palette::sky}, {1.0f, palette::teal}});
}
constexpr Color rim() { return palette::darken(palette::teal, 0.3f).withAlpha(0.4f); }
constexpr float sheenInset = 3.0f / 5.12f;  // the painted sheen's 3-pixel inset at 512 pixels
}  // namespace logo

// The logo is drawn on a 100-unit grid and scaled to the asked size.
struct Grid {
    float s;
    Vec2 p(float x, float y) const { return {x * s, y * s}; }
    float u(float v) const { return v * s; }
};

// "#rrggbb" of a colour's red, green and blue.
std::string svgColor(Color c) {
    // Clamping first keeps each channel to two hex digits, so the text is seven characters and,
    // with its terminator, exactly fills the buffer. Alpha is left out; the SVG writes it as a
    // separate opacity.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

std::string svgNumber(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}
}  // namespace

Image paintAppLogo(int size) {
    Image img(size, size);
    Grid g{static_cast<float>(size) / 100.0f};
    // Menus and panels show the icon at 16 to 32 pixels: there two bolder ripples and no
    // sheen read better than three hairlines.
    const bool small = size < 40;
    Rect face(g.u(logo::faceX), g.u(logo::faceY), g.u(logo::faceSize), g.u(logo::faceSize));
    Shape body = Shape::roundedRect(face, g.u(logo::faceCorner));
    engine::ShadowStyle shadow;
    shadow.offset = {0, g.u(2)};
    shadow.blur = g.u(2);
    engine::dropShadow(img, body, shadow);
    engine::fillShape(img, body, engine::Paint::vertical(face.y, face.yMax(), logo::water()));

    // Ripples spreading from where a drop fell, fading outwards.
    Vec2 centre = g.p(logo::rippleX, logo::rippleY);
    // At 32 pixels the normal width would be 0.83 of a pixel, so small images get at least 1.3.
    const float rippleWidth = small ? std::max(1.3f, g.u(logo::rippleWidth)) : g.u(logo::rippleWidth);
    for (int i = 0; i < (small ? 2 : 3); ++i) {
        Shape ring = Shape::ellipse(centre, {g.u(logo::rippleRx(i)), g.u(logo::rippleRy(i))})
                         .outline(rippleWidth)
                         .intersect(body);
        // The two ripples of a small image are also stronger, 0.9 and 0.65.
        engine::fillShape(img, ring, Color(1, 1, 1, small ? 0.9f - 0.25f * static_cast<float>(i) : logo::rippleAlpha(i)));
    }
    // Circle and triangle are united into one shape and filled once, so no seam shows where they
    // overlap.
    Shape drop = Shape::circle(g.p(logo::dropX, logo::dropY), g.u(logo::dropRadius))
                     .unite(Shape::polygon({g.p(logo::dropX, logo::dropTipY),
                                            g.p(logo::dropX + logo::dropHalfWidth, logo::dropShoulderY),
                                            g.p(logo::dropX - logo::dropHalfWidth, logo::dropShoulderY)}));
    engine::fillShape(img, drop, palette::surface);
    if (!small) engine::glossHighlight(img, body, {});
    // One unit is only 0.16 of a pixel in a 16-pixel image, hence the floor of one pixel. Aligning
    // the stroke inside keeps the rim from widening the face.
    engine::strokeShape(img, body, std::max(1.0f, g.u(1)), logo::rim(), engine::StrokeAlign::Inside);
    return img;
}

std::string appLogoSvg() {
    using logo::faceCorner, logo::faceSize, logo::faceX, logo::faceY;
    auto n = svgNumber;
    // Attributes of the face's rectangle shrunk by inset on every side: 0.5 gives x 6.5, y 5.5 and
    // a size of 87. Callers reduce the corner radius by the same amount so the curves stay
    // parallel.
    auto rect = [&](float inset, float corner) {
        return "x=\"" + n(faceX + inset) + "\" y=\"" + n(faceY + inset) + "\" width=\"" + n(faceSize - 2 * inset) +
               "\" height=\"" + n(faceSize - 2 * inset) + "\" rx=\"" + n(corner) + "\"";
    };
    auto stop = [&](float t, Color c) {
        return "<stop offset=\"" + n(t) + "\" stop-color=\"" + svgColor(c) + "\" stop-opacity=\"" + n(c.a) + "\"/>";
    };
    // The sheen as glossHighlight lays it: a wide ellipse over the upper half, cut to the inset face.
    const float sheenTop = faceY + logo::sheenInset, sheenBottom = faceY + faceSize * 0.48f;
    // The ellipse is later centred at sheenBottom - sheenRy, so its lower edge lands exactly on
    // sheenBottom, about 47.2. Its centre, near 3.5, lies above the face, so only part of its
    // lower half survives the clip.
    const float sheenRy = (sheenBottom - sheenTop) * 1.05f;
    const engine::GlossStyle gloss;
    std::string s;
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 100 100\">\n";
    s += "<defs>\n";
    s += "<linearGradient id=\"water\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + n(faceY) + "\" x2=\"0\" y2=\"" +
         n(faceY + faceSize) + "\">" + stop(0, palette::lavender) + stop(0.55f, palette::sky) + stop(1, palette::teal) +
         "</linearGradient>\n";
    s += "<linearGradient id=\"sheen\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + n(sheenTop) + "\" x2=\"0\" y2=\"" +
         n(sheenBottom) + "\">" + stop(0, Color(1, 1, 1, gloss.strength)) +
         stop(0.55f, Color(1, 1, 1, gloss.strength * 0.45f)) + stop(1, Color(1, 1, 1, gloss.strength * 0.08f)) +
         "</linearGradient>\n";
    s += "<clipPath id=\"face\"><rect " + rect(0, faceCorner) + "/></clipPath>\n";
    s += "<clipPath id=\"inner\"><rect " + rect(logo::sheenInset, faceCorner - logo::sheenInset) + "/></clipPath>\n";
    // The filter region reaches 17.6 units past the 88-unit face on each side, ample for a blur
    // that has all but faded after three deviations, 6 units.
    s += "<filter id=\"blur\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"140%\"><feGaussianBlur stdDeviation=\"2\"/></filter>\n";
    s += "</defs>\n";
    s += "<rect " + rect(0, faceCorner) + " transform=\"translate(0 2)\" fill=\"" + svgColor(palette::shadow) +
         "\" fill-opacity=\"" + n(palette::shadow.a) + "\" filter=\"url(#blur)\"/>\n";
    s += "<rect " + rect(0, faceCorner) + " fill=\"url(#water)\"/>\n";
    s += "<g clip-path=\"url(#face)\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"" + n(logo::rippleWidth) + "\">\n";
    for (int i = 0; i < 3; ++i)
        s += "<ellipse cx=\"" + n(logo::rippleX) + "\" cy=\"" + n(logo::rippleY) + "\" rx=\"" + n(logo::rippleRx(i)) +
             "\" ry=\"" + n(logo::rippleRy(i)) + "\" stroke-opacity=\"" + n(logo::rippleAlpha(i)) + "\"/>\n";
    s += "</g>\n";
    s += "<g fill=\"" + svgColor(palette::surface) + "\"><circle cx=\"" + n(logo::dropX) + "\" cy=\"" + n(logo::dropY) +
         "\" r=\"" + n(logo::dropRadius) + "\"/><path d=\"M" + n(logo::dropX) + " " + n(logo::dropTipY) + " L" +
         n(logo::dropX + logo::dropHalfWidth) + " " + n(logo::dropShoulderY) + " L" + n(logo::dropX - logo::dropHalfWidth) +
         " " + n(logo::dropShoulderY) + " Z\"/></g>\n";
    s += "<ellipse clip-path=\"url(#inner)\" cx=\"50\" cy=\"" + n(sheenBottom - sheenRy) + "\" rx=\"" + n(faceSize * 0.62f) +
         "\" ry=\"" + n(sheenRy) + "\" fill=\"url(#sheen)\"/>\n";
    // SVG centres a stroke on its path, so a 1-unit stroke needs an inset of 0.5 to end flush with
    // the face's edge, as the painter's inside stroke does.
    s += "<rect " + rect(0.5f, faceCorner - 0.5f) + " fill=\"none\" stroke=\"" + svgColor(logo::rim()) +
         "\" stroke-opacity=\"" + n(logo::rim().a) + "\" stroke-width=\"1\"/>\n";
    s += "</svg>\n";
    return s;
}
