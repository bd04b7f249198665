/*
 * Cuts an image and its destination into matching 3 x 3 grids. Each axis is split on its own into
 * four edges, in image pixels and in destination units, and the patches are the differences
 * between neighbouring edges.
 */
#include "engine/art/nine_slice.h"

#include <algorithm>

namespace engine {

namespace {

struct Axis {
    float src[4];
    float dst[4];
};

Axis splitAxis(int lowBorder, int highBorder, int imageSize, float destStart, float destSize, float unitsPerPixel) {
    float low = static_cast<float>(std::clamp(lowBorder, 0, imageSize));
    // The low border is served first and the high one gets what is left: borders 8 and 6 on a 10
    // pixel image become 8 and 2, with an empty middle.
    float high = static_cast<float>(std::clamp(highBorder, 0, imageSize - static_cast<int>(low)));
    float size = static_cast<float>(imageSize);
    float dLow = low * unitsPerPixel, dHigh = high * unitsPerPixel;
    float sum = dLow + dHigh;
    // Only the target borders shrink, so the source pixels are squeezed, not cut. Borders of 6 and
    // 2 units in a space of 4 become 3 and 1.
    if (sum > destSize && sum > 0) {
        float k = destSize / sum;
        dLow *= k;
        dHigh *= k;
    }
    return {{0.0f, low, size - high, size}, {destStart, destStart + dLow, destStart + destSize - dHigh, destStart + destSize}};
}

}  // namespace

std::array<SlicePatch, 9> nineSlicePatches(const NineSlice& border, int imageWidth, int imageHeight, Rect dest,
                                           float unitsPerPixel) {
    Axis h = splitAxis(border.left, border.right, imageWidth, dest.x, dest.width, unitsPerPixel);
    Axis v = splitAxis(border.top, border.bottom, imageHeight, dest.y, dest.height, unitsPerPixel);
    std::array<SlicePatch, 9> out{};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SlicePatch& p = out[static_cast<size_t>(row * 3 + col)];
            p.source = {h.src[col], v.src[row], h.src[col + 1] - h.src[col], v.src[row + 1] - v.src[row]};
            p.target = {h.dst[col], v.dst[row], h.dst[col + 1] - h.dst[col], v.dst[row + 1] - v.dst[row]};
        }
    return out;
}

}  // namespace engine
