/*
 * Turns a UTF-8 string into glyphs placed in a box. The text is decoded and split at newlines into
 * paragraphs of measured items, then each paragraph is broken into index ranges, one per line.
 * Vertical placement has to wait for the line count, so glyph positions are worked out last.
 * Measuring and placing share one kerning helper, which keeps a line's width in step with where
 * its glyphs land. The height and best-fit queries run the whole layout and read its result.
 */
#include "engine/art/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/art/utf8.h"

namespace engine {

namespace {

constexpr int kTabSpaces = 4;

struct Item {
    char32_t codepoint;
    int glyph;
    float advance;
};

// Lines break after these; other Unicode spaces, such as U+00A0, are treated like letters.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Splits text into paragraphs of drawable items at hard line breaks.
std::vector<std::vector<Item>> paragraphsOf(const Font& font, std::string_view utf8, float size) {
    // Starting with one paragraph gives empty text a line of its own; a trailing newline likewise
    // adds an empty last line.
    std::vector<std::vector<Item>> paragraphs(1);
    float tab = font.advance(char32_t{' '}, size) * kTabSpaces;
    for (char32_t c : decodeUtf8(utf8)) {
        if (c == '\n') {
            paragraphs.emplace_back();
            continue;
        }
        if (c == '\t') {
            paragraphs.back().push_back({c, font.glyphFor(' '), tab});
            continue;
        }
        // Carriage returns are dropped here, so CRLF counts as a single break.
        if (c < 0x20 || c == 0x7F) continue;
        int g = font.glyphFor(c);
        paragraphs.back().push_back({c, g, font.advance(g, size)});
    }
    return paragraphs;
}

float kernBetween(const Font& font, const Item& a, const Item& b, float size) {
    // A tab carries the space glyph, so a lookup would kern it as if it were a space.
    if (a.codepoint == '\t' || b.codepoint == '\t') return 0.0f;
    return font.kerning(a.glyph, b.glyph, size);
}

struct RawLine {
    size_t begin, end;  // items [begin, end)
    float width;
};

// Greedy line breaking of one paragraph.
void breakParagraph(const Font& font, const std::vector<Item>& items, float size, float maxWidth,
                    std::vector<RawLine>& out) {
    // Slack for rounding, so text in a box sized to its own preferred width stays on one line.
    float limit = maxWidth + 1e-4f * std::max(1.0f, maxWidth);
    size_t start = 0;
    while (true) {
        float pen = 0, inkEnd = 0;
        size_t breakAt = start;  // first item of the next line if we break at the last space
        float widthAtBreak = 0;
        size_t i = start;
        bool broke = false;
        for (; i < items.size(); ++i) {
            float k = i > start ? kernBetween(font, items[i - 1], items[i], size) : 0.0f;
            // Spaces never force a break: they may hang past the edge, and widthAtBreak stops at
            // the last letter before them.
            if (isSpace(items[i].codepoint)) {
                pen += k + items[i].advance;
                breakAt = i + 1;
                widthAtBreak = inkEnd;
                continue;
            }
            float right = pen + k + items[i].advance;
            // Requiring i > start puts at least one item on each line, so the loop ends however
            // narrow the box. With advances of 10, no kerning and maxWidth 40, "ab cd" overflows
            // at d (50): the line becomes items [0, 3) with width 20, and scanning restarts at c.
            if (maxWidth > 0 && right > limit && i > start) {
                if (breakAt > start) {
                    out.push_back({start, breakAt, widthAtBreak});
                    start = breakAt;
                } else {
                    // No space to break at, so the word is split just before the item that
                    // overflowed.
                    out.push_back({start, i, inkEnd});
                    start = i;
                }
                broke = true;
                break;
            }
            pen = right;
            inkEnd = pen;
        }
        if (!broke) {
            // Unlike a wrapped line, the last one counts its trailing spaces, because pen includes
            // them.
            out.push_back({start, items.size(), pen});
            return;
        }
    }
}

}  // namespace

TextLayout layoutText(const Font& font, std::string_view utf8, const TextStyle& style, Vec2 boxSize) {
    TextLayout layout;
    float size = style.size;
    layout.size = size;
    float maxWidth = style.wrap ? std::max(0.0f, boxSize.x) : 0.0f;

    struct PendingLine {
        const std::vector<Item>* items;
        RawLine raw;
    };
    std::vector<std::vector<Item>> paragraphs = paragraphsOf(font, utf8, size);
    std::vector<PendingLine> lines;
    for (const auto& p : paragraphs) {
        std::vector<RawLine> raw;
        breakParagraph(font, p, size, maxWidth, raw);
        // Keeps a pointer into paragraphs, which must not change from here on.
        for (const RawLine& r : raw) lines.push_back({&p, r});
    }

    float ascent = font.ascent(size), descent = font.descent(size);
    float lineAdvance = font.lineHeight(size) * style.lineSpacing;
    // There is at least one line, so the subtraction cannot wrap. With ascent 12, descent 4 and
    // line advance 20, three lines take 12 + 4 + 40 = 56.
    float blockHeight = ascent + descent + lineAdvance * static_cast<float>(lines.size() - 1);
    float top = 0;
    if (style.valign == TextVAlign::Middle) top = (boxSize.y - blockHeight) * 0.5f;
    if (style.valign == TextVAlign::Lower) top = boxSize.y - blockHeight;

    float minX = 0, maxWidthSeen = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        const PendingLine& pl = lines[li];
        TextLine line;
        line.width = pl.raw.width;
        line.baseline = top + ascent + lineAdvance * static_cast<float>(li);
        if (style.align == TextAlign::Center) line.x = (boxSize.x - line.width) * 0.5f;
        if (style.align == TextAlign::Right) line.x = boxSize.x - line.width;
        line.firstGlyph = static_cast<int>(layout.glyphs.size());
        float pen = line.x;
        for (size_t i = pl.raw.begin; i < pl.raw.end; ++i) {
            const Item& it = (*pl.items)[i];
            // No kerning before a line's first glyph, matching how breakParagraph measured it.
            if (i > pl.raw.begin) pen += kernBetween(font, (*pl.items)[i - 1], it, size);
            layout.glyphs.push_back({it.codepoint, it.glyph, pen, line.baseline, it.advance, static_cast<int>(li)});
            pen += it.advance;
        }
        line.glyphCount = static_cast<int>(layout.glyphs.size()) - line.firstGlyph;
        // Seeded from the first line, so centred or right-aligned text does not stretch the bounds
        // back to x = 0.
        minX = li == 0 ? line.x : std::min(minX, line.x);
        maxWidthSeen = std::max(maxWidthSeen, line.width);
        layout.lines.push_back(line);
    }
    float maxRight = minX;
    for (const TextLine& l : layout.lines) maxRight = std::max(maxRight, l.x + l.width);
    layout.bounds = {minX, top, maxRight - minX, blockHeight};
    return layout;
}

float preferredWidth(const Font& font, std::string_view utf8, float size) {
    float widest = 0;
    for (const auto& p : paragraphsOf(font, utf8, size)) {
        float w = 0;
        for (size_t i = 0; i < p.size(); ++i) w += (i > 0 ? kernBetween(font, p[i - 1], p[i], size) : 0.0f) + p[i].advance;
        widest = std::max(widest, w);
    }
    return widest;
}

float preferredHeight(const Font& font, std::string_view utf8, const TextStyle& style, float width) {
    // A box height of 0 is fine: it only shifts the top of the block, not its height.
    return layoutText(font, utf8, style, {width, 0.0f}).bounds.height;
}

float bestFitSize(const Font& font, std::string_view utf8, const TextStyle& style, Vec2 boxSize, float minSize,
                  float maxSize) {
    auto fits = [&](float size) {
        TextStyle s = style;
        s.size = size;
        TextLayout l = layoutText(font, utf8, s, boxSize);
        for (const TextLine& line : l.lines)
            if (line.width > boxSize.x + 1e-3f) return false;
        return l.bounds.height <= boxSize.y + 1e-3f;
    };
    // Sizes on a half-unit grid keep the answer stable under tiny box changes.
    int lo = static_cast<int>(std::ceil(minSize * 2.0f)), hi = static_cast<int>(std::floor(maxSize * 2.0f));
    // Also returned when no half-unit size lies in the range or the smallest one is too big, so
    // the result may still overflow the box.
    if (hi < lo || !fits(static_cast<float>(lo) * 0.5f)) return minSize;
    while (lo < hi) {
        // Rounding up matters: with lo = 20 and hi = 21, rounding down would pick 20 again and
        // never finish.
        int mid = (lo + hi + 1) / 2;
        if (fits(static_cast<float>(mid) * 0.5f))
            lo = mid;
        else
            hi = mid - 1;
    }
    return static_cast<float>(lo) * 0.5f;
}

}  // namespace engine
