#pragma once
// Where a UI element sits this frame. Layout works in "layout space": canvas units with
// the origin at the canvas's bottom-left corner, y up, before any scaling by transforms.
// A transform's local scale (about the element's pivot) shows in the mapping from
// layout space to canvas units; window pixels are canvas units times the canvas scale.
#include <algorithm>
#include <cmath>

#include "engine/math/rect.h"
#include "engine/math/vec.h"

namespace engine {

struct UIPlacement {
    Rect rect;               // the element's rectangle in layout space
    Vec2 offset;             // layout space -> canvas units: offset + scale * p (per axis)
    Vec2 scale{1, 1};
    float canvasScale = 1;   // window pixels per canvas unit

    Vec2 toCanvas(Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
    Vec2 toScreen(Vec2 p) const { return toCanvas(p) * canvasScale; }
    Vec2 fromScreen(Vec2 px) const {
        Vec2 c = px / canvasScale;
        return {scale.x != 0 ? (c.x - offset.x) / scale.x : 0.0f, scale.y != 0 ? (c.y - offset.y) / scale.y : 0.0f};
    }
    // A layout-space rectangle in window pixels (bottom-left origin); a negative scale flips it.
    Rect toScreen(Rect r) const {
        Vec2 a = toScreen(Vec2{r.x, r.y}), b = toScreen(Vec2{r.xMax(), r.yMax()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    Rect screenRect() const { return toScreen(rect); }
    Rect canvasRect() const {
        Rect s = screenRect();
        return {s.x / canvasScale, s.y / canvasScale, s.width / canvasScale, s.height / canvasScale};
    }
    // Window pixels covered by one layout unit (text picks its glyph raster size from it).
    float pixelsPerUnit() const { return canvasScale * std::max(std::fabs(scale.x), std::fabs(scale.y)); }
};

// The overlap of two rectangles (empty, at a's corner, when they do not meet).
inline Rect intersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
