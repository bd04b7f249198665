#pragma once
// Lays text out in a box: lines broken at spaces to fit the width (a word longer
// than the width breaks between letters), aligned horizontally and vertically.
// Positions are in the box's units with the origin at its top-left corner and
// y growing downwards; a y-up renderer flips them once.
#include <string_view>
#include <vector>

#include "engine/art/font.h"
#include "engine/math/rect.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Upper, Middle, Lower };

struct TextStyle {
    float size = 16.0f;       // em size, in the box's units
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Upper;
    float lineSpacing = 1.0f;  // a multiple of the font's line height
    bool wrap = true;          // break lines to the box width (a width of 0 never wraps)
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    int glyph = 0;
    float x = 0;         // pen position on the baseline
    float baseline = 0;
    float advance = 0;
    int line = 0;
};

struct TextLine {
    int firstGlyph = 0, glyphCount = 0;
    float x = 0;         // start of the line after alignment
    float baseline = 0;
    float width = 0;     // advances and kerning; spaces where a wrapped line broke do not count
};

struct TextLayout {
    float size = 0;
    std::vector<PlacedGlyph> glyphs;  // spaces included; control characters are not
    std::vector<TextLine> lines;      // at least one, even for empty text
    Rect bounds;                      // the block of lines: widest line by first ascent to last descent
};

TextLayout layoutText(const Font& font, std::string_view utf8, const TextStyle& style, Vec2 boxSize);

// Width of the widest line without wrapping: the sum of advances plus kerning.
float preferredWidth(const Font& font, std::string_view utf8, float size);
// Height of the block when wrapped to `width` (0: no wrapping).
float preferredHeight(const Font& font, std::string_view utf8, const TextStyle& style, float width);
// The largest size in [minSize, maxSize] (to 0.5 units) whose layout fits the box.
float bestFitSize(const Font& font, std::string_view utf8, const TextStyle& style, Vec2 boxSize, float minSize,
                  float maxSize);

}  // namespace engine
