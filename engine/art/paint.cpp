/*
 * Turns signed distances into pixels: the shape routines measure the distance at a pixel centre,
 * convert it to coverage and use that as blend strength. Strokes and gloss derive a new Shape and
 * hand it to fillShape, while shape shadows go through a full-size Mask that must be complete
 * before it is blurred. The Image is the only state shared between calls, and shapes blend over
 * what is already there, so calling order decides what ends up on top. The ramps and fillImage
 * overwrite pixels instead.
 */
#include "engine/art/paint.h"

#include <algorithm>
#include <cmath>

#include "engine/art/blur.h"

namespace engine {

namespace {

// Half-open: x1 and y1 are one past the last pixel. A shape wholly off the image gives an end at
// or before its start, so the loops don't run.
struct PixelSpan {
    int x0, y0, x1, y1;
};

// The pixels a shape's bounds touch, grown by `margin`, clipped to the image.
PixelSpan spanOf(const Rect& r, float margin, int width, int height) {
    // Rounding outwards keeps partly touched pixels: a left edge at 2.3 with margin 1 starts at
    // floor(1.3) = 1.
    return {std::max(0, static_cast<int>(std::floor(r.x - margin))),
            std::max(0, static_cast<int>(std::floor(r.y - margin))),
            std::min(width, static_cast<int>(std::ceil(r.xMax() + margin))),
            std::min(height, static_cast<int>(std::ceil(r.yMax() + margin)))};
}

Vec2 centreOf(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

// Bayer 4x4, centred on zero, in units of one 8-bit step.
float ditherAt(int x, int y) {
    // The entries 0 to 15 map to -0.46875 to +0.46875 and sum to zero, so dithering leaves the
    // average tone unchanged.
    static constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (static_cast<float>(bayer[y & 3][x & 3]) + 0.5f) / 16.0f - 0.5f;
}

void rampFill(Image& img, Color from, Color to, bool vertical, bool dither) {
    int n = vertical ? img.height() : img.width();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            int i = vertical ? y : x;
            // Dividing by n - 1 lets the last row or column reach `to` exactly; a one-pixel image
            // takes `from` instead of dividing by zero.
            float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
            Color c = mixPremultiplied(from, to, t);
            if (dither) {
                // One offset is shared by the three colour channels so the pattern varies
                // brightness and not hue; alpha stays as mixed.
                float d = ditherAt(x, y) / 255.0f;
                c = {c.r + d, c.g + d, c.b + d, c.a};
            }
            img.setColor(x, y, c);
        }
}

}  // namespace

void fillShape(Image& img, const Shape& shape, const Paint& paint, float opacity, float softness) {
    if (!shape.valid() || opacity <= 0.0f) return;
    // Coverage reaches zero at half of 1 + softness outside the edge, so this margin cannot cut
    // the feather: softness 2 fades out at 1.5 pixels and the span allows 3.
    PixelSpan s = spanOf(shape.bounds(), 1.0f + softness, img.width(), img.height());
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            Vec2 p = centreOf(x, y);
            float c = coverageAt(shape.distance(p), softness);
            // Testing coverage first avoids evaluating the paint, which may sum several noise
            // layers, for pixels it would not change.
            if (c > 0.0f) img.blend(x, y, paint.at(p), c * opacity);
        }
}

void fillMask(Mask& mask, const Shape& shape, float softness) {
    if (!shape.valid()) return;
    PixelSpan s = spanOf(shape.bounds(), 1.0f + softness, mask.width(), mask.height());
    for (int y = s.y0; y < s.y1; ++y) {
        float* row = mask.row(y);
        // Taking the maximum means filling the same shape twice changes nothing, where a sum would
        // harden its soft edge.
        for (int x = s.x0; x < s.x1; ++x) row[x] = std::max(row[x], coverageAt(shape.distance(centreOf(x, y)), softness));
    }
}

void strokeShape(Image& img, const Shape& shape, float width, const Paint& paint, StrokeAlign align, float opacity) {
    if (!shape.valid() || width <= 0.0f) return;
    // outline() straddles the edge it is given, so that edge is moved by half the width first.
    // Inside with width 4 shifts it to -2, and the band then covers distances -4 to 0.
    float shift = align == StrokeAlign::Inside ? -width * 0.5f : (align == StrokeAlign::Outside ? width * 0.5f : 0.0f);
    fillShape(img, shape.offset(shift).outline(width), paint, opacity);
}

void dropShadow(Image& img, const Shape& shape, const ShadowStyle& style) {
    if (!shape.valid()) return;
    Mask m(img.width(), img.height());
    fillMask(m, shape.offset(style.spread).translated(style.offset));
    gaussianBlur(m, style.blur);
    // Knocking out comes after the blur, or the blur would spread shadow back under the shape. It
    // uses the unmoved shape, and a pixel half covered by the edge keeps half its shadow.
    if (style.knockout) {
        PixelSpan s = spanOf(shape.bounds(), 1.0f, img.width(), img.height());
        for (int y = s.y0; y < s.y1; ++y)
            for (int x = s.x0; x < s.x1; ++x) m.row(y)[x] *= 1.0f - coverageAt(shape.distance(centreOf(x, y)));
    }
    m.tintOnto(img, style.color);
}

void dropShadow(Image& img, const Mask& silhouette, const ShadowStyle& style) {
    // The blur works in place, so it gets a copy and the caller's silhouette stays intact. The
    // offset is applied when tinting, rounded to whole pixels: 2.5 becomes 3. Only blur, colour
    // and offset are read from the style.
    Mask m = silhouette;
    gaussianBlur(m, style.blur);
    m.tintOnto(img, style.color, static_cast<int>(std::lround(style.offset.x)), static_cast<int>(std::lround(style.offset.y)));
}

void innerShadow(Image& img, const Shape& shape, const ShadowStyle& style) {
    if (!shape.valid()) return;
    // The shadow is what the blurred, shifted outside casts back into the shape.
    Mask outside(img.width(), img.height(), 1.0f);
    // The sign of spread is reversed here: a smaller moved shape leaves more outside, so the
    // shadow reaches further in.
    Shape moved = shape.offset(-style.spread).translated(style.offset);
    PixelSpan all{0, 0, img.width(), img.height()};
    for (int y = all.y0; y < all.y1; ++y)
        for (int x = all.x0; x < all.x1; ++x) outside.row(y)[x] = 1.0f - coverageAt(moved.distance(centreOf(x, y)));
    gaussianBlur(outside, style.blur, BlurEdge::Clamp);
    PixelSpan s = spanOf(shape.bounds(), 1.0f, img.width(), img.height());
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            float inside = coverageAt(shape.distance(centreOf(x, y)));
            // Multiplying by the unmoved shape's coverage confines the shade to the shape and
            // fades it along the anti-aliased edge.
            float a = inside * outside.get(x, y);
            if (a > 0.0f) img.blend(x, y, style.color, a);
        }
}

void bevel(Image& img, const Shape& shape, const BevelStyle& style) {
    if (!shape.valid() || style.width <= 0.0f) return;
    // With both vectors at unit length, `facing` is the cosine of the angle between them. Under
    // the default light a top edge, normal (0, -1), gets about 0.89 and is lit.
    Vec2 light = style.light.normalized();
    PixelSpan s = spanOf(shape.bounds(), 1.0f, img.width(), img.height());
    const float h = 0.5f;
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            Vec2 p = centreOf(x, y);
            float d = shape.distance(p);
            float inside = coverageAt(d);
            // Pixels deeper than the rim would get a falloff of 0 anyway, so skipping them leaves
            // no seam and saves the four extra distance calls below.
            if (inside <= 0.0f || -d > style.width) continue;
            // The distance gradient is the outward normal of the nearest edge.
            Vec2 n = Vec2{shape.distance(p + Vec2{h, 0}) - shape.distance(p - Vec2{h, 0}),
                          shape.distance(p + Vec2{0, h}) - shape.distance(p - Vec2{0, h})}
                         .normalized();
            // Runs from 1 at the edge to 0 at full width, then is eased: with width 6, a depth of
            // 1.5 gives rim 0.75 and falloff 0.84.
            float rim = 1.0f - mathf::clamp01(-d / style.width);
            float falloff = rim * rim * (3.0f - 2.0f * rim);
            float facing = Vec2::dot(n, light);
            if (facing > 0.0f)
                img.blend(x, y, style.lit, inside * falloff * facing);
            else
                img.blend(x, y, style.shade, inside * falloff * -facing);
        }
}

void glossHighlight(Image& img, const Shape& shape, const GlossStyle& style) {
    if (!shape.valid()) return;
    const Rect& b = shape.bounds();
    float top = b.y + style.inset;
    float bottom = b.y + b.height * style.height;
    // A wide ellipse whose lower edge curves across the middle of the shape, cut to the inset body.
    Vec2 radii{b.width * 0.62f, (bottom - top) * 1.05f};
    // Places the ellipse's lowest point at `bottom`. For a 100 by 100 shape at the origin with
    // default style, top is 3, bottom 48 and the centre y 0.75, so only the lower half shows and
    // its sides are cut by the inset shape.
    Vec2 centre{b.center().x, bottom - radii.y};
    Shape sheen = Shape::ellipse(centre, radii).intersect(shape.offset(-style.inset));
    Gradient ramp({{0.0f, Color(1, 1, 1, style.strength)},
                   {0.55f, Color(1, 1, 1, style.strength * 0.45f)},
                   {1.0f, Color(1, 1, 1, style.strength * 0.08f)}});
    // The default softness of 2 feathers 1.5 pixels past the sheen, which still fits inside the
    // 3-pixel inset; raising softness alone can carry it over the shape's edge.
    fillShape(img, sheen, Paint::vertical(top, bottom, ramp), 1.0f, style.softness);
}

void verticalGradient(Image& img, Color top, Color bottom, bool dither) { rampFill(img, top, bottom, true, dither); }

void horizontalGradient(Image& img, Color left, Color right, bool dither) { rampFill(img, left, right, false, dither); }

void fillImage(Image& img, const Paint& paint) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setColor(x, y, paint.at(centreOf(x, y)));
}

}  // namespace engine
