/*
 * Paints the icon from back to front: frame shadow, frame, cloth well, then each block with its
 * own shadow, grain, edge and digit. Later fills cover earlier ones, so the order matters. Every
 * measure is a fraction of the image's width, which lets one routine serve all sizes; the height
 * is never read, so the image is taken to be square.
 */
#include <string>

#include "engine/art/font.h"
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/patterns.h"
#include "engine/art/shape.h"
#include "engine/art/text_render.h"
#include "games/number-puzzle/art.h"

namespace Game_27::art {

using namespace engine;

// A wooden tray of numbered blocks with one gap, a block sliding into it.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Rect tray(z * 0.1f, z * 0.1f, z * 0.8f, z * 0.8f);
    Shape frame = Shape::roundedRect(tray, z * 0.09f);
    dropShadow(img, frame, ShadowStyle{{0, z * 0.025f}, z * 0.035f, 0, palette::shadow, false});
    WoodStyle deep;
    deep.light = palette::woodDark;
    deep.dark = palette::woodBark;
    deep.ringSpacing = z * 0.03f;
    fillShape(img, frame, woodGrain(deep, 8.0f));
    // The well is 0.7 of the image wide: at 256 pixels that is 179.2, and each of the three cells
    // is about 59.7.
    const Rect well(tray.x + z * 0.05f, tray.y + z * 0.05f, tray.width - z * 0.1f, tray.height - z * 0.1f);
    fillShape(img, Shape::roundedRect(well, z * 0.04f), Color::hex(0x2F6B63));
    const float cell = well.width / 3.0f;
    const Font* font = systemFont(FontWeight::Bold);
    WoodStyle pale;
    pale.light = palette::lighten(palette::woodLight, 0.25f);
    pale.dark = palette::lighten(palette::woodDark, 0.2f);
    pale.ringSpacing = z * 0.02f;
    int label = 1;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            if (r == 2 && c == 2) continue;
            // The block left of the gap is half way into it.
            const float slide = (r == 2 && c == 1) ? cell * 0.45f : 0.0f;
            // A block fills 0.88 of its cell with a margin of 0.06 on each side. The sliding one
            // runs from 0.51 to 1.39 cells, so it covers 0.39 of the gap.
            const Rect b(well.x + c * cell + cell * 0.06f + slide, well.y + r * cell + cell * 0.06f, cell * 0.88f,
                         cell * 0.88f);
            Shape block = Shape::roundedRect(b, cell * 0.14f);
            dropShadow(img, block, ShadowStyle{{0, z * 0.01f}, z * 0.012f, 0, palette::shadow, true});
            fillShape(img, block, woodGrain(pale, 8.0f));
            strokeShape(img, block, z * 0.006f, palette::woodBark.withAlpha(0.5f), StrokeAlign::Inside);
            // With no system font the blocks are still painted, only blank.
            if (font) {
                TextStyle style;
                style.size = cell * 0.55f;
                style.align = TextAlign::Center;
                style.valign = TextVAlign::Middle;
                const std::string text = std::to_string(label);
                // The pale copy goes down first and slightly lower, so the dark digit hides all
                // but its bottom edge and looks cut into the wood.
                renderText(img, *font, text, style, Rect(b.x, b.y + z * 0.004f, b.width, b.height), Color(1, 1, 1, 0.45f));
                renderText(img, *font, text, style, b, palette::woodBark);
            }
            ++label;
        }
}

}  // namespace Game_27::art
