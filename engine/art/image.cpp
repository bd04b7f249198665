/*
 * Stores, composites, copies and converts straight-alpha RGBA8 images. Compositing goes through
 * blend(), which weights colours by alpha and divides the result back to straight alpha before
 * storing it. The region functions first clip their rectangle, then walk raw rows without further
 * checks, so the clipping is what keeps them in bounds. PNG files pass through byte vectors:
 * saving encodes in memory before opening the file, and loading reads the file whole before
 * decoding.
 */
#include "engine/art/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Adding 0.5 makes the cast round to nearest: 0.5 becomes 128. Clamping first keeps the value
// within a byte.
uint8_t toByte(float v) { return static_cast<uint8_t>(mathf::clamp01(v) * 255.0f + 0.5f); }

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Rgba8 Rgba8::from(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

Color Rgba8::toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// Members initialise in declaration order, so pixels_ is sized from the clamped width_ and
// height_; a negative size gives an empty image.
Image::Image(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

Rgba8 Image::get(int x, int y) const {
    if (!contains(x, y)) return {};
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Image::set(int x, int y, Rgba8 p) {
    if (!contains(x, y)) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = p;
}

void Image::fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), Rgba8::from(c)); }

void Image::blend(int x, int y, Color c, float coverage) {
    if (!contains(x, y)) return;
    float sa = mathf::clamp01(c.a * coverage);
    if (sa <= 0.0f) return;
    Rgba8& d = pixels_[static_cast<size_t>(y) * width_ + x];
    // An opaque source hides the old pixel, and a fully transparent one has no colour worth
    // keeping, so both cases just store the source.
    if (sa >= 1.0f || d.a == 0) {
        d = Rgba8::from(c.withAlpha(sa));
        return;
    }
    float da = d.a / 255.0f;
    float outA = sa + da * (1.0f - sa);
    // The share of the old pixel that still shows. White at 0.5 over opaque black gives outA 1,
    // keep 0.5 and a grey of 128. outA cannot be zero here, as sa is above zero.
    float keep = da * (1.0f - sa);
    float r = (c.r * sa + d.r / 255.0f * keep) / outA;
    float g = (c.g * sa + d.g / 255.0f * keep) / outA;
    float b = (c.b * sa + d.b / 255.0f * keep) / outA;
    d = {toByte(r), toByte(g), toByte(b), toByte(outA)};
}

void Image::blendImage(const Image& src, int dx, int dy, float opacity) {
    // Clips the loop to the overlap, so parts of src that fall outside this image cost nothing.
    int x0 = std::max(0, dx), y0 = std::max(0, dy);
    int x1 = std::min(width_, dx + src.width()), y1 = std::min(height_, dy + src.height());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) blend(x, y, src.getColor(x - dx, y - dy), opacity);
}

namespace {

void premultiply(const Rgba8* in, size_t count, uint8_t* out) {
    for (size_t i = 0; i < count; ++i) {
        const Rgba8& p = in[i];
        // Adding 127 rounds to nearest in integers: 200 at alpha 128 gives 25727 / 255 = 100.
        // White comes out equal to its alpha, so colour does not exceed alpha.
        out[i * 4 + 0] = static_cast<uint8_t>((p.r * p.a + 127) / 255);
        out[i * 4 + 1] = static_cast<uint8_t>((p.g * p.a + 127) / 255);
        out[i * 4 + 2] = static_cast<uint8_t>((p.b * p.a + 127) / 255);
        out[i * 4 + 3] = p.a;
    }
}

}  // namespace

PixelRect PixelRect::united(const PixelRect& o) const {
    // Empty rectangles are skipped first; otherwise a default one at (0, 0) would stretch the
    // result to the origin.
    if (o.empty()) return *this;
    if (empty()) return o;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    // The result can cover pixels in neither input: {0, 0, 10, 5} with {20, 0, 5, 8} gives {0, 0,
    // 25, 8}.
    return {x0, y0, std::max(xMax(), o.xMax()) - x0, std::max(yMax(), o.yMax()) - y0};
}

PixelRect PixelRect::clipped(int w, int h) const {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(xMax(), w), y1 = std::min(yMax(), h);
    // Returning zeros rather than negative sizes matters to callers that cast width and height to
    // size_t.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<uint8_t> Image::premultipliedBytes() const {
    std::vector<uint8_t> out(pixels_.size() * 4);
    premultiply(pixels_.data(), pixels_.size(), out.data());
    return out;
}

std::vector<uint8_t> Image::premultipliedBytes(const PixelRect& region) const {
    PixelRect r = region.clipped(width_, height_);
    std::vector<uint8_t> out(static_cast<size_t>(r.width) * static_cast<size_t>(r.height) * 4);
    for (int row = 0; row < r.height; ++row)
        premultiply(&pixels_[static_cast<size_t>(r.y + row) * static_cast<size_t>(width_) + static_cast<size_t>(r.x)],
                    static_cast<size_t>(r.width), &out[static_cast<size_t>(row) * static_cast<size_t>(r.width) * 4]);
    return out;
}

void Image::copyRegion(const Image& src, const PixelRect& region) {
    // One clip against the smaller of both sizes bounds reads and writes alike; each image then
    // uses its own row stride.
    PixelRect r = region.clipped(std::min(width_, src.width_), std::min(height_, src.height_));
    for (int row = 0; row < r.height; ++row)
        std::copy_n(&src.pixels_[static_cast<size_t>(r.y + row) * static_cast<size_t>(src.width_) + static_cast<size_t>(r.x)],
                    r.width, &pixels_[static_cast<size_t>(r.y + row) * static_cast<size_t>(width_) + static_cast<size_t>(r.x)]);
}

Image Image::cropped(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int yy = 0; yy < out.height(); ++yy)
        for (int xx = 0; xx < out.width(); ++xx) out.set(xx, yy, get(x + xx, y + yy));
    return out;
}

std::vector<uint8_t> Image::encodePng() const {
    std::vector<uint8_t> out;
    if (empty()) return out;
    // The callback appends to out, so an encoding that writes nothing leaves it empty, which
    // savePng() takes as failure.
    stbi_write_png_to_func(appendBytes, &out, width_, height_, 4, data(), width_ * 4);
    return out;
}

std::optional<Image> Image::decodePng(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    // The final 4 asks stb for RGBA whatever the file holds, matching the four-byte pixels copied
    // below. The buffer belongs to stb and is freed after the copy.
    unsigned char* decoded =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!decoded) return std::nullopt;
    Image img(w, h);
    std::copy(decoded, decoded + static_cast<size_t>(w) * h * 4, img.data());
    stbi_image_free(decoded);
    return img;
}

bool Image::savePng(const std::string& path) const {
    std::vector<uint8_t> bytes = encodePng();
    if (bytes.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered data may only reach the disk on closing, so that result counts too. fclose comes
    // first in the expression so that it runs even after a failed write.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

std::optional<Image> Image::loadPng(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t buffer[1 << 14];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return decodePng(bytes);
}

}  // namespace engine
