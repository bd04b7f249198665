#pragma once
// Nine-slice stretching: the corners keep their size, the edges stretch along
// one axis and the centre along both, so one small panel sprite fits any box.
#include <array>

#include "engine/math/rect.h"
#include "engine/math/vec.h"

namespace engine {

// Border widths in image pixels, measured from each edge of the sprite.
struct NineSlice {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr bool operator==(const NineSlice&) const = default;
    // The order a render Sprite keeps its border in: left, bottom, right, top.
    constexpr Vec4 asLeftBottomRightTop() const {
        return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right), static_cast<float>(top)};
    }
};

// One of the nine pieces: a part of the image and where it lands.
struct SlicePatch {
    Rect source;  // image pixels, top-left origin
    Rect target;  // the destination's units
};

// The nine patches, top row first, left to right, for drawing an image of
// imageWidth x imageHeight into `dest` (x, y the corner that matches the image's
// top-left). `unitsPerPixel` sizes the borders in the destination; when `dest`
// is too small for both borders they shrink in proportion. Empty patches are
// kept (zero size) so indices always mean the same piece.
std::array<SlicePatch, 9> nineSlicePatches(const NineSlice& border, int imageWidth, int imageHeight, Rect dest,
                                           float unitsPerPixel = 1.0f);

}  // namespace engine
