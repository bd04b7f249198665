/*
 * Checks fonts, text measuring, line layout and rendering against the installed DejaVu fonts.
 * Expected widths are built from the font's own advances and kerning rather than fixed numbers, so
 * the tests compare the layout code with the font it reads. Layout turns UTF-8 text into glyphs
 * and lines with positions, and rendering then draws them, so the last test compares the ink with
 * the layout's baseline and width.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/art/font.h"
#include "engine/art/mask.h"
#include "engine/art/text_layout.h"
#include "engine/art/text_render.h"
#include "engine/art/utf8.h"

namespace engine {
namespace {

const Font& regular() {
    const Font* f = systemFont(FontWeight::Regular);
    if (!f) ADD_FAILURE() << "DejaVu Sans is required (fonts-dejavu-core)";
    return *f;
}

// Sum of advances plus kerning of consecutive characters, straight from the font.
float manualWidth(const Font& f, std::u32string_view text, float size) {
    float w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Kerning belongs to a pair, so the first character has none.
        if (i > 0) w += f.kerning(text[i - 1], text[i], size);
        w += f.advance(text[i], size);
    }
    return w;
}

// Rebuilds a line's text from its glyphs, including a trailing space where the line was wrapped.
std::string lineText(const TextLayout& l, int line) {
    std::string s;
    const TextLine& tl = l.lines[static_cast<size_t>(line)];
    for (int i = tl.firstGlyph; i < tl.firstGlyph + tl.glyphCount; ++i) s += encodeUtf8(l.glyphs[static_cast<size_t>(i)].codepoint);
    return s;
}

TEST(FontTest, SystemFontsLoadAndDiffer) {
    const Font* r = systemFont(FontWeight::Regular);
    const Font* b = systemFont(FontWeight::Bold);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(r, systemFont(FontWeight::Regular));  // loaded once
    EXPECT_NE(r->id(), b->id());
    // Bold must be really wider, which shows that the two weights are not the same face under two
    // ids.
    EXPECT_GT(b->advance(char32_t{'m'}, 20), r->advance(char32_t{'m'}, 20));
    std::string error;
    EXPECT_NE(findSystemFont(FontWeight::Bold, &error).find("DejaVuSans-Bold.ttf"), std::string::npos);
}

TEST(FontTest, VerticalMetricsAreSaneAndScaleLinearly) {
    const Font& f = regular();
    EXPECT_GT(f.ascent(20), 15);
    EXPECT_LT(f.ascent(20), 20);
    EXPECT_GT(f.descent(20), 2);
    // Descent counts as a positive distance below the baseline, so the three parts simply add up.
    EXPECT_NEAR(f.lineHeight(20), f.ascent(20) + f.descent(20) + f.lineGap(20), 1e-5f);
    EXPECT_NEAR(f.lineHeight(40), 2 * f.lineHeight(20), 1e-4f);
    EXPECT_NEAR(preferredWidth(f, "Calm box", 32), 2 * preferredWidth(f, "Calm box", 16), 1e-3f);
}

TEST(FontTest, BadFontDataIsRefused) {
    std::string error;
    EXPECT_EQ(Font::fromMemory({}, "empty", &error), nullptr);
    EXPECT_NE(error.find("empty"), std::string::npos);
    // A plausible header whose table directory points past the end.
    std::vector<uint8_t> liar{0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 'c', 'm', 'a', 'p', 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0x10, 0};
    EXPECT_EQ(Font::fromMemory(liar, "liar", &error), nullptr);
    EXPECT_EQ(Font::fromMemory(std::vector<uint8_t>(500, 0xAB), "noise", &error), nullptr);
    // A real font cut short, as a half-written file would be.
    std::FILE* f = std::fopen(findSystemFont(FontWeight::Regular).c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<uint8_t> head(4096);
    // Shrinks the buffer to the bytes actually read, so the font is cut short and not padded with
    // zeros.
    head.resize(std::fread(head.data(), 1, head.size(), f));
    std::fclose(f);
    EXPECT_EQ(Font::fromMemory(head, "cut", &error), nullptr);
    EXPECT_EQ(Font::fromFile("/no/such/font.ttf", &error), nullptr);
    // The message must name the path, so a failed load can be traced to its file.
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
}

TEST(TextMeasureTest, HelloIsTheSumOfAdvancesPlusKerning) {
    const Font& f = regular();
    // Both sides add in floating point, so they are compared within a few rounding steps rather
    // than exactly.
    EXPECT_FLOAT_EQ(preferredWidth(f, "Hello", 24), manualWidth(f, U"Hello", 24));
    // Kerning really applies: DejaVu pulls A and V together.
    ASSERT_LT(f.kerning(U'A', U'V', 24), 0.0f);
    float av = preferredWidth(f, "AV", 24);
    EXPECT_FLOAT_EQ(av, f.advance(U'A', 24) + f.advance(U'V', 24) + f.kerning(U'A', U'V', 24));
    EXPECT_LT(av, f.advance(U'A', 24) + f.advance(U'V', 24));
    // Layout places each glyph at the running pen position.
    TextLayout l = layoutText(f, "Hello", {.size = 24}, {0, 0});
    ASSERT_EQ(l.glyphs.size(), 5u);
    float pen = 0;
    std::u32string h = U"Hello";
    for (size_t i = 0; i < h.size(); ++i) {
        // Kerning moves the pen before the glyph is placed and the advance moves it afterwards;
        // swapping them would put the shift on the wrong glyph.
        if (i > 0) pen += f.kerning(h[i - 1], h[i], 24);
        EXPECT_FLOAT_EQ(l.glyphs[i].x, pen);
        pen += f.advance(h[i], 24);
    }
    EXPECT_FLOAT_EQ(l.lines[0].width, preferredWidth(f, "Hello", 24));
}

TEST(TextMeasureTest, MultiByteCharactersAreMeasured) {
    const Font& f = regular();
    // One character takes two bytes in UTF-8 and the other three.
    for (char32_t cp : {char32_t{0xE9}, char32_t{0x2665}}) {
        EXPECT_TRUE(f.hasGlyph(cp)) << static_cast<uint32_t>(cp);
        EXPECT_GT(f.advance(cp, 20), 5.0f);
        EXPECT_FLOAT_EQ(preferredWidth(f, encodeUtf8(cp), 20), f.advance(cp, 20));
    }
    EXPECT_FLOAT_EQ(preferredWidth(f, "Caf\xC3\xA9 \xE2\x99\xA5", 20), manualWidth(f, U"Caf\u00E9 \u2665", 20));
    // é is one character, not two bytes' worth of anything.
    EXPECT_EQ(layoutText(f, "\xC3\xA9", {}, {}).glyphs.size(), 1u);
}

TEST(TextMeasureTest, MissingGlyphsFallBackWithoutCrashing) {
    const Font& f = regular();
    char32_t missing = 0xE000;  // private use, not in DejaVu
    ASSERT_FALSE(f.hasGlyph(missing));
    // Glyph 0 is a TrueType font's own missing-glyph box; the replacement character's glyph is
    // expected instead.
    EXPECT_NE(f.glyphFor(missing), 0);
    EXPECT_EQ(f.glyphFor(missing), f.glyphFor(kReplacementChar));
    EXPECT_GT(f.advance(missing, 20), 0.0f);
    std::string text = "a";
    text += encodeUtf8(missing);
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape. The stray byte becomes one replacement character, which makes four glyphs in all.
    text += "\xFF" "b";
    TextLayout l = layoutText(f, text, {.size = 20}, {100, 40});
    EXPECT_EQ(l.glyphs.size(), 4u);
    Image img(100, 40);
    renderText(img, f, l, {0, 0}, Color::black());
    EXPECT_GT(Mask::fromAlpha(img).total(), 10.0f);
}

TEST(TextMeasureTest, PreferredWidthIsTheWidestLine) {
    const Font& f = regular();
    // Each line is measured separately and the largest wins; the newlines add nothing.
    EXPECT_FLOAT_EQ(preferredWidth(f, "ab\nabcdef\nabc", 20), preferredWidth(f, "abcdef", 20));
    EXPECT_FLOAT_EQ(preferredWidth(f, "", 20), 0.0f);
    // Control characters take no room; a tab is four spaces.
    EXPECT_FLOAT_EQ(preferredWidth(f, "a\x01\rb", 20), preferredWidth(f, "ab", 20));
    EXPECT_FLOAT_EQ(preferredWidth(f, "\t", 20), 4 * f.advance(U' ', 20));
}

TEST(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    const Font& f = regular();
    TextStyle s{.size = 20};
    // The 2 px of slack lets "one two" fit, yet is far too little for a third word.
    float w = preferredWidth(f, "one two", 20) + 2;
    TextLayout l = layoutText(f, "one two three four", s, {w, 0});
    ASSERT_EQ(l.lines.size(), 3u);
    // The space at the break stays on the line as a glyph, so no characters are lost, though the
    // width below leaves it out.
    EXPECT_EQ(lineText(l, 0), "one two ");
    EXPECT_EQ(lineText(l, 1), "three ");
    EXPECT_EQ(lineText(l, 2), "four");
    for (const TextLine& line : l.lines) EXPECT_LE(line.width, w);
    // The space where a line broke does not count toward its width.
    EXPECT_FLOAT_EQ(l.lines[0].width, preferredWidth(f, "one two", 20));
    // Each line starts at the left edge, one line height apart.
    EXPECT_FLOAT_EQ(l.glyphs[static_cast<size_t>(l.lines[1].firstGlyph)].x, 0);
    EXPECT_NEAR(l.lines[1].baseline - l.lines[0].baseline, f.lineHeight(20), 1e-4f);
}

TEST(TextLayoutTest, BoxOfThePreferredWidthKeepsOneLine) {
    const Font& f = regular();
    for (const char* text : {"Bubble Wrap", "Four in a Row", "AVA WAVE", "x"}) {
        // An odd size gives widths that do not come out even, so a box of exactly the measured
        // width must not wrap through rounding.
        float w = preferredWidth(f, text, 27.3f);
        EXPECT_EQ(layoutText(f, text, {.size = 27.3f}, {w, 0}).lines.size(), 1u) << text;
        // A tenth less width forces a break, except for the single letter, which cannot be split
        // and only has to yield a line.
        EXPECT_GT(layoutText(f, text, {.size = 27.3f}, {w * 0.9f, 0}).lines.size(), std::string_view(text).size() > 1 ? 1u : 0u) << text;
    }
}

TEST(TextLayoutTest, LongWordsBreakBetweenLettersAndHardBreaksHold) {
    const Font& f = regular();
    TextLayout l = layoutText(f, "Supercalifragilistic", {.size = 20}, {60, 0});
    EXPECT_GT(l.lines.size(), 2u);
    std::string joined;
    for (size_t i = 0; i < l.lines.size(); ++i) {
        EXPECT_LE(l.lines[i].width, 60.0f);
        // Each line takes at least one glyph, so a word wider than the box still makes progress.
        EXPECT_GT(l.lines[i].glyphCount, 0);
        joined += lineText(l, static_cast<int>(i));
    }
    // Joining the lines gives back the word, so breaking neither drops a letter nor adds a hyphen.
    EXPECT_EQ(joined, "Supercalifragilistic");
    // A box narrower than one letter still shows every letter, one a line.
    EXPECT_EQ(layoutText(f, "WW", {.size = 20}, {3, 0}).lines.size(), 2u);

    TextLayout hard = layoutText(f, "a\n\nb", {.size = 20}, {500, 0});
    ASSERT_EQ(hard.lines.size(), 3u);
    // Two newlines in a row leave an empty line between them, which still takes up its place.
    EXPECT_EQ(hard.lines[1].glyphCount, 0);
    // No wrapping when turned off or when the box has no width.
    EXPECT_EQ(layoutText(f, "one two three", {.size = 20, .wrap = false}, {30, 0}).lines.size(), 1u);
    EXPECT_EQ(layoutText(f, "one two three", {.size = 20}, {0, 0}).lines.size(), 1u);
    // Empty text still yields one line.
    EXPECT_EQ(layoutText(f, "", {.size = 20}, {100, 100}).lines.size(), 1u);
}

TEST(TextLayoutTest, AlignmentOffsets) {
    const Font& f = regular();
    const Vec2 box{300, 200};
    const float size = 24, spacing = 1.25f;
    // Spacing scales the distance between baselines, not the height of the letters.
    float lineAdvance = f.lineHeight(size) * spacing;
    // The block runs from the first line's ascent to the last line's descent, so two lines contain
    // just one line advance and no extra spacing follows the last.
    float blockHeight = f.ascent(size) + f.descent(size) + lineAdvance;  // two lines
    struct Case {
        TextAlign align;
        TextVAlign valign;
        float expectedTop;
    };
    const Case cases[] = {
        {TextAlign::Left, TextVAlign::Upper, 0},
        {TextAlign::Center, TextVAlign::Middle, (box.y - blockHeight) / 2},
        {TextAlign::Right, TextVAlign::Lower, box.y - blockHeight},
    };
    for (const Case& c : cases) {
        TextStyle s{.size = size, .align = c.align, .valign = c.valign, .lineSpacing = spacing};
        TextLayout l = layoutText(f, "Hello\nCalm world", s, box);
        // Stops here on a wrong count, since the checks below index both lines.
        ASSERT_EQ(l.lines.size(), 2u);
        EXPECT_NEAR(l.bounds.y, c.expectedTop, 1e-3f);
        EXPECT_NEAR(l.bounds.height, blockHeight, 1e-3f);
        EXPECT_NEAR(l.lines[0].baseline, c.expectedTop + f.ascent(size), 1e-3f);
        EXPECT_NEAR(l.lines[1].baseline - l.lines[0].baseline, lineAdvance, 1e-3f);
        for (const TextLine& line : l.lines) {
            // Each line is aligned by its own width, so the short and the long line start at
            // different x when centred or right-aligned.
            float expectedX = c.align == TextAlign::Left     ? 0
                              : c.align == TextAlign::Center ? (box.x - line.width) / 2
                                                             : box.x - line.width;
            EXPECT_NEAR(line.x, expectedX, 1e-3f);
            EXPECT_NEAR(l.glyphs[static_cast<size_t>(line.firstGlyph)].x, expectedX, 1e-3f);
        }
    }
}

TEST(TextLayoutTest, HeightAndBestFit) {
    const Font& f = regular();
    TextStyle s{.size = 20};
    // A width of 0 turns wrapping off, and a single line's height leaves out the line gap.
    EXPECT_NEAR(preferredHeight(f, "x", s, 0), f.ascent(20) + f.descent(20), 1e-4f);
    // The box holds "three" but not "one two", so each word gets its own line: three lines, two
    // line heights apart.
    EXPECT_NEAR(preferredHeight(f, "one two three", s, preferredWidth(f, "three", 20) + 1),
                f.ascent(20) + f.descent(20) + 2 * f.lineHeight(20), 1e-3f);
    Vec2 box{200, 40};
    float fit = bestFitSize(f, "Four in a Row", s, box, 8, 60);
    EXPECT_GT(fit, 8);
    EXPECT_LT(fit, 60);
    TextStyle at = s;
    at.size = fit;
    EXPECT_LE(layoutText(f, "Four in a Row", at, box).bounds.height, box.y + 1e-3f);
    // Half a unit larger must overflow, so the fit is close to the largest size that works and not
    // merely one that works.
    at.size = fit + 0.5f;
    EXPECT_GT(layoutText(f, "Four in a Row", at, box).bounds.height, box.y);
    // Nothing fits in 5 by 5, so the smallest allowed size comes back rather than zero.
    EXPECT_EQ(bestFitSize(f, "Four in a Row", s, {5, 5}, 8, 60), 8);
}

TEST(TextRenderTest, InkLandsInsideTheBoxWhereTheLayoutSays) {
    const Font& f = regular();
    Image img(200, 60);
    TextStyle s{.size = 28, .align = TextAlign::Center, .valign = TextVAlign::Middle};
    TextLayout l = renderText(img, f, "Hello", s, {0, 0, 200, 60}, Color(0.2f, 0.3f, 0.4f, 1));
    // The limits start outside the image, so the first inked pixel replaces them, and a maxX still
    // at -1 means nothing was drawn.
    int minX = 999, maxX = -1, minY = 999, maxY = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (img.get(x, y).a > 0) {
                minX = std::min(minX, x); maxX = std::max(maxX, x);
                minY = std::min(minY, y); maxY = std::max(maxY, y);
                // Soft edge pixels keep the full text colour; coverage shows only in alpha.
                EXPECT_EQ(img.get(x, y).r, Rgba8::from(Color(0.2f, 0.3f, 0.4f, 1)).r);
            }
    ASSERT_GE(maxX, 0);
    // Ink is centred within a couple of pixels (side bearings differ slightly).
    EXPECT_NEAR((minX + maxX + 1) / 2.0f, 100.0f, 2.0f);
    // maxX is the index of the last inked column, so its right edge is at maxX + 1.
    EXPECT_NEAR(maxX + 1 - minX, l.lines[0].width, 4.0f);
    // Capitals rise about 0.73 em above the baseline; only the round "o" dips a little below it.
    float baseline = l.lines[0].baseline;
    EXPECT_NEAR(maxY + 1, baseline, 1.5f);
    // 0.73 * 28 is about 20.4 pixels from the baseline up to the top of the H.
    EXPECT_NEAR(baseline - minY, 0.73f * 28, 2.0f);
}

}  // namespace
}  // namespace engine
