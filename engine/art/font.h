#pragma once
// A TrueType font and its metrics. All text measurement in the app goes through
// here, so a headless run and a window measure the same widths.
//
// Sizes are em sizes in whatever unit the caller lays out in (UI units or image
// pixels): metrics scale linearly with size (no hinting), so a width measured at
// size 20 is exactly twice the width at size 10.
//
// Not thread-safe: lookups fill caches (all text work happens on the main thread).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FontWeight { Regular, Bold };

// An 8-bit coverage bitmap of one glyph. (offsetX, offsetY) is its top-left corner
// relative to the pen on the baseline, in pixels, y down.
struct GlyphBitmap {
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;
    std::vector<uint8_t> coverage;  // row-major, top row first
};

class Font {
public:
    // nullptr with a reason in `error` when the file is missing or not a usable font.
    static std::unique_ptr<Font> fromFile(const std::string& path, std::string* error = nullptr);
    static std::unique_ptr<Font> fromMemory(std::vector<uint8_t> bytes, std::string name, std::string* error = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Unique per loaded font for the life of the process (atlas cache keys).
    uint32_t id() const { return id_; }
    const std::string& name() const { return name_; }

    float ascent(float size) const;   // above the baseline
    float descent(float size) const;  // below the baseline, as a positive distance
    float lineGap(float size) const;
    // Baseline to baseline of consecutive lines.
    float lineHeight(float size) const { return ascent(size) + descent(size) + lineGap(size); }

    bool hasGlyph(char32_t codepoint) const;
    // The glyph drawn for a code point. A missing one falls back to U+FFFD, then '?',
    // then the font's own missing-glyph box (index 0).
    int glyphFor(char32_t codepoint) const;
    float advance(int glyph, float size) const;
    // Adjustment to add between two glyphs (usually negative, as in "AV").
    float kerning(int left, int right, float size) const;
    float advance(char32_t codepoint, float size) const { return advance(glyphFor(codepoint), size); }
    float kerning(char32_t left, char32_t right, float size) const { return kerning(glyphFor(left), glyphFor(right), size); }

    // The glyph's coverage at `pixelSize`, its origin shifted right/down by a fraction of a pixel.
    GlyphBitmap rasterize(int glyph, float pixelSize, float shiftX = 0.0f, float shiftY = 0.0f) const;

private:
    struct Impl;
    Font(std::unique_ptr<Impl> impl, std::string name);
    std::unique_ptr<Impl> impl_;
    std::string name_;
    uint32_t id_;
};

// DejaVu Sans (regular or bold) from the system. The directories searched, in
// order: $CALMBOX_FONT_DIR when set, then the usual Linux font folders, then /fonts
// (where a web build bundles them).
std::vector<std::string> systemFontDirectories();
// The path of the font file, or "" with a one-line explanation in `error`.
std::string findSystemFont(FontWeight weight, std::string* error = nullptr);
// The shared instance, loaded on first use and kept for the process. nullptr when the
// font cannot be found, after printing one clear message to stderr.
const Font* systemFont(FontWeight weight = FontWeight::Regular);

}  // namespace engine
