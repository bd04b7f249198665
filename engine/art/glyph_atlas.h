#pragma once
// Glyph bitmaps packed into texture pages for a GPU renderer. Pages are white
// with the glyph coverage in alpha, so one tinted sprite shader draws text.
// Glyphs are rasterised once per size bucket (sizes close together share one
// bitmap, scaled slightly when drawn); a full page starts another page.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/art/font.h"
#include "engine/art/image.h"
#include "engine/art/text_layout.h"

namespace engine {

struct AtlasGlyph {
    int page = -1;                 // -1: nothing to draw (a space)
    int x = 0, y = 0, w = 0, h = 0;  // the cell in page pixels, one transparent pixel of padding included
    float offsetX = 0, offsetY = 0;  // cell's top-left from the pen on the baseline, in bucket pixels, y down
    int bucket = 0;                  // pixel size the bitmap was made at
};

// One textured rectangle: position and size in layout units (top-left origin, y down),
// texture coordinates in [0, 1] with v = 0 at the page's top row (row 0 of the Image).
struct GlyphQuad {
    float x = 0, y = 0, width = 0, height = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int page = 0;
};

class GlyphAtlas {
public:
    // 512: every scene's text fits one page (1 MB, against 4 MB at 1024); more start when full.
    explicit GlyphAtlas(int pageSize = 512);

    // The raster size used for text drawn `pixelSize` pixels tall on screen: exact up
    // to 24 px, then in steps that grow with size (never below the request), at most 256.
    static int bucketFor(float pixelSize);

    const AtlasGlyph& glyph(const Font& font, int glyphIndex, int bucket);

    // Quads for every visible glyph of a layout, moved by `origin`. `pixelsPerUnit` is
    // how many screen pixels one layout unit covers; it picks the bucket.
    std::vector<GlyphQuad> quads(const Font& font, const TextLayout& layout, Vec2 origin = {},
                                 float pixelsPerUnit = 1.0f);
    // The same into `out` (emptied first), for callers that keep one list.
    void quadsInto(std::vector<GlyphQuad>& out, const Font& font, const TextLayout& layout, Vec2 origin = {},
                   float pixelsPerUnit = 1.0f);

    int pageSize() const { return pageSize_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const Image& page(int index) const { return pages_[static_cast<size_t>(index)].pixels(); }
    // Moves a page's pixels into `home` (a texture's picture), where the atlas then draws
    // its new glyphs, so the page is not kept twice. `home` must stay put until clear().
    void movePageTo(int index, Image& home);
    // Goes up whenever a page gains glyphs: re-upload a page when its revision changes.
    uint64_t pageRevision(int index) const { return pages_[static_cast<size_t>(index)].revision; }
    // The cells of the glyphs a page gained since the last takeChanges(), as one rectangle:
    // what a copy of the page taken then lacks. Empty when nothing was added.
    PixelRect pendingChanges(int index) const { return pages_[static_cast<size_t>(index)].pending; }
    // The same, and starts collecting afresh (the copy is now up to date).
    PixelRect takeChanges(int index);
    size_t glyphCount() const { return glyphs_.size(); }
    // Forgets every glyph and page (for example when memory runs short); quads made
    // before are no longer valid.
    void clear();

private:
    struct Shelf {
        int y, height, nextX;
    };
    struct Page {
        Image image;
        Image* home = nullptr;  // where the pixels live once moved out
        Image& pixels() { return home ? *home : image; }
        const Image& pixels() const { return home ? *home : image; }
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
        uint64_t revision = 0;
        PixelRect pending;
    };
    bool place(Page& page, int w, int h, int& outX, int& outY);
    void newPage();

    int pageSize_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
};

}  // namespace engine
