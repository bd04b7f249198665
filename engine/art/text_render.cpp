/*
 * Draws a layout glyph by glyph, blending each coverage bitmap into the image in the given colour.
 * Glyphs are rasterised at the layout's own size, so a layout must be redone to change scale.
 */
#include "engine/art/text_render.h"

#include <cmath>

namespace engine {

void renderText(Image& img, const Font& font, const TextLayout& layout, Vec2 origin, Color color) {
    for (const PlacedGlyph& g : layout.glyphs) {
        float x = origin.x + g.x, y = origin.y + g.baseline;
        // Floor keeps the fraction in [0, 1) for negative positions too: -0.25 becomes pixel -1
        // plus 0.75.
        float ix = std::floor(x), iy = std::floor(y);
        GlyphBitmap bmp = font.rasterize(g.glyph, layout.size, x - ix, y - iy);
        int left = static_cast<int>(ix) + bmp.offsetX, top = static_cast<int>(iy) + bmp.offsetY;
        for (int row = 0; row < bmp.height; ++row)
            for (int col = 0; col < bmp.width; ++col) {
                uint8_t c = bmp.coverage[static_cast<size_t>(row) * bmp.width + col];
                if (c) img.blend(left + col, top + row, color, c / 255.0f);
            }
    }
}

TextLayout renderText(Image& img, const Font& font, std::string_view utf8, const TextStyle& style, Rect box,
                      Color color) {
    TextLayout layout = layoutText(font, utf8, style, box.size());
    renderText(img, font, layout, {box.x, box.y}, color);
    return layout;
}

}  // namespace engine
