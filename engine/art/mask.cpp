/*
 * Builds coverage masks from an image's alpha, sums them, and paints a colour through them using
 * Image::blend().
 */
#include "engine/art/mask.h"

#include <algorithm>

namespace engine {

Mask Mask::fromAlpha(const Image& img) {
    Mask m(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) m.set(x, y, img.get(x, y).a / 255.0f);
    return m;
}

float Mask::total() const {
    // A double keeps small values from being lost as the sum over many pixels grows.
    double sum = 0;
    for (float v : values_) sum += v;
    return static_cast<float>(sum);
}

void Mask::tintOnto(Image& img, Color color, int dx, int dy) const {
    // row() does no bounds checks, so this clipping protects the reads below. With dx = -2, x
    // starts at 0 and reads src[2].
    int x0 = std::max(0, dx), y0 = std::max(0, dy);
    int x1 = std::min(img.width(), dx + width_), y1 = std::min(img.height(), dy + height_);
    for (int y = y0; y < y1; ++y) {
        const float* src = row(y - dy);
        for (int x = x0; x < x1; ++x) {
            float v = src[x - dx];
            if (v > 0.0f) img.blend(x, y, color, v);
        }
    }
}

}  // namespace engine
