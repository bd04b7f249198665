#pragma once
// Drawing shapes into images: fills, strokes, soft shadows, gloss and bevel light.
// A sprite is usually painted back to front:
//   dropShadow -> fillShape (body) -> bevel -> glossHighlight -> strokeShape
// Coordinates are image pixels, origin top-left, y down (see shape.h).
#include "engine/art/gradient.h"
#include "engine/art/image.h"
#include "engine/art/mask.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"

namespace engine {

// `softness` in pixels feathers the edge (0 keeps a crisp one-pixel anti-aliased edge).
void fillShape(Image& img, const Shape& shape, const Paint& paint, float opacity = 1.0f, float softness = 0.0f);

// Adds the shape's coverage to a mask (keeping the larger value where they overlap).
void fillMask(Mask& mask, const Shape& shape, float softness = 0.0f);

enum class StrokeAlign { Center, Inside, Outside };
void strokeShape(Image& img, const Shape& shape, float width, const Paint& paint,
                 StrokeAlign align = StrokeAlign::Center, float opacity = 1.0f);

struct ShadowStyle {
    Vec2 offset{0.0f, 6.0f};  // down is +y
    float blur = 8.0f;        // gaussian sigma in pixels
    float spread = 0.0f;      // grows the shape before blurring
    Color color = palette::shadow;
    bool knockout = false;    // leave out the part beneath the shape (for see-through shapes)
};
// A blurred, offset copy of the shape's silhouette. Leave a margin of about
// offset + 3 * blur around the shape for it to fade out inside the image.
void dropShadow(Image& img, const Shape& shape, const ShadowStyle& style = {});
// The same from any coverage (text, a finished sprite's alpha), in image coordinates;
// `spread` applies to shapes only.
void dropShadow(Image& img, const Mask& silhouette, const ShadowStyle& style = {});

// Shade cast inside the shape by its own rim, as if it were pressed in.
void innerShadow(Image& img, const Shape& shape, const ShadowStyle& style);

struct BevelStyle {
    float width = 6.0f;                             // how far the rounded rim reaches inwards
    Vec2 light{-0.45f, -0.9f};                      // direction toward the light (up and a little left)
    Color lit = Color(1.0f, 1.0f, 1.0f, 0.45f);     // rim facing the light
    Color shade = Color(0.14f, 0.11f, 0.26f, 0.22f);  // rim facing away
};
// Lights the shape's rim as if its edge were rounded over.
void bevel(Image& img, const Shape& shape, const BevelStyle& style = {});

struct GlossStyle {
    float strength = 0.55f;  // white alpha at the top of the highlight
    float height = 0.48f;    // fraction of the shape's height the highlight covers
    float inset = 3.0f;      // pixels kept clear between the highlight and the edge
    float softness = 2.0f;   // feather of the highlight's own edge
};
// A soft white sheen over the upper part of the shape.
void glossHighlight(Image& img, const Shape& shape, const GlossStyle& style = {});

// Fills the whole image (replacing what was there) with a top-to-bottom or left-to-right
// ramp; a touch of ordered dither keeps large soft ramps free of bands.
void verticalGradient(Image& img, Color top, Color bottom, bool dither = true);
void horizontalGradient(Image& img, Color left, Color right, bool dither = true);
// Fills the whole image with a paint, replacing what was there.
void fillImage(Image& img, const Paint& paint);

}  // namespace engine
