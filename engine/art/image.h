#pragma once
// A CPU image of RGBA8 pixels with straight (not premultiplied) alpha.
// Row 0 is the top row and pixel (x, y) covers [x, x+1) x [y, y+1): the same
// layout as a PNG and as the bytes a renderer uploads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// A rectangle of whole pixels, top-left origin like the image's rows: [x, x+width) x [y, y+height).
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    // The smallest rectangle holding both (an empty one adds nothing).
    PixelRect united(const PixelRect& o) const;
    // The part inside [0, w) x [0, h); empty when there is none.
    PixelRect clipped(int w, int h) const;
    constexpr bool operator==(const PixelRect&) const = default;
};

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    static Rgba8 from(Color c);
    Color toColor() const;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});
    Image(int width, int height, Color fill) : Image(width, height, Rgba8::from(fill)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Out-of-range reads give a transparent pixel; out-of-range writes are ignored.
    Rgba8 get(int x, int y) const;
    void set(int x, int y, Rgba8 p);
    Color getColor(int x, int y) const { return get(x, y).toColor(); }
    void setColor(int x, int y, Color c) { set(x, y, Rgba8::from(c)); }
    void fill(Color c);

    // Source-over of `c` scaled by `coverage`, computed on premultiplied values so
    // that a translucent colour over a transparent pixel keeps its own colour.
    void blend(int x, int y, Color c, float coverage = 1.0f);
    // Source-over of a whole image placed with its top-left at (dx, dy).
    void blendImage(const Image& src, int dx, int dy, float opacity = 1.0f);
    // Copies the pixels of `region` from `src` to the same place here (clipped to both).
    void copyRegion(const Image& src, const PixelRect& region);

    // Tightly packed rows, 4 bytes per pixel, top row first.
    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    uint8_t* data() { return reinterpret_cast<uint8_t*>(pixels_.data()); }
    const std::vector<Rgba8>& pixels() const { return pixels_; }
    // The same pixels with colour multiplied by alpha, for renderers that blend premultiplied.
    std::vector<uint8_t> premultipliedBytes() const;
    // The same for one part of the image (clipped to it), its rows packed tightly.
    std::vector<uint8_t> premultipliedBytes(const PixelRect& region) const;

    Image cropped(int x, int y, int w, int h) const;

    std::vector<uint8_t> encodePng() const;
    static std::optional<Image> decodePng(const std::vector<uint8_t>& bytes);
    bool savePng(const std::string& path) const;
    static std::optional<Image> loadPng(const std::string& path);

    bool operator==(const Image&) const = default;

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace engine
