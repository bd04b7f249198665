#pragma once
// A single-channel coverage buffer in [0, 1], the same size and layout as an Image.
// Shapes are rasterised into masks for shadows, glows and blurs before they are tinted.
#include <vector>

#include "engine/art/image.h"

namespace engine {

class Mask {
public:
    Mask() = default;
    Mask(int width, int height, float fill = 0.0f)
        : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
          values_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

    static Mask fromAlpha(const Image& img);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Out-of-range reads give 0; out-of-range writes are ignored.
    float get(int x, int y) const { return contains(x, y) ? values_[index(x, y)] : 0.0f; }
    void set(int x, int y, float v) {
        if (contains(x, y)) values_[index(x, y)] = v;
    }
    float* row(int y) { return values_.data() + static_cast<size_t>(y) * width_; }
    const float* row(int y) const { return values_.data() + static_cast<size_t>(y) * width_; }
    float total() const;

    // Paints `color` through the mask (coverage times the colour's alpha), the mask's
    // (0, 0) landing on the image's (dx, dy).
    void tintOnto(Image& img, Color color, int dx = 0, int dy = 0) const;

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    int width_ = 0, height_ = 0;
    std::vector<float> values_;
};

}  // namespace engine
