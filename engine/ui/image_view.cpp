/*
 * Turns an image element into quads for the draw list. draw() picks the path by `type`: one plain
 * quad, a nine-slice grid, or a filled part, which may in turn be a radial pie. The paths work in
 * canvas units with y pointing up and convert to the screen last, through node.place.toScreen().
 * Texture v points down, which is why several steps flip one axis against the other.
 */
#include "engine/ui/image_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/art/nine_slice.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_state.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

constexpr float kDefaultReferencePixelsPerUnit = 100.0f;

// Gives the sprite's rectangle as fractions of its texture: 64 pixels from x = 32 in a 256-pixel
// texture span u 0.125 to 0.375. Without a usable texture the result is a default UVRect.
UVRect spriteUV(const Sprite* s) {
    if (!s || !s->texture || s->texture->width() <= 0 || s->texture->height() <= 0) return {};
    float tw = static_cast<float>(s->texture->width()), th = static_cast<float>(s->texture->height());
    return {s->rect.x / tw, s->rect.y / th, s->rect.xMax() / tw, s->rect.yMax() / th};
}

// Sprite pixels per canvas unit.
float spritePixelsPerUnit(const Sprite& s, const Canvas* canvas, float multiplier) {
    float reference = canvas ? canvas->referencePixelsPerUnit : kDefaultReferencePixelsPerUnit;
    // A sprite at 200 pixels per unit against a reference of 100 gives 2, so 64 of its pixels
    // cover 32 canvas units.
    float ppu = (s.pixelsPerUnit > 0 ? s.pixelsPerUnit : kDefaultReferencePixelsPerUnit) / reference;
    return ppu * (multiplier > 0 ? multiplier : 1.0f);
}

void drawScreenPolygon(UIDrawContext& ctx, const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color color,
                       const TexturePtr& texture, const std::optional<Rect>& clip) {
    if (color.a <= 0) return;
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    // The bounding box only rules out polygons wholly outside the clip; those partly inside are
    // added whole, with the clip attached.
    if (clip && !clip->overlaps(Rect(x0, y0, x1 - x0, y1 - y0))) return;
    DrawItem2D d;
    for (int i = 0; i < 4; ++i) {
        d.corners[i] = corners[i];
        d.uv[i] = uv[i];
    }
    d.color = color;
    d.texture = texture;
    d.clip = clip;
    ctx.list.add(std::move(d));
}

}  // namespace

float ImageView::preferredWidth() const {
    if (!sprite) return 0;
    // No canvas is passed, so the natural size is measured against the default reference, whatever
    // the canvas's own is.
    return sprite->rect.width / spritePixelsPerUnit(*sprite, nullptr, 1.0f);
}

float ImageView::preferredHeight() const {
    if (!sprite) return 0;
    return sprite->rect.height / spritePixelsPerUnit(*sprite, nullptr, 1.0f);
}

void ImageView::saveLayoutInputs(LayoutState& out) const {
    // The pointer shows that the sprite was swapped, the two fields that the same sprite was
    // changed in place.
    out.add(static_cast<const void*>(sprite.get()));
    if (sprite) {
        out.add(sprite->rect);
        out.add(sprite->pixelsPerUnit);
    }
}

void ImageView::setNativeSize() {
    if (RectTransform* rt = rectTransform(); rt && sprite) {
        // The anchors are brought together first, so that sizeDelta alone gives the size.
        rt->anchorMax = rt->anchorMin;
        rt->sizeDelta = {preferredWidth(), preferredHeight()};
    }
}

// Shrinks `r` to the sprite's proportions, never past its edges; the pivot decides how the spare
// room is shared out. Returns `r` unchanged when there is nothing to fit.
Rect ImageView::fittedRect(const Rect& r, const UINode& node) const {
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || r.height <= 0)
        return r;
    Vec2 pivot = node.rect ? node.rect->pivot : Vec2{0.5f, 0.5f};
    float spriteAspect = sprite->rect.width / sprite->rect.height;
    Rect out = r;
    // The sprite is wider in proportion, so the width stays and the height gives way: a 2:1 sprite
    // in 100x100 becomes 100x50, and a pivot of 0.5 raises it by 25.
    if (spriteAspect > r.width / r.height) {
        out.height = r.width / spriteAspect;
        out.y += (r.height - out.height) * pivot.y;
    } else {
        out.width = r.height * spriteAspect;
        out.x += (r.width - out.width) * pivot.x;
    }
    return out;
}

void ImageView::draw(UIDrawContext& ctx, const UINode& node) const {
    Color c = drawColor(node.alpha);
    if (c.a <= 0) return;
    Rect r = node.place.rect;
    switch (type) {
        case Type::Sliced:
            if (sprite && sprite->texture &&
                (sprite->border.x > 0 || sprite->border.y > 0 || sprite->border.z > 0 || sprite->border.w > 0)) {
                drawSliced(ctx, node, r, c);
                return;
            }
            // With no texture or no border there is nothing to slice, so the image falls through
            // to a plain quad over the full rectangle, not fitted to the aspect.
            break;
        case Type::Filled:
            drawFilled(ctx, node, fittedRect(r, node), c);
            return;
        case Type::Simple:
            r = fittedRect(r, node);
            break;
    }
    drawScreenQuad(ctx, node.place.toScreen(r), c, sprite ? sprite->texture : nullptr, spriteUV(sprite.get()),
                   node.clip);
}

// draw() has already checked the sprite and its texture, so both are used here without a test.
void ImageView::drawSliced(UIDrawContext& ctx, const UINode& node, const Rect& r, Color c) const {
    const Sprite& s = *sprite;
    float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
    // The two types order their sides differently, so y and w change places; fractions are rounded
    // to whole pixels.
    NineSlice border{static_cast<int>(std::lround(s.border.x)), static_cast<int>(std::lround(s.border.w)),
                     static_cast<int>(std::lround(s.border.z)), static_cast<int>(std::lround(s.border.y))};
    float unitsPerPixel = 1.0f / spritePixelsPerUnit(s, node.canvas, pixelsPerUnitMultiplier);
    // The slicer works top-down; mirror the rectangle into y-down and back.
    Rect down(r.x, -r.yMax(), r.width, r.height);
    auto patches = nineSlicePatches(border, static_cast<int>(s.rect.width), static_cast<int>(s.rect.height), down,
                                    unitsPerPixel);
    for (size_t i = 0; i < patches.size(); ++i) {
        // Index 4, the middle of the nine, is the centre patch; skipping it leaves just the frame.
        if (i == 4 && !fillCenter) continue;
        const SlicePatch& p = patches[i];
        if (p.target.width <= 0 || p.target.height <= 0) continue;
        // Mirroring swaps the top and bottom edges, so the far edge is the one negated: y = -100
        // with height 20 reaches -80, and the mirrored patch starts at 80.
        Rect target(p.target.x, -(p.target.y + p.target.height), p.target.width, p.target.height);
        UVRect uv{(s.rect.x + p.source.x) / tw, (s.rect.y + p.source.y) / th, (s.rect.x + p.source.xMax()) / tw,
                  (s.rect.y + p.source.yMax()) / th};
        drawScreenQuad(ctx, node.place.toScreen(target), c, s.texture, uv, node.clip);
    }
}

// Cuts the rectangle and the texture span by the same fraction, so the picture is uncovered rather
// than squeezed.
void ImageView::drawFilled(UIDrawContext& ctx, const UINode& node, const Rect& r, Color c) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const TexturePtr texture = sprite ? sprite->texture : nullptr;
    UVRect uv = spriteUV(sprite.get());
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
        part.width = r.width * amount;
        float du = (uv.u1 - uv.u0) * amount;
        if (fillOrigin == kOriginRight) {
            // At 0.25 from the right, a rectangle 200 wide from x = 0 becomes 50 wide from x =
            // 150, and u keeps its last quarter.
            part.x = r.xMax() - part.width;
            uv.u0 = uv.u1 - du;
        } else {
            uv.u1 = uv.u0 + du;
        }
    } else if (fillMethod == FillMethod::Vertical) {
        part.height = r.height * amount;
        float dv = (uv.v1 - uv.v0) * amount;
        if (fillOrigin == kOriginTop) {
            part.y = r.yMax() - part.height;
            uv.v1 = uv.v0 + dv;  // the top of the picture
        } else {
            uv.v0 = uv.v1 - dv;  // the bottom of the picture
        }
    } else {
        drawRadial(ctx, node, r, c, amount);
        return;
    }
    drawScreenQuad(ctx, node.place.toScreen(part), c, texture, uv, node.clip);
}

void ImageView::drawRadial(UIDrawContext& ctx, const UINode& node, const Rect& r, Color c, float amount) const {
    // Angles in the unit square the rectangle maps to; the pie is cut into triangles at
    // the square's corners so every triangle's edge on the border is straight.
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    // Angles run counter-clockwise from the right, so origins 0 to 3 start at the bottom, right,
    // top and left; other values are clamped into that range.
    float start = kStart[std::clamp(fillOrigin, 0, 3)];
    float sweep = 360.0f * amount * (fillClockwise ? -1.0f : 1.0f);
    std::vector<float> angles{start};
    // The start lies in -90 to 180 and the sweep within 360 either way, so angles stay between
    // -450 and 540 and this range covers their corners. A clockwise half from the top runs from 90
    // to -90 and picks up -45 and 45, which makes three triangles.
    for (float corner = -585.0f; corner <= 585.0f; corner += 90.0f) {
        float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
        if (corner > lo && corner < hi) angles.push_back(corner);
    }
    // The start angle stays in front. Corners were gathered in rising order, so a clockwise sweep
    // needs them reversed, here 45 before -45.
    std::sort(angles.begin() + 1, angles.end(),
              [&](float a, float b) { return fillClockwise ? a > b : a < b; });
    angles.push_back(start + sweep);

    UVRect uv = spriteUV(sprite.get());
    auto onSquare = [](float degrees) {
        float a = degrees * kDeg2Rad;
        Vec2 d{std::cos(a), std::sin(a)};
        // Stretches the direction until its larger part is 1, which moves it from the circle onto
        // the square: 45 degrees becomes (1, 1).
        float m = std::max(std::fabs(d.x), std::fabs(d.y));
        return d / m;
    };
    auto screenOf = [&](Vec2 n) {
        return node.place.toScreen(Vec2{r.x + (n.x + 1) * 0.5f * r.width, r.y + (n.y + 1) * 0.5f * r.height});
    };
    auto uvOf = [&](Vec2 n) {
        // v is taken from v1 towards v0 as y rises, so the picture stays upright.
        return Vec2{uv.u0 + (n.x + 1) * 0.5f * (uv.u1 - uv.u0), uv.v1 - (n.y + 1) * 0.5f * (uv.v1 - uv.v0)};
    };
    const TexturePtr texture = sprite ? sprite->texture : nullptr;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 a = onSquare(angles[i]), b = onSquare(angles[i + 1]);
        // Counter-clockwise like every other quad, whichever way the pie sweeps.
        if (a.x * b.y - a.y * b.x < 0) std::swap(a, b);
        // A triangle as a quad with its last corner doubled.
        Vec2 corners[4] = {screenOf({0, 0}), screenOf(a), screenOf(b), screenOf(b)};
        Vec2 uvs[4] = {uvOf({0, 0}), uvOf(a), uvOf(b), uvOf(b)};
        drawScreenPolygon(ctx, corners, uvs, c, texture, node.clip);
    }
}

void ImageView::dumpFields(nlohmann::json& fields) const {
    Graphic::dumpFields(fields);
    fields["sprite"] = sprite ? nlohmann::json(sprite->name) : nlohmann::json(nullptr);
    // Written as set, not clamped the way drawing clamps it.
    if (type == Type::Filled) fields["fillAmount"] = fillAmount;
}

}  // namespace engine
