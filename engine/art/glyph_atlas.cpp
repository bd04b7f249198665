/*
 * Turns a text layout into textured quads, rasterising glyphs on demand and packing them into
 * pages. quadsInto() picks one size bucket for the whole layout and asks glyph() for each cell; on
 * a cache miss that rasterises the glyph, places it on the last page and stores the cell under a
 * key of font, glyph and bucket. Writing a cell also raises the page's revision and widens its
 * pending rectangle, which tell a texture's owner what to upload, so uploads belong after the
 * quads are built.
 */
#include "engine/art/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kPadding = 1;  // transparent border inside each cell, so filtering never bleeds
constexpr int kGap = 1;      // between cells
constexpr int kMaxBucket = 256;

// The bucket, at most 256, fits in the low 12 bits and the glyph index starts at bit 12, so an
// index below 2^28 stays clear of the font id at bit 40.
uint64_t keyOf(const Font& font, int glyph, int bucket) {
    return (static_cast<uint64_t>(font.id()) << 40) | (static_cast<uint64_t>(static_cast<uint32_t>(glyph)) << 12) |
           static_cast<uint64_t>(bucket);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(std::max(pageSize, 2 * kMaxBucket)) {}

int GlyphAtlas::bucketFor(float pixelSize) {
    // The small subtraction keeps float noise from costing a size: 24.0005 still gives 24.
    int px = static_cast<int>(std::ceil(pixelSize - 1e-3f));
    if (px <= 1) return 1;
    if (px <= 24) return px;
    // Rounds up to a multiple of the step: 25 becomes 26, 100 becomes 104, and 300 is cut to 256.
    int step = px <= 48 ? 2 : (px <= 96 ? 4 : (px <= 160 ? 8 : 16));
    return std::min(kMaxBucket, (px + step - 1) / step * step);
}

void GlyphAtlas::newPage() {
    Page p;
    // White with zero alpha: filtering at glyph edges then blends toward white, not black.
    p.image = Image(pageSize_, pageSize_, Rgba8{255, 255, 255, 0});
    pages_.push_back(std::move(p));
}

bool GlyphAtlas::place(Page& page, int w, int h, int& outX, int& outY) {
    // Shelf packing: the first shelf tall enough (and not much taller) with room left.
    for (Shelf& s : page.shelves) {
        // A shelf 20 high takes cells 14 to 20 high, so short glyphs do not waste tall shelves.
        // The gap is not counted at the page's right edge, where no cell follows.
        if (h <= s.height && h * 10 >= s.height * 7 && s.nextX + w <= pageSize_) {
            outX = s.nextX;
            outY = s.y;
            s.nextX += w + kGap;
            return true;
        }
    }
    // Failure leaves the page unchanged, so glyph() can retry on a new one.
    if (page.nextShelfY + h > pageSize_ || w > pageSize_) return false;
    page.shelves.push_back({page.nextShelfY, h, w + kGap});
    outX = 0;
    outY = page.nextShelfY;
    page.nextShelfY += h + kGap;
    return true;
}

const AtlasGlyph& GlyphAtlas::glyph(const Font& font, int glyphIndex, int bucket) {
    bucket = std::clamp(bucket, 1, kMaxBucket);
    uint64_t key = keyOf(font, glyphIndex, bucket);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;

    AtlasGlyph g;
    g.bucket = bucket;
    GlyphBitmap bmp = font.rasterize(glyphIndex, static_cast<float>(bucket));
    int w = bmp.width + 2 * kPadding, h = bmp.height + 2 * kPadding;
    // A glyph wider or taller than a page (only a broken font) is left undrawn.
    if (bmp.width > 0 && bmp.height > 0 && w <= pageSize_ && h <= pageSize_) {
        if (pages_.empty()) newPage();
        int x = 0, y = 0;
        if (!place(pages_.back(), w, h, x, y)) {
            newPage();
            // This placement succeeds because the page is empty and the cell's size was checked
            // against it above.
            place(pages_.back(), w, h, x, y);
        }
        // Looked up only now, since newPage() can reallocate pages_ and leave an earlier reference
        // dangling.
        Page& page = pages_.back();
        for (int row = 0; row < bmp.height; ++row)
            for (int col = 0; col < bmp.width; ++col)
                page.pixels().set(x + kPadding + col, y + kPadding + row,
                               Rgba8{255, 255, 255, bmp.coverage[static_cast<size_t>(row) * bmp.width + col]});
        ++page.revision;
        page.pending = page.pending.united({x, y, w, h});
        g.page = static_cast<int>(pages_.size()) - 1;
        g.x = x;
        g.y = y;
        g.w = w;
        g.h = h;
        g.offsetX = static_cast<float>(bmp.offsetX - kPadding);
        g.offsetY = static_cast<float>(bmp.offsetY - kPadding);
    }
    // Blank glyphs are stored too, with page -1, so they are not rasterised again. Later
    // insertions into an unordered_map do not move its elements, so the reference holds until
    // clear().
    return glyphs_.emplace(key, g).first->second;
}

void GlyphAtlas::movePageTo(int index, Image& home) {
    Page& page = pages_[static_cast<size_t>(index)];
    if (&page.pixels() == &home) return;
    home = std::move(page.pixels());
    // The moved-from image still has its old width and height, so it is reset. Once home is set,
    // pixels() leads there and new glyphs are drawn into it.
    page.image = Image();
    page.home = &home;
}

PixelRect GlyphAtlas::takeChanges(int index) {
    PixelRect& pending = pages_[static_cast<size_t>(index)].pending;
    PixelRect out = pending;
    pending = {};
    return out;
}

std::vector<GlyphQuad> GlyphAtlas::quads(const Font& font, const TextLayout& layout, Vec2 origin, float pixelsPerUnit) {
    std::vector<GlyphQuad> out;
    quadsInto(out, font, layout, origin, pixelsPerUnit);
    return out;
}

void GlyphAtlas::quadsInto(std::vector<GlyphQuad>& out, const Font& font, const TextLayout& layout, Vec2 origin,
                           float pixelsPerUnit) {
    out.clear();
    if (layout.size <= 0.0f) return;
    // Text of size 25 at one pixel per unit gets bucket 26, so k is 25/26 and a cell 13 pixels
    // wide covers 12.5 units.
    int bucket = bucketFor(layout.size * pixelsPerUnit);
    // Layout units per bucket pixel.
    float k = layout.size / static_cast<float>(bucket);
    float inv = 1.0f / static_cast<float>(pageSize_);
    out.reserve(layout.glyphs.size());
    for (const PlacedGlyph& pg : layout.glyphs) {
        const AtlasGlyph& g = glyph(font, pg.glyph, bucket);
        if (g.page < 0) continue;
        GlyphQuad q;
        q.x = origin.x + pg.x + g.offsetX * k;
        q.y = origin.y + pg.baseline + g.offsetY * k;
        q.width = static_cast<float>(g.w) * k;
        q.height = static_cast<float>(g.h) * k;
        q.u0 = static_cast<float>(g.x) * inv;
        q.v0 = static_cast<float>(g.y) * inv;
        q.u1 = static_cast<float>(g.x + g.w) * inv;
        q.v1 = static_cast<float>(g.y + g.h) * inv;
        q.page = g.page;
        out.push_back(q);
    }
}

void GlyphAtlas::clear() {
    glyphs_.clear();
    pages_.clear();
}

}  // namespace engine
