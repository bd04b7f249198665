/*
 * Paints the knife game's sprites and textures in code and builds its sounds with the synthesiser.
 * The public functions keep their results in function-local statics, or in a map per function
 * where the caller picks the colour, so a picture is made on first request and shared afterwards.
 * Painting goes through cached() or cachedSprite(), which ask the art cache first. The wooden and
 * boss circles share the canvas and scale of plainDisc(), so they are interchangeable in size.
 * Image coordinates run downward from the top left.
 */
#include "games/knife-throw/art.h"

#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/art/blur.h"
#include "engine/art/noise.h"
#include "engine/art/paint.h"
#include "engine/art/patterns.h"
#include "engine/art/sprite_art.h"
#include "engine/audio/synth.h"
#include "engine/services/art_cache.h"
#include "kit/kit.h"

namespace Knife::art {

namespace {

using engine::Color;
using engine::Gradient;
using engine::Image;
using engine::Paint;
using engine::Shape;
using engine::Vec2;
namespace palette = engine::palette;

constexpr float kPi = 3.14159265f;
// In pixels, without the shadow margin. plainDisc() adds 26 on each side, which makes the canvas
// 552 wide.
constexpr int kDiscDiameter = 500;
// The circles' sprites are this many units wide (shadow margin included).
constexpr float kCircleUnits = 2.56f;

// Takes the image by value and moves it into the texture. At the default scale 100 pixels make one
// unit, and the pivot is a fraction of the sprite's size.
engine::SpritePtr spriteOf(Image image, const std::string& name, float pixelsPerUnit = 100.0f,
                           Vec2 pivot = {0.5f, 0.5f}) {
    auto texture = std::make_shared<engine::Texture>(std::move(image));
    texture->name = name;
    return engine::Sprite::whole(texture, pixelsPerUnit, pivot);
}

engine::TexturePtr textureOf(Image image, const std::string& name) {
    auto texture = std::make_shared<engine::Texture>(std::move(image));
    texture->name = name;
    return texture;
}

// Every picture is painted once per build: later starts read it back from the art cache.
Image cached(const std::string& name, const std::function<Image()>& paint) {
    // The name is what tells one picture from another, so each needs its own, and anything that
    // alters the painting, such as a colour or a glyph, has to be part of it.
    return engine::cachedArt("knife-" + name, paint);
}
engine::SpriteArt cachedSprite(const std::string& name, const std::function<engine::SpriteArt()>& paint) {
    return engine::cachedSpriteArt("knife-" + name, paint);
}

// A colour exactly as given (its float bits), for the names of art painted in it.
std::string colorName(Color c) {
    std::string out;
    for (float f : {c.r, c.g, c.b, c.a}) {
        // The bits are copied out with memcpy, which is the well-defined way to read a float as an
        // integer. Each channel becomes eight digits, so 1.0 gives 3f800000 and the four make a
        // name of 32 characters; two colours that differ only slightly still get different names.
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", bits);
        out += hex;
    }
    return out;
}

// Art painted for a colour (and glyph) is kept for the process like the fixed pieces, so a
// restart builds its buttons and ribbons without even reading them again.
using KeptArt = std::map<std::array<float, 5>, engine::SpritePtr>;

template <class Make>
engine::SpritePtr keptIn(KeptArt& kept, Color color, int glyph, Make&& make) {
    // Indexing inserts an empty pointer for a new key, so a null means the picture has not been
    // made yet. The reference stays valid while make() runs because map entries do not move.
    engine::SpritePtr& s = kept[{color.r, color.g, color.b, color.a, static_cast<float>(glyph)}];
    if (!s) s = make();
    return s;
}

// Eases from 0 at a to 1 at b, flat at both ends. With a = 0.55 and b = 0.7, x = 0.625 gives t =
// 0.5 and a result of 0.5. The two bounds must differ, as their distance is the divisor.
float smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The plain disc, on the canvas every circle shares.
const engine::SpriteArt& plainDisc() {
    static const engine::SpriteArt disc = cachedSprite("disc", [] {
        engine::SpriteArt full = engine::woodDisc(kDiscDiameter, 5);
        // Keep only the near part of the shadow, so the wood fills most of its sprite.
        int keep = 26;
        // The crop starts 26 pixels above and left of the wood, so the body sits at (26, 26) in
        // the new image. The size is 500 + 2 * 26 = 552 pixels.
        int x = static_cast<int>(full.body.x) - keep, y = static_cast<int>(full.body.y) - keep;
        int size = kDiscDiameter + 2 * keep;
        engine::SpriteArt cropped;
        cropped.image = full.image.cropped(x, y, size, size);
        cropped.body = engine::Rect(static_cast<float>(keep), static_cast<float>(keep), kDiscDiameter, kDiscDiameter);
        return cropped;
    });
    return disc;
}

// 552 / 2.56 is about 215.6 pixels per unit. Taking it from the real image width keeps the circles
// 2.56 units wide even if the margin changes.
float circlePixelsPerUnit() { return static_cast<float>(plainDisc().image.width()) / kCircleUnits; }

// Repaints the wood of a disc in other colours, keeping its light and grain.
Image restain(const Image& source, Color dark, Color light, float contrast) {
    Image out = source;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            Color c = source.getColor(x, y);
            // Pixels less than half opaque keep their colour, which leaves the soft shadow around
            // the disc unstained.
            if (c.a < 0.5f) continue;
            // Around the plain wood's middle tone, so its rings keep their contrast.
            float lum = std::clamp((0.3f * c.r + 0.55f * c.g + 0.15f * c.b - 0.6f) * contrast + 0.55f, 0.0f, 1.0f);
            // The three weights add up to 1, so a grey of 0.6 lands on 0.55 whatever the contrast.
            // At contrast 2.6 a grey of 0.7 gives 0.1 * 2.6 + 0.55 = 0.81, close to the light
            // colour.
            Color stained = Color::lerp(dark, light, lum);
            stained.a = c.a;
            out.setColor(x, y, stained);
        }
    return out;
}

// What the boss painters pass along: the canvas, and the disc within it. Centre and radius are in
// pixels and the shape is the disc alone, without the shadow margin.
struct Disc {
    Image image;
    Vec2 centre;
    float r;
    Shape shape;
};

Disc blankDisc() {
    const engine::SpriteArt& plain = plainDisc();
    // Same canvas and centre as the plain disc, which is what lets circleSprite() use one scale
    // for both. The centre is at 26 + 250 = 276 pixels both ways.
    Disc d{Image(plain.image.width(), plain.image.height()), plain.body.center(), kDiscDiameter * 0.5f, {}};
    d.shape = Shape::circle(d.centre, d.r);
    engine::ShadowStyle shadow;
    shadow.offset = {0, 5};
    shadow.blur = 6;
    shadow.color = Color(0.02f, 0.02f, 0.06f, 0.55f);
    // The shadow goes down before anything else, so the painter's fills cover the part under the
    // disc.
    dropShadow(d.image, d.shape, shadow);
    return d;
}

// Called once the surface is painted, since the bevel and the dark outline have to lie over it.
// Both follow the disc's edge and leave the shadow alone.
void finishDisc(Disc& d, float bevelWidth) {
    engine::BevelStyle rim;
    rim.width = bevelWidth;
    rim.lit = Color(1, 1, 1, 0.35f);
    rim.shade = Color(0.05f, 0.03f, 0.1f, 0.35f);
    bevel(d.image, d.shape, rim);
    strokeShape(d.image, d.shape, 2.0f, Color(0.05f, 0.03f, 0.08f, 0.5f), engine::StrokeAlign::Inside);
}

Image oldOak() {
    // Built on the restained wood instead of blankDisc(), so the grain and the shadow are already
    // there.
    Image img = restain(plainDisc().image, Color::hex(0x24150D), Color::hex(0xA8754A), 2.6f);
    Disc d{std::move(img), plainDisc().body.center(), kDiscDiameter * 0.5f, {}};
    d.shape = Shape::circle(d.centre, d.r);
    // Two knots where branches grew, and a ring of moss on the bark.
    for (auto [offset, size] : {std::pair{Vec2{-90, 70}, 34.0f}, std::pair{Vec2{110, -60}, 24.0f}}) {
        Vec2 c = d.centre + offset;
        fillShape(d.image, Shape::ellipse(c, {size, size * 0.75f}), Color::hex(0x3A2416), 1, 2);
        // Rings around the knot grow by 7 pixels and fade as they go: for the knot of 34 they are
        // 41, 48 and 55 wide from the centre, at alpha 0.5, 0.25 and about 0.17.
        for (int i = 1; i <= 3; ++i)
            strokeShape(d.image, Shape::ellipse(c, {size + 7.0f * i, (size + 7.0f * i) * 0.75f}), 2.0f,
                        Color::hex(0x2A1A10).withAlpha(0.5f / i));
    }
    engine::ValueNoise moss(31);
    // Noise below 0.55 leaves the bark bare and above 0.7 gives the full 0.85 alpha, so the moss
    // comes in patches with soft edges. The fill below limits it to the outer 22 pixels.
    Paint mossPaint([=](Vec2 p) {
        float n = moss.fbm(p.x * 0.04f, p.y * 0.04f, 3);
        return Color::hex(0x5F8A3A).withAlpha(smoothstep(0.55f, 0.7f, n) * 0.85f);
    });
    fillShape(d.image, d.shape.subtract(Shape::circle(d.centre, d.r - 22)), mossPaint);
    finishDisc(d, 16);
    return d.image;
}

Image cheeseWheel() {
    Disc d = blankDisc();
    fillShape(d.image, d.shape, Paint::radial(d.centre, d.r, Gradient(Color::hex(0xFFE58A), Color::hex(0xF2C14E))));
    // Holes of every size, shaded as hollows.
    float holes[][3] = {{-120, -80, 34}, {60, -140, 22}, {140, 40, 40}, {-40, 110, 28}, {-150, 60, 16},
                        {30, 20, 18},    {90, 150, 14},  {-70, -170, 12}, {180, -90, 12}, {-10, -60, 10}};
    // Each row is an offset from the centre and a radius. The hole reaching farthest out, at (180,
    // -90) with radius 12, ends about 213 pixels from the centre, clear of the rind that begins at
    // 234.
    for (auto& h : holes) {
        Shape hole = Shape::circle(d.centre + Vec2{h[0], h[1]}, h[2]);
        fillShape(d.image, hole, Color::hex(0xE0A93A));
        engine::ShadowStyle inner;
        inner.offset = {0, 4};
        // The blur follows the radius, so small holes are not filled up by their own shading: 34
        // gives 8.5 and 10 gives 2.5.
        inner.blur = h[2] * 0.25f;
        inner.color = Color::hex(0x9A6A18).withAlpha(0.7f);
        innerShadow(d.image, hole, inner);
    }
    Shape rind = d.shape.subtract(Shape::circle(d.centre, d.r - 16));
    fillShape(d.image, rind, Paint::radial(d.centre, d.r, Gradient(Color::hex(0xE8A23C), Color::hex(0xC47A22))));
    finishDisc(d, 12);
    return d.image;
}

Image orangeSlice() {
    Disc d = blankDisc();
    fillShape(d.image, d.shape, Color::hex(0xF7F1E1));
    int segments = 11;
    float inner = d.r - 34;
    for (int i = 0; i < segments; ++i) {
        // Each segment gives up 0.035 radians at both sides, leaving a gap of 0.07 between
        // neighbours where the pale base shows through.
        float a0 = 2 * kPi * i / segments + 0.035f, a1 = 2 * kPi * (i + 1) / segments - 0.035f;
        // The tip is 14 pixels out along the segment's middle angle, so the segments do not run
        // together at the centre.
        std::vector<Vec2> wedge{d.centre + Vec2{std::cos((a0 + a1) / 2), std::sin((a0 + a1) / 2)} * 14.0f};
        // Thirteen points, both ends included, stand in for the curved outer edge.
        for (int k = 0; k <= 12; ++k) {
            float a = a0 + (a1 - a0) * k / 12.0f;
            wedge.push_back(d.centre + Vec2{std::cos(a), std::sin(a)} * inner);
        }
        Shape s = Shape::polygon(wedge).offset(-3);
        fillShape(d.image, s, Paint::radial(d.centre, inner, Gradient({{0, Color::hex(0xFFD08A)}, {0.6f, Color::hex(0xFFA632)}, {1, Color::hex(0xF58A1F)}})));
        // Juice cells.
        engine::ValueNoise cells(static_cast<uint32_t>(i + 3));
        fillShape(d.image, s, Paint([=](Vec2 p) {
                      float n = cells.at(p.x * 0.08f, p.y * 0.08f);
                      return Color(1, 1, 1, smoothstep(0.7f, 0.85f, n) * 0.22f);
                  }));
    }
    // The rind begins at radius 230 and the inset segments end near 213, so a band of the pale
    // base stays visible between them as pith.
    Shape rind = d.shape.subtract(Shape::circle(d.centre, d.r - 20));
    fillShape(d.image, rind, Paint::radial(d.centre, d.r, Gradient(Color::hex(0xFF9A2E), Color::hex(0xE06A10))));
    finishDisc(d, 12);
    engine::GlossStyle gloss;
    gloss.strength = 0.25f;
    glossHighlight(d.image, d.shape, gloss);
    return d.image;
}

Image ironShield() {
    Disc d = blankDisc();
    // The gradient's centre is moved up and to the left, which puts the light there; the rivets
    // and the boss shift theirs the same way.
    fillShape(d.image, d.shape, Paint::radial(d.centre - Vec2{60, 80}, d.r * 1.6f, Gradient(Color::hex(0xC7CDD8), Color::hex(0x4D5566))));
    engine::ValueNoise scratches(77);
    fillShape(d.image, d.shape, Paint([=](Vec2 p) {
                  // The noise is sampled 15 times more finely across than down, which stretches it
                  // into upright streaks. The hard threshold gives them crisp edges.
                  float n = scratches.fbm(p.x * 0.3f, p.y * 0.02f, 2);
                  return Color(1, 1, 1, n > 0.72f ? 0.12f : 0.0f);
              }));
    // The two bands have radii of 210 and 137.5 pixels.
    for (float rr : {d.r - 40, d.r * 0.55f}) {
        Shape band = Shape::ring(d.centre, rr, 14);
        fillShape(d.image, band, Paint::vertical(d.centre.y - rr, d.centre.y + rr, Gradient(Color::hex(0xE6EAF0), Color::hex(0x5A6272))));
        engine::BevelStyle b;
        b.width = 5;
        bevel(d.image, band, b);
    }
    for (int i = 0; i < 16; ++i) {
        float a = 2 * kPi * i / 16;
        // Rivets stand 22.5 degrees apart at radius 232. With their own radius of 7 they reach
        // 239, just inside the 10 pixel bevel that finishDisc() adds from 240 outward.
        Vec2 c = d.centre + Vec2{std::cos(a), std::sin(a)} * (d.r - 18);
        fillShape(d.image, Shape::circle(c, 7), Paint::radial(c - Vec2{2, 2}, 8, Gradient(Color::hex(0xF4F6FA), Color::hex(0x6A7282))));
    }
    Shape boss = Shape::circle(d.centre, 46);
    fillShape(d.image, boss, Paint::radial(d.centre - Vec2{14, 16}, 60, Gradient(Color::hex(0xFFFFFF), Color::hex(0x6A7282))));
    finishDisc(d, 10);
    return d.image;
}

engine::SpritePtr circleSprite(Image image, const std::string& name) {
    // One scale for every disc painted on the shared canvas; an image of another size would come
    // out larger or smaller than the rest.
    return spriteOf(std::move(image), name, circlePixelsPerUnit());
}

Image appleImage(int size) {
    Image img(size, size);
    // The drawing is laid out for 120 pixels and u scales it: at 96, u is 0.8 and a lobe of radius
    // 34 becomes 27.2.
    float u = size / 120.0f;
    // Placed below the middle to leave room for the stalk, whose upper end is 48 * u above this
    // point. The pivot in apple() depends on the 0.56.
    Vec2 c{size * 0.5f, size * 0.56f};
    // Two lobes side by side and a slightly larger circle below, joined into one shape so that
    // shadow, gloss and outline follow the whole contour.
    Shape body = Shape::circle(c + Vec2{-16 * u, 0}, 34 * u)
                     .unite(Shape::circle(c + Vec2{16 * u, 0}, 34 * u))
                     .unite(Shape::circle(c + Vec2{0, 10 * u}, 36 * u));
    engine::ShadowStyle shadow;
    shadow.offset = {0, 3 * u};
    shadow.blur = 3 * u;
    shadow.color = Color(0.02f, 0.02f, 0.06f, 0.5f);
    dropShadow(img, body, shadow);
    fillShape(img, body, Paint::radial(c + Vec2{-14 * u, -16 * u}, 60 * u,
                                       Gradient({{0, Color::hex(0xFF6B5E)}, {0.55f, Color::hex(0xE0302E)}, {1, Color::hex(0x9C1420)}})));
    engine::GlossStyle gloss;
    gloss.strength = 0.45f;
    gloss.height = 0.4f;
    glossHighlight(img, body, gloss);
    fillShape(img, Shape::ellipse(c + Vec2{-18 * u, -14 * u}, {6 * u, 10 * u}).rotated(-25, c), Color(1, 1, 1, 0.55f));
    // Stalk and leaf.
    fillShape(img, Shape::capsule(c + Vec2{0, -30 * u}, c + Vec2{4 * u, -48 * u}, 3.2f * u), Color::hex(0x6B4226));
    Shape leaf = Shape::ellipse(c + Vec2{18 * u, -44 * u}, {15 * u, 6.5f * u}).rotated(-28, c + Vec2{18 * u, -44 * u});
    fillShape(img, leaf, Paint::linear(c + Vec2{6 * u, -44 * u}, c + Vec2{32 * u, -44 * u}, Gradient(Color::hex(0x8AD05A), Color::hex(0x4E9A34))));
    fillShape(img, Shape::capsule(c + Vec2{6 * u, -42 * u}, c + Vec2{30 * u, -47 * u}, 0.8f * u), Color::hex(0x3E7A28).withAlpha(0.8f));
    // Drawn last and on the inside of the edge, so the gloss does not wash it out and the apple
    // does not grow.
    strokeShape(img, body, 1.2f * u, Color::hex(0x6E0E18).withAlpha(0.5f), engine::StrokeAlign::Inside);
    return img;
}

// A white mark on a clear ground, for glyphs on buttons (size x size pixels).
Image glyphImage(Glyph g, int size, Color color) {
    Image img(size, size);
    // Positions and widths below are fractions of this size, so a glyph keeps its proportions at
    // 72, 84 or 96 pixels. A value matching no case leaves the image clear.
    float s = static_cast<float>(size);
    Vec2 c{s / 2, s / 2};
    auto stroke = [&](Vec2 a, Vec2 b, float w) { fillShape(img, Shape::capsule(a, b, w), color); };
    switch (g) {
        case Glyph::Play:
            fillShape(img, Shape::polygon({{s * 0.34f, s * 0.22f}, {s * 0.8f, s * 0.5f}, {s * 0.34f, s * 0.78f}}).offset(-s * 0.02f).offset(s * 0.02f), color);
            break;
        case Glyph::Shop: {
            // A shopping bag: a carry handle over the body, two punched holes where it meets.
            Shape body = Shape::roundedRect(engine::Rect(s * 0.18f, s * 0.38f, s * 0.64f, s * 0.46f), s * 0.07f);
            Shape handle = Shape::ring({s * 0.5f, s * 0.42f}, s * 0.19f, s * 0.07f)
                               .subtract(Shape::rect(engine::Rect(0, s * 0.42f, s, s)));
            Shape holes = Shape::circle({s * 0.31f, s * 0.49f}, s * 0.045f).unite(Shape::circle({s * 0.69f, s * 0.49f}, s * 0.045f));
            // The handle is cut off at 0.42, a little below the body's top edge at 0.38, so the
            // two join without a gap. Taking the body out of the handle keeps just the part that
            // rises above it.
            fillShape(img, body.subtract(holes).unite(handle.subtract(body)), color);
            break;
        }
        case Glyph::Settings: {
            Shape gear = Shape::circle(c, s * 0.26f);
            for (int i = 0; i < 8; ++i) {
                float a = i * kPi / 4;
                Vec2 d{std::cos(a), std::sin(a)};
                // Eight teeth, 45 degrees apart. Each starts at 0.2, inside the wheel's radius of
                // 0.26, so it is joined to it, and sticks out past it.
                gear = gear.unite(Shape::capsule(c + d * (s * 0.2f), c + d * (s * 0.33f), s * 0.06f));
            }
            fillShape(img, gear.subtract(Shape::circle(c, s * 0.11f)), color);
            break;
        }
        case Glyph::Restart: {
            Shape ring = Shape::ring(c, s * 0.26f, s * 0.09f);
            // A wedge from the centre to the right edge opens the ring, and the arrowhead drawn
            // afterwards sits at the upper end of the opening.
            Shape gap = Shape::polygon({c, {s, s * 0.15f}, {s, s * 0.55f}});
            fillShape(img, ring.subtract(gap), color);
            fillShape(img, Shape::polygon({{s * 0.62f, s * 0.12f}, {s * 0.86f, s * 0.34f}, {s * 0.56f, s * 0.42f}}), color);
            break;
        }
        case Glyph::Home: fillShape(img, kit::houseShape(s), color); break;
        case Glyph::Share:
            for (Vec2 p : {Vec2{s * 0.7f, s * 0.26f}, Vec2{s * 0.3f, s * 0.5f}, Vec2{s * 0.7f, s * 0.74f}})
                fillShape(img, Shape::circle(p, s * 0.1f), color);
            // Both lines start at the left dot and end at the centres of the right ones, so the
            // dots hide their ends.
            stroke({s * 0.3f, s * 0.5f}, {s * 0.7f, s * 0.26f}, s * 0.04f);
            stroke({s * 0.3f, s * 0.5f}, {s * 0.7f, s * 0.74f}, s * 0.04f);
            break;
        case Glyph::Gift:
            fillShape(img, Shape::roundedRect(engine::Rect(s * 0.22f, s * 0.44f, s * 0.56f, s * 0.36f), s * 0.04f), color);
            fillShape(img, Shape::roundedRect(engine::Rect(s * 0.18f, s * 0.32f, s * 0.64f, s * 0.12f), s * 0.03f), color);
            // The two loops of the bow are mirror images: 0.4 and 0.6 across, turned by 25 and -25
            // degrees.
            fillShape(img, Shape::ellipse({s * 0.4f, s * 0.26f}, {s * 0.1f, s * 0.06f}).rotated(25, {s * 0.4f, s * 0.26f}), color);
            fillShape(img, Shape::ellipse({s * 0.6f, s * 0.26f}, {s * 0.1f, s * 0.06f}).rotated(-25, {s * 0.6f, s * 0.26f}), color);
            break;
        case Glyph::Close:
            stroke({s * 0.3f, s * 0.3f}, {s * 0.7f, s * 0.7f}, s * 0.07f);
            stroke({s * 0.7f, s * 0.3f}, {s * 0.3f, s * 0.7f}, s * 0.07f);
            break;
        case Glyph::Star: fillShape(img, Shape::star(c, s * 0.42f, s * 0.18f, 5), color); break;
        case Glyph::Crown:
            fillShape(img, Shape::polygon({{s * 0.14f, s * 0.72f}, {s * 0.14f, s * 0.3f}, {s * 0.34f, s * 0.5f}, {s * 0.5f, s * 0.2f},
                                           {s * 0.66f, s * 0.5f}, {s * 0.86f, s * 0.3f}, {s * 0.86f, s * 0.72f}}),
                      color);
            break;
    }
    return img;
}

}  // namespace

engine::SpritePtr background() {
    static const engine::SpritePtr sprite = spriteOf(cached("background", [] {
        const int w = 270, h = 480;
        Image img(w, h);
        // Clear but for a soft pool of light behind the target and a few blurred motes: the
        // camera's gradient clear is the backdrop, so in a wide window the bars beside the
        // portrait column continue it. Both stay inside the column (85 pixels either side of
        // the middle at the scale the scene draws this), so none is cut at its edge.
        const float half = 84.0f;
        Paint pool([=](Vec2 p) {
            float dx = p.x - w * 0.5f, dy = p.y - h * 0.3f;
            float t = std::sqrt(dx * dx + dy * dy) / (w * 0.55f);
            // The pool's own radius is 0.55 * 270 = 148.5 pixels, wider than the column, so this
            // second factor fades it sideways: full up to 54 pixels from the middle and gone at
            // 84.
            float across = 1.0f - smoothstep(half - 30.0f, half, std::fabs(dx));
            return Color(0.45f, 0.52f, 0.8f, 0.22f * std::max(0.0f, 1.0f - t) * across);
        });
        fillShape(img, Shape::rect(engine::Rect(0, 0, w, h)), pool);
        // A fixed seed, with a different second argument for radius, x, y and alpha, so repainting
        // gives the same motes.
        uint32_t seed = 9;
        for (int i = 0; i < 16; ++i) {
            float r = 3 + engine::hashUnit(i, 3, seed) * 9;
            // How far a mote's centre may stray sideways. For a radius of 12 it is 84 - 18 - 2 =
            // 64, so the disc ends at 76 and 8 pixels remain for its soft edge.
            float room = half - r * 1.5f - 2.0f;
            Vec2 p{w * 0.5f + (engine::hashUnit(i, 1, seed) * 2.0f - 1.0f) * room, engine::hashUnit(i, 2, seed) * h};
            fillShape(img, Shape::circle(p, r), Color(0.7f, 0.78f, 1.0f, 0.05f + 0.06f * engine::hashUnit(i, 4, seed)), 1, r * 0.8f);
        }
        return img;
    }), "knife background", 100);
    return sprite;
}

engine::SpritePtr woodCircle() {
    // The plain disc comes from its own cache entry, so this needs no cached() call.
    static const engine::SpritePtr sprite = circleSprite(plainDisc().image, "wood circle");
    return sprite;
}

engine::SpritePtr blueWoodCircle() {
    static const engine::SpritePtr sprite =
        circleSprite(cached("blue-disc", [] { return restain(plainDisc().image, Color::hex(0x16304F), Color::hex(0x9CCBE8), 2.6f); }),
                     "blue wood circle");
    return sprite;
}

engine::SpritePtr bossCircle(BossLook look) {
    // All four are prepared on the first call, whichever look is asked for, so a later boss does
    // not have to wait for its picture.
    static const engine::SpritePtr oak = circleSprite(cached("boss-oak", oldOak), "boss old oak");
    static const engine::SpritePtr cheese = circleSprite(cached("boss-cheese", cheeseWheel), "boss cheese wheel");
    static const engine::SpritePtr orange = circleSprite(cached("boss-orange", orangeSlice), "boss orange slice");
    static const engine::SpritePtr shield = circleSprite(cached("boss-shield", ironShield), "boss iron shield");
    switch (look) {
        case BossLook::OldOak: return oak;
        case BossLook::CheeseWheel: return cheese;
        case BossLook::OrangeSlice: return orange;
        case BossLook::IronShield: return shield;
    }
    // Reached only by a value outside the listed looks; it falls back to the oak.
    return oak;
}

// In world units: 250 / 215.6 is about 1.16, and 0.96 of that is about 1.11, slightly inside the
// painted edge.
float circleRadius() { return kDiscDiameter * 0.5f / circlePixelsPerUnit() * 0.96f; }

engine::SpritePtr apple() {
    // 120 pixels at 200 per unit make a sprite 0.6 units wide. The pivot's 0.44 is 1 - 0.56,
    // measured from the bottom, so it falls on the centre appleImage() draws around.
    static const engine::SpritePtr sprite = spriteOf(cached("apple", [] { return appleImage(120); }), "apple", 120 / 0.6f, {0.5f, 0.44f});
    return sprite;
}

engine::SpritePtr appleIcon() {
    static const engine::SpritePtr sprite = spriteOf(cached("apple-icon", [] { return appleImage(96); }), "apple icon");
    return sprite;
}

engine::TexturePtr splinter(bool blue) {
    auto make = [](Color light, Color dark) {
        // A thin sliver across the square a particle is drawn on.
        Image img(48, 48);
        Shape sliver = Shape::polygon({{11, 38}, {13, 33}, {36, 10}, {39, 12}, {18, 37}});
        fillShape(img, sliver, Paint::linear({11, 38}, {39, 12}, Gradient(light, dark)));
        strokeShape(img, sliver, 1, palette::darken(dark, 0.3f).withAlpha(0.8f), engine::StrokeAlign::Inside);
        return img;
    };
    // Both colours are made on the first call, so asking for the other one later costs nothing.
    static const engine::TexturePtr wood =
        textureOf(cached("splinter", [&] { return make(palette::woodLight, palette::woodDark); }), "splinter");
    static const engine::TexturePtr stained =
        textureOf(cached("blue-splinter", [&] { return make(Color::hex(0x9CC8E4), Color::hex(0x3A5C80)); }), "blue splinter");
    return blue ? stained : wood;
}

engine::TexturePtr appleBit() {
    static const engine::TexturePtr texture = textureOf(cached("apple-bit", [] {
        Image img(24, 24);
        Shape chunk = Shape::polygon({{4, 6}, {18, 3}, {21, 15}, {10, 21}, {3, 16}});
        fillShape(img, chunk, Color::hex(0xFFF4DC));
        // The chunk minus a copy shrunk by 3 pixels leaves a thin red rim as the skin around the
        // pale flesh.
        fillShape(img, chunk.subtract(chunk.offset(-3)), Color::hex(0xD8262C));
        return img;
    }), "apple bit");
    return texture;
}

engine::TexturePtr spark() {
    static const engine::TexturePtr texture = textureOf(cached("spark", [] {
        Image img(32, 32);
        // Alpha falls to 0 at 15 pixels from the centre, within the 32 pixel square, so no
        // straight edge shows.
        fillShape(img, Shape::circle({16, 16}, 15), Paint::radial({16, 16}, 15, Gradient(Color(1, 1, 1, 1), Color(1, 1, 1, 0))));
        return img;
    }), "spark");
    return texture;
}

engine::SpritePtr knifeIcon() {
    static const engine::SpritePtr sprite = spriteOf(cached("knife-icon", [] {
        Image img(36, 110);
        Shape blade = Shape::polygon({{18, 2}, {27, 30}, {25, 62}, {11, 62}, {9, 30}});
        // Blade, guard and handle meet exactly at y = 62 and y = 69 and are filled as one shape,
        // which leaves no seams.
        Shape icon = blade.unite(Shape::roundedRect(engine::Rect(6, 62, 24, 7), 3))
                         .unite(Shape::roundedRect(engine::Rect(12, 69, 12, 38), 5));
        fillShape(img, icon, Color::white());
        return img;
    }), "knife icon");
    return sprite;
}

engine::SpritePtr stageDot() {
    static const engine::SpritePtr sprite = spriteOf(cached("stage-dot", [] {
        Image img(48, 48);
        // A square of 28 turned by 45 degrees is at most about 39.6 pixels across, so it still
        // fits the canvas of 48.
        fillShape(img, Shape::roundedRect(engine::Rect(10, 10, 28, 28), 6).rotated(45, {24, 24}), Color::white());
        return img;
    }), "stage dot");
    return sprite;
}

engine::SpritePtr bossDot() {
    static const engine::SpritePtr sprite = spriteOf(cached("boss-dot", [] { return glyphImage(Glyph::Crown, 72, Color::white()); }), "boss dot");
    return sprite;
}

engine::SpritePtr panel() {
    static const engine::SpritePtr sprite = [] {
        engine::SpriteArt art = cachedSprite("panel", [] { return engine::panel(240, 240, Color::hex(0x2C3452), 36); });
        auto s = spriteOf(std::move(art.image), "knife panel");
        // The border marks the edges that keep their size when the sprite is stretched. Only the
        // image was moved out of art, so reading its border here is still valid.
        s->border = art.border.asLeftBottomRightTop();
        return s;
    }();
    return sprite;
}

engine::SpritePtr plate() {
    static const engine::SpritePtr sprite = [] {
        auto s = spriteOf(cached("plate", [] {
            Image img(72, 72);
            Shape body = Shape::roundedRect(engine::Rect(1, 1, 70, 70), 30);
            fillShape(img, body, Paint::vertical(1, 71, Gradient(Color::hex(0x1E2440), Color::hex(0x12162A))));
            strokeShape(img, body, 2.5f, Color(1.0f, 0.84f, 0.45f, 0.6f), engine::StrokeAlign::Inside);
            return img;
        }), "knife plate");
        // The rounded corners end at 1 + 30 = 31 pixels, so a border of 32 keeps them whole and
        // leaves the 8 pixels in the middle to stretch.
        s->border = {32, 32, 32, 32};
        return s;
    }();
    return sprite;
}

engine::SpritePtr tile() {
    static const engine::SpritePtr sprite = [] {
        engine::SpriteArt art = cachedSprite("tile", [] { return engine::glossyTile(100, 100, Color::white(), 24); });
        auto s = spriteOf(std::move(art.image), "knife tile");
        s->border = art.border.asLeftBottomRightTop();
        return s;
    }();
    return sprite;
}

engine::SpritePtr selectFrame() {
    static const engine::SpritePtr sprite = [] {
        auto s = spriteOf(cached("select-frame", [] {
            Image img(120, 120);
            Shape frame = Shape::roundedRect(engine::Rect(8, 8, 104, 104), 30);
            fillShape(img, frame.outline(7).offset(2), Color::hex(0xFFC94A).withAlpha(0.35f), 1, 4);
            strokeShape(img, frame, 5, Color::hex(0xFFD25E));
            return img;
        }), "select frame");
        // The frame's corners end at 8 + 30 = 38 pixels; 42 covers them with a little to spare and
        // leaves 36 in the middle.
        s->border = {42, 42, 42, 42};
        return s;
    }();
    return sprite;
}

engine::SpritePtr switchLook(bool on) {
    auto paint = [](bool isOn) {
        Image img(210, 110);
        Shape track = Shape::roundedRect(engine::Rect(6, 8, 198, 94), 47);
        Color base = isOn ? palette::teal : Color::hex(0x1B2036);
        // Darker at the top and lighter at the bottom, the reverse of the knob, so the track looks
        // sunk and the knob raised.
        fillShape(img, track, Paint::vertical(8, 102, Gradient(palette::darken(base, 0.15f), palette::lighten(base, 0.1f))));
        engine::ShadowStyle inner;
        inner.offset = {0, 3};
        inner.blur = 4;
        inner.color = Color(0, 0, 0.05f, 0.45f);
        innerShadow(img, track, inner);
        // The two places mirror each other about the middle, 105 + 52 and 105 - 52. With its
        // radius of 38 the knob keeps 9 pixels to the track's end on either side, as it does above
        // and below.
        Vec2 c{isOn ? 157.0f : 53.0f, 55.0f};
        Shape knob = Shape::circle(c, 38);
        engine::ShadowStyle drop;
        drop.offset = {0, 3};
        drop.blur = 3;
        drop.color = Color(0, 0, 0.05f, 0.4f);
        dropShadow(img, knob, drop);
        fillShape(img, knob, Paint::vertical(c.y - 38, c.y + 38, Gradient(Color::white(), Color::hex(0xD8DCE8))));
        return img;
    };
    auto make = [&](bool isOn) {
        return spriteOf(cached(isOn ? "switch-on" : "switch-off", [&] { return paint(isOn); }), isOn ? "switch on" : "switch off");
    };
    // Both looks are built together, so the first flip of a switch does not have to paint.
    static const engine::SpritePtr off = make(false), onLook = make(true);
    return on ? onLook : off;
}

engine::SpritePtr pill(Color color) {
    static KeptArt kept;
    return keptIn(kept, color, 0, [&] {
        // The corner radius is half the height, which makes the ends full half circles. The colour
        // is part of the cached name because the tile is painted in it.
        engine::SpriteArt art = cachedSprite("pill-" + colorName(color), [&] { return engine::glossyTile(220, 110, color, 55); });
        auto s = spriteOf(std::move(art.image), "knife pill");
        s->border = art.border.asLeftBottomRightTop();
        return s;
    });
}

engine::SpritePtr roundButton(Color color, Glyph g) {
    static KeptArt kept;
    return keptIn(kept, color, static_cast<int>(g), [&] {
        std::string name = "button-" + colorName(color) + "-" + std::to_string(static_cast<int>(g));
        return spriteOf(cached(name, [&] {
                            engine::SpriteArt art = engine::roundButton(150, color);
                            Image mark = glyphImage(g, 84, Color::white());
                            // Half of the 84 pixel mark is 42, so it is centred across; taking off
                            // 44 vertically sets it 2 pixels above the centre.
                            art.image.blendImage(mark, static_cast<int>(art.body.center().x - 42),
                                                 static_cast<int>(art.body.center().y - 44));
                            return art.image;
                        }),
                        "knife button");
    });
}

engine::SpritePtr glyph(Glyph g, Color color) {
    static KeptArt kept;
    // The map's key holds the same colour and glyph as the name below, so one entry stands for one
    // cached picture.
    return keptIn(kept, color, static_cast<int>(g), [&] {
        std::string name = "glyph-" + colorName(color) + "-" + std::to_string(static_cast<int>(g));
        return spriteOf(cached(name, [&] { return glyphImage(g, 96, color); }), "knife glyph");
    });
}

engine::SpritePtr glow() {
    static const engine::SpritePtr sprite = spriteOf(cached("glow", [] {
        Image img(256, 256);
        fillShape(img, Shape::circle({128, 128}, 127),
                  Paint::radial({128, 128}, 127, Gradient({{0, Color(1, 0.95f, 0.75f, 0.75f)}, {0.5f, Color(1, 0.85f, 0.5f, 0.25f)}, {1, Color(1, 0.8f, 0.4f, 0)}})));
        for (int i = 0; i < 12; ++i) {
            float a = i * kPi / 6;
            Vec2 d{std::cos(a), std::sin(a)};
            // Each ray is a triangle: swapping d's parts and negating one gives the direction
            // across it, for a base 20 pixels wide at the centre. The tip at 124 stays within the
            // glow's radius of 127.
            fillShape(img, Shape::polygon({Vec2{128, 128} + Vec2{-d.y, d.x} * 10.0f, Vec2{128, 128} + d * 124.0f, Vec2{128, 128} - Vec2{-d.y, d.x} * 10.0f}),
                      Color(1, 0.92f, 0.6f, 0.12f), 1, 4);
        }
        return img;
    }), "knife glow");
    return sprite;
}

engine::SpritePtr banner(Color color) {
    static KeptArt kept;
    return keptIn(kept, color, 0, [&] {
        auto paint = [&] {
            Image img(640, 160);
            // The points at x = 40 and x = 600 cut a notch 30 pixels deep into each end, giving
            // the ribbon its swallowtail.
            Shape ribbon = Shape::polygon({{10, 30}, {630, 30}, {600, 80}, {630, 130}, {10, 130}, {40, 80}});
            engine::ShadowStyle shadow;
            shadow.offset = {0, 5};
            shadow.blur = 6;
            shadow.color = Color(0.02f, 0.02f, 0.06f, 0.5f);
            dropShadow(img, ribbon, shadow);
            fillShape(img, ribbon,
                      Paint::vertical(30, 130, Gradient(palette::lighten(color, 0.2f), palette::darken(color, 0.2f))));
            // The line runs 8 pixels inside the edge, so it repeats the notched outline like a
            // seam.
            strokeShape(img, ribbon.offset(-8), 3, Color(1, 1, 1, 0.45f));
            return img;
        };
        return spriteOf(cached("banner-" + colorName(color), paint), "knife banner");
    });
}

const Sounds& sounds() {
    // Synthesised once, on the first call, and kept for the process, so callers may hold on to the
    // returned reference.
    static const Sounds all = [] {
        using namespace engine::synth;
        Sounds s;
        s.throwKnife = swoosh(0.2, 3);
        s.woodHit = woodKnock(2);
        s.lastHit = thud(4);
        s.knifeHit = metalHit(5);
        s.appleHit = bubblePop(6);
        s.button = click(ClickStyle::PushButton, 1);
        s.unlock = bell(1318.5, 2);
        s.roulette = click(ClickStyle::Toggle, 3);
        s.confirm = bell(987.8, 1);
        s.locked = woodKnock(7);
        s.gift = bell(783.99, 4);
        s.bossStart[0] = thud(1);
        s.bossStart[1] = metalHit(2);
        s.bossStart[2] = thud(3);
        s.bossEnd[0] = bell(1046.5, 5);
        s.bossEnd[1] = bell(1174.7, 6);
        s.bossEnd[2] = bell(1318.5, 7);
        return s;
    }();
    return all;
}

}  // namespace Knife::art
