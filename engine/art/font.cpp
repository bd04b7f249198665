/*
 * Loads TrueType data through stb_truetype, measures and rasterizes its glyphs, and finds the
 * DejaVu fonts on the system. Loading checks the data, reads the vertical metrics and settles a
 * fallback glyph before a Font exists, so the query methods need no validity check. Glyph indices,
 * advances and kerning are cached on first use, the measurements in font units, and scaled to the
 * requested size on the way out. The shared system fonts go through the same loading path, with
 * one attempt per weight.
 */
#include "engine/art/font.h"

#include <stb/stb_truetype.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace engine {

namespace {

// Counts up from 1, so 0 is not handed out unless the counter wraps.
uint32_t nextFontId() {
    static uint32_t counter = 0;
    return ++counter;
}

// Font files store numbers big-endian. The caller must make sure that four bytes are present at
// this position.
uint32_t readU32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// stb_truetype trusts the table directory; check it lies inside the data before handing it over.
bool tableDirectoryFits(const std::vector<uint8_t>& b) {
    // The header takes 12 bytes, with the table count in bytes 4 and 5, and each directory entry
    // takes 16. Ten tables therefore need at least 172 bytes.
    if (b.size() < 12) return false;
    size_t count = (size_t{b[4]} << 8) | b[5];
    if (count == 0 || 12 + count * 16 > b.size()) return false;
    for (size_t i = 0; i < count; ++i) {
        size_t entry = 12 + i * 16;
        // An entry holds its table's offset at byte 8 and length at byte 12. The sum is made in 64
        // bits because two large 32-bit values could wrap round to a small one and pass the test.
        uint64_t offset = readU32(b, entry + 8), length = readU32(b, entry + 12);
        if (offset + length > b.size()) return false;
    }
    return true;
}

bool readFile(const std::string& path, std::vector<uint8_t>& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buffer[1 << 15];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.insert(out.end(), buffer, buffer + n);
    // fread returns 0 at the end of the file and on an error alike, so the error flag decides, and
    // it has to be read before the file is closed. On failure the output may hold part of the
    // data.
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// Tests by opening for reading, so a file that exists but cannot be read counts as absent.
bool fileExists(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

}  // namespace

struct Font::Impl {
    // The font info keeps pointers into these bytes, so they must live as long as it does and not
    // be changed or resized after loading.
    std::vector<uint8_t> bytes;
    stbtt_fontinfo info{};
    float unitsPerEm = 1;
    int ascent = 0, descent = 0, lineGap = 0;  // font units; descent negative as stored
    int fallbackGlyph = 0;
    mutable std::unordered_map<char32_t, int> glyphs;
    mutable std::unordered_map<int, int> advances;
    mutable std::unordered_map<uint64_t, int> kerns;

    // Pixels per font unit: at 2048 units per em and size 20, an advance of 1024 units becomes 10.
    float scale(float size) const { return size / unitsPerEm; }
    // Returns 0 for a code point the font lacks, without applying the fallback. That answer is
    // cached too, so a missing character is looked up only once.
    int rawGlyph(char32_t cp) const {
        auto it = glyphs.find(cp);
        if (it != glyphs.end()) return it->second;
        int g = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
        glyphs.emplace(cp, g);
        return g;
    }
};

Font::Font(std::unique_ptr<Impl> impl, std::string name) : impl_(std::move(impl)), name_(std::move(name)), id_(nextFontId()) {}

Font::~Font() = default;

std::unique_ptr<Font> Font::fromFile(const std::string& path, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!readFile(path, bytes)) {
        setError(error, "cannot read font file " + path);
        return nullptr;
    }
    return fromMemory(std::move(bytes), path, error);
}

std::unique_ptr<Font> Font::fromMemory(std::vector<uint8_t> bytes, std::string name, std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    // The directory check must come first, as the later calls read through it. A font collection
    // has its first font at a non-zero offset and is refused here.
    if (!tableDirectoryFits(impl->bytes) || stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0) != 0 ||
        !stbtt_InitFont(&impl->info, impl->bytes.data(), 0)) {
        setError(error, "not a TrueType font: " + name);
        return nullptr;
    }
    // Scale from the em square, the meaning of "font size" everywhere in the app.
    impl->unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    // Stops at the first candidate the font has; if both are missing, the last lookup leaves 0,
    // the missing-glyph box.
    for (char32_t cp : {char32_t{0xFFFD}, char32_t{'?'}}) {
        impl->fallbackGlyph = stbtt_FindGlyphIndex(&impl->info, static_cast<int>(cp));
        if (impl->fallbackGlyph != 0) break;
    }
    // The constructor is private, so make_unique cannot be used here.
    return std::unique_ptr<Font>(new Font(std::move(impl), std::move(name)));
}

float Font::ascent(float size) const { return static_cast<float>(impl_->ascent) * impl_->scale(size); }
// The stored descent is negative, so the sign is flipped to return a positive distance.
float Font::descent(float size) const { return static_cast<float>(-impl_->descent) * impl_->scale(size); }
float Font::lineGap(float size) const { return static_cast<float>(impl_->lineGap) * impl_->scale(size); }

// Asks for the raw glyph, since glyphFor would report the fallback as if the character were
// present.
bool Font::hasGlyph(char32_t codepoint) const { return impl_->rawGlyph(codepoint) != 0; }

int Font::glyphFor(char32_t codepoint) const {
    int g = impl_->rawGlyph(codepoint);
    return g != 0 ? g : impl_->fallbackGlyph;
}

float Font::advance(int glyph, float size) const {
    auto it = impl_->advances.find(glyph);
    // Cached in font units by glyph alone, so one entry serves every size.
    if (it == impl_->advances.end()) {
        int adv = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&impl_->info, glyph, &adv, &bearing);
        it = impl_->advances.emplace(glyph, adv).first;
    }
    return static_cast<float>(it->second) * impl_->scale(size);
}

float Font::kerning(int left, int right, float size) const {
    // Left goes in the high half and right in the low half, so (1, 2) and (2, 1) get different
    // keys. The casts through uint32_t stop sign extension from spilling into the other half.
    uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(left)) << 32) | static_cast<uint32_t>(right);
    auto it = impl_->kerns.find(key);
    if (it == impl_->kerns.end()) it = impl_->kerns.emplace(key, stbtt_GetGlyphKernAdvance(&impl_->info, left, right)).first;
    return static_cast<float>(it->second) * impl_->scale(size);
}

GlyphBitmap Font::rasterize(int glyph, float pixelSize, float shiftX, float shiftY) const {
    GlyphBitmap out;
    if (pixelSize <= 0.0f) return out;
    float s = impl_->scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen with y down, so y0 is usually negative: corners (1, -14) and
    // (11, 0) give a 10 by 14 bitmap at offset (1, -14). The drawing call below must get the same
    // scale and shifts, or the outline would not match the box.
    stbtt_GetGlyphBitmapBoxSubpixel(&impl_->info, glyph, s, s, shiftX, shiftY, &x0, &y0, &x1, &y1);
    // Glyphs without an outline, such as a space, return an empty bitmap; their advance still
    // applies.
    if (x1 <= x0 || y1 <= y0) return out;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.offsetX = x0;
    out.offsetY = y0;
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    stbtt_MakeGlyphBitmapSubpixel(&impl_->info, out.coverage.data(), out.width, out.height, out.width, s, s, shiftX,
                                  shiftY, glyph);
    return out;
}

std::vector<std::string> systemFontDirectories() {
    std::vector<std::string> dirs;
    // A variable set to nothing counts as unset; an empty entry would make the search look in the
    // root directory.
    if (const char* custom = std::getenv("CALMBOX_FONT_DIR"); custom && *custom) dirs.emplace_back(custom);
    for (const char* d : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                          "/usr/local/share/fonts", "/fonts"})
        dirs.emplace_back(d);
    return dirs;
}

std::string findSystemFont(FontWeight weight, std::string* error) {
    const char* file = weight == FontWeight::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    // Collects the directories tried, for the message if none has the file.
    std::string looked;
    for (const std::string& dir : systemFontDirectories()) {
        std::string path = dir + "/" + file;
        if (fileExists(path)) return path;
        looked += (looked.empty() ? "" : ", ") + dir;
    }
    setError(error, std::string(file) + " not found (install fonts-dejavu-core); looked in " + looked);
    return {};
}

const Font* systemFont(FontWeight weight) {
    struct Slot {
        bool tried = false;
        std::unique_ptr<Font> font;
    };
    static Slot slots[2];
    Slot& slot = slots[weight == FontWeight::Bold ? 1 : 0];
    if (!slot.tried) {
        // Marked before loading, so a failure is also remembered: later calls return null without
        // searching or printing again. The slot keeps ownership, and callers must not delete the
        // pointer.
        slot.tried = true;
        std::string error;
        std::string path = findSystemFont(weight, &error);
        if (!path.empty()) slot.font = Font::fromFile(path, &error);
        if (!slot.font) std::fprintf(stderr, "calmbox: font: %s\n", error.c_str());
    }
    return slot.font.get();
}

}  // namespace engine
