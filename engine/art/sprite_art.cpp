#include "engine/art/sprite_art.h"

#include <algorithm>
#include <cmath>

#include "engine/art/noise.h"
#include "engine/art/paint.h"
#include "engine/art/patterns.h"

namespace engine {

namespace {

// Shadow and light measured from the body size, so small and large sprites look alike.
struct Look {
    float unit;  // about 1 px on a 100 px sprite
    ShadowStyle shadow;
};

Look lookFor(int bodySize) {
    float u = std::max(0.5f, static_cast<float>(bodySize) / 100.0f);
    Look l;
    l.unit = u;
    l.shadow.offset = {0.0f, 3.0f * u};
    l.shadow.blur = 3.2f * u;
    return l;
}

struct Canvas {
    Image image;
    Rect body;
    int margin;
};

Canvas canvasFor(int width, int height) {
    int m = shadowMargin(std::min(width, height));
    return {Image(width + 2 * m, height + 2 * m), Rect(static_cast<float>(m), static_cast<float>(m),
                                                      static_cast<float>(width), static_cast<float>(height)),
            m};
}

// A soft contact shadow under the main one: objects look seated rather than floating.
void seatedShadow(Image& img, const Shape& body, const Look& look) {
    dropShadow(img, body, look.shadow);
    ShadowStyle contact;
    contact.offset = {0.0f, 1.0f * look.unit};
    contact.blur = 1.0f * look.unit;
    contact.color = palette::shadow.withAlpha(0.22f);
    dropShadow(img, body, contact);
}

void raisedBody(Image& img, const Shape& body, Color base, const Look& look, float glossStrength) {
    const Rect& b = body.bounds();
    Gradient face({{0.0f, palette::lighten(base, 0.16f)}, {0.6f, base}, {1.0f, palette::darken(base, 0.10f)}});
    fillShape(img, body, Paint::vertical(b.y, b.yMax(), face));
    BevelStyle rim;
    rim.width = 5.0f * look.unit;
    rim.lit = Color(1, 1, 1, 0.50f);
    rim.shade = palette::darken(base, 0.45f).withAlpha(0.30f);
    bevel(img, body, rim);
    GlossStyle gloss;
    gloss.strength = glossStrength;
    gloss.inset = 3.0f * look.unit;
    gloss.softness = 1.5f * look.unit;
    glossHighlight(img, body, gloss);
    strokeShape(img, body, std::max(1.0f, 0.8f * look.unit), palette::darken(base, 0.35f).withAlpha(0.45f),
                StrokeAlign::Inside);
}

}  // namespace

int shadowMargin(int bodySize) {
    Look l = lookFor(bodySize);
    return static_cast<int>(std::ceil(l.shadow.offset.y + 3.0f * l.shadow.blur)) + 1;
}

SpriteArt glossyTile(int width, int height, Color base, float cornerRadius) {
    Canvas c = canvasFor(width, height);
    Look look = lookFor(std::min(width, height));
    Shape body = Shape::roundedRect(c.body, cornerRadius);
    seatedShadow(c.image, body, look);
    raisedBody(c.image, body, base, look, 0.42f);
    int border = c.margin + static_cast<int>(std::ceil(std::max(cornerRadius, 5.0f * look.unit))) + 1;
    // The gloss fades across the middle, so stretching keeps it only when the tile is not resized vertically.
    return {std::move(c.image), c.body, {border, border, border, border}};
}

SpriteArt panel(int width, int height, Color base, float cornerRadius) {
    Canvas c = canvasFor(width, height);
    Look look = lookFor(std::min(width, height));
    Shape body = Shape::roundedRect(c.body, cornerRadius);
    seatedShadow(c.image, body, look);
    fillShape(c.image, body, base);
    BevelStyle rim;
    rim.width = 2.5f * look.unit;
    rim.lit = Color(1, 1, 1, 0.6f);
    rim.shade = palette::darken(base, 0.4f).withAlpha(0.18f);
    bevel(c.image, body, rim);
    int border = c.margin + static_cast<int>(std::ceil(cornerRadius)) + 1;
    return {std::move(c.image), c.body, {border, border, border, border}};
}

SpriteArt roundButton(int diameter, Color base) {
    Canvas c = canvasFor(diameter, diameter);
    Look look = lookFor(diameter);
    Shape body = Shape::circle(c.body.center(), static_cast<float>(diameter) * 0.5f);
    seatedShadow(c.image, body, look);
    raisedBody(c.image, body, base, look, 0.5f);
    return {std::move(c.image), c.body, {}};
}

SpriteArt bubble(int diameter, Color tint) {
    Canvas c = canvasFor(diameter, diameter);
    Look look = lookFor(diameter);
    float r = static_cast<float>(diameter) * 0.5f;
    Vec2 centre = c.body.center();
    Shape body = Shape::circle(centre, r);
    ShadowStyle soft = look.shadow;
    soft.color = palette::shadow.withAlpha(0.22f);
    soft.knockout = true;
    dropShadow(c.image, body, soft);
    // Clear in the middle, denser toward the rim, as light through a thin curved shell.
    Color rimTint = mixPremultiplied(tint, palette::ocean, 0.35f);
    Gradient shell({{0.0f, Color(1, 1, 1, 0.10f)},
                    {0.7f, tint.withAlpha(0.28f)},
                    {0.92f, rimTint.withAlpha(0.50f)},
                    {1.0f, palette::darken(rimTint, 0.2f).withAlpha(0.80f)}});
    fillShape(c.image, body, Paint::radial(centre + Vec2{-0.12f * r, -0.16f * r}, r * 1.16f, shell));
    // Light caught in the rim, strongest at the bottom where it refracts back out.
    Gradient rimLight({{0.0f, Color(1, 1, 1, 0.45f)}, {0.5f, Color(1, 1, 1, 0.05f)}, {1.0f, Color(1, 1, 1, 0.7f)}});
    strokeShape(c.image, body, std::max(1.0f, 1.8f * look.unit), Paint::vertical(centre.y - r, centre.y + r, rimLight),
                StrokeAlign::Inside);
    // The window reflection, upper left, lying along the curve of the shell, and a small glint beside it.
    Vec2 spot = centre + Vec2{-0.38f * r, -0.40f * r};
    Shape reflection = Shape::ellipse(spot, {0.30f * r, 0.15f * r}).rotated(-42.0f, spot);
    Gradient sheen({{0.0f, Color(1, 1, 1, 0.95f)}, {1.0f, Color(1, 1, 1, 0.35f)}});
    fillShape(c.image, reflection, Paint::linear(spot + Vec2{-0.2f * r, -0.2f * r}, spot + Vec2{0.2f * r, 0.2f * r}, sheen),
              1.0f, 0.08f * r);
    fillShape(c.image, Shape::circle(centre + Vec2{0.02f * r, -0.66f * r}, 0.055f * r), Color(1, 1, 1, 0.85f), 1.0f,
              0.04f * r);
    // Light leaving the far side: a crescent low on the right, tapering at both ends.
    Shape glint = Shape::circle(centre, 0.84f * r).subtract(Shape::circle(centre - Vec2{0.06f * r, 0.06f * r}, 0.84f * r));
    fillShape(c.image, glint, Color(1, 1, 1, 0.42f), 1.0f, 0.04f * r);
    return {std::move(c.image), c.body, {}};
}

SpriteArt woodDisc(int diameter, uint32_t seed) {
    Canvas c = canvasFor(diameter, diameter);
    Look look = lookFor(diameter);
    float r = static_cast<float>(diameter) * 0.5f;
    Vec2 centre = c.body.center();
    Shape outer = Shape::circle(centre, r);
    seatedShadow(c.image, outer, look);
    // Bark: dark and rough, its ridges running round the disc, lit from above.
    ValueNoise barkNoise(seed + 17u);
    Paint bark([centre, r, barkNoise](Vec2 p) {
        Vec2 q = p - centre;
        float ridges = barkNoise.fbm(std::atan2(q.y, q.x) * r * 0.12f, q.length() * 0.35f, 3);
        float light = mathf::clamp01(0.5f - q.y / (2.0f * r));
        Color c = mixPremultiplied(Color::hex(0x43291A), palette::lighten(palette::woodBark, 0.1f),
                                   mathf::clamp01(ridges * 1.3f - 0.15f));
        return mixPremultiplied(c, palette::lighten(c, 0.25f), light * 0.6f);
    });
    float barkWidth = std::max(2.0f, r * 0.08f);
    // Only the rim shows bark; the face covers the rest (a pixel of overlap hides the seam).
    fillShape(c.image, outer.subtract(Shape::circle(centre, r - barkWidth - 1.0f)), bark);
    Shape face = Shape::circle(centre, r - barkWidth);
    WoodStyle wood;
    wood.seed = seed;
    wood.ringSpacing = std::max(3.0f, r * 0.085f);
    // The heart of the tree is rarely in the middle of the cut.
    Vec2 heart = centre + Vec2{(hashUnit(1, 2, seed) - 0.5f) * 0.12f * r, (hashUnit(3, 4, seed) - 0.5f) * 0.12f * r};
    fillShape(c.image, face, woodRings(heart, wood));
    ShadowStyle lip;
    lip.offset = {0.0f, 1.2f * look.unit};
    lip.blur = 1.8f * look.unit;
    lip.color = palette::woodBark.withAlpha(0.55f);
    innerShadow(c.image, face, lip);
    // A few drying cracks: thin wedges opening toward the bark.
    for (int i = 0; i < 3; ++i) {
        float a = hashUnit(i, 7, seed) * 2.0f * kPi;
        float len = (0.15f + 0.25f * hashUnit(i, 8, seed)) * r;
        Vec2 dir{std::cos(a), std::sin(a)};
        Vec2 side{-dir.y, dir.x};
        float open = std::max(0.8f, 0.9f * look.unit);
        Vec2 rim = centre + dir * (r - barkWidth * 0.5f);
        Vec2 tip = centre + dir * (r - barkWidth - len);
        fillShape(c.image, Shape::polygon({rim + side * open, rim - side * open, tip}), palette::woodBark.withAlpha(0.6f),
                  1.0f, 0.4f * look.unit);
    }
    BevelStyle rim;
    rim.width = barkWidth * 0.9f;
    rim.lit = Color(1, 1, 1, 0.35f);
    rim.shade = palette::woodBark.withAlpha(0.45f);
    bevel(c.image, outer, rim);
    GlossStyle varnish;
    varnish.strength = 0.16f;
    varnish.inset = barkWidth + 2.0f * look.unit;
    glossHighlight(c.image, face, varnish);
    return {std::move(c.image), c.body, {}};
}

SpriteArt heartIcon(int size, Color color) {
    Canvas c = canvasFor(size, size);
    Look look = lookFor(size);
    Shape body = Shape::heart(c.body.center(), static_cast<float>(size));
    seatedShadow(c.image, body, look);
    raisedBody(c.image, body, color, look, 0.5f);
    return {std::move(c.image), c.body, {}};
}

SpriteArt starIcon(int size, Color color) {
    Canvas c = canvasFor(size, size);
    Look look = lookFor(size);
    float r = static_cast<float>(size) * 0.5f;
    // A star's centre sits below its box centre; round the points a little for a soft look.
    Shape body = Shape::star(c.body.center() + Vec2{0.0f, 0.06f * r}, r * 0.94f - 0.08f * r, r * 0.45f, 5)
                     .offset(0.08f * r);
    seatedShadow(c.image, body, look);
    raisedBody(c.image, body, color, look, 0.45f);
    return {std::move(c.image), c.body, {}};
}

}  // namespace engine
