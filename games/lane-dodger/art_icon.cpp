/*
 * Paints the game's icon from shapes sized as fractions of the image's width, so it scales to any
 * square image. Later shapes cover earlier ones, which is why the tiles come first.
 */
#include "engine/art/gradient.h"
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "games/lane-dodger/scene.h"
#include "kit/icons.h"

namespace Game_6::art {

using namespace engine;

// A row of tiles running up the icon, the player's block on it and a dark block crossing.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    for (int i = 0; i < 5; ++i) {
        // Tiles start 0.14 apart and are 0.11 high, leaving a gap of 0.03; widths grow from 0.26
        // to 0.38, each centred on 0.5.
        const float y = z * (0.16f + 0.14f * static_cast<float>(i));
        const float w = z * (0.26f + 0.03f * static_cast<float>(i));
        kit::iconShape(img, Shape::roundedRect({z * 0.5f - w / 2, y, w, z * 0.11f}, z * 0.025f),
                       i % 2 ? palette::lighten(palette::sky, 0.3f) : palette::sky, z * 0.015f);
    }
    kit::iconShape(img, Shape::roundedRect({z * 0.41f, z * 0.5f, z * 0.18f, z * 0.18f}, z * 0.04f), palette::coral, z * 0.02f);
    fillShape(img, Shape::roundedRect({z * 0.44f, z * 0.52f, z * 0.12f, z * 0.05f}, z * 0.02f), Color::white().withAlpha(0.35f));
    kit::iconShape(img, Shape::roundedRect({z * 0.66f, z * 0.3f, z * 0.17f, z * 0.17f}, z * 0.04f), palette::ink, z * 0.02f);
    // An arrowhead with its tip at the smaller x; its middle, 0.385, is also the middle of the
    // dark block (0.3 + 0.17 / 2).
    fillShape(img, Shape::polygon({{z * 0.2f, z * 0.385f}, {z * 0.3f, z * 0.33f}, {z * 0.3f, z * 0.44f}}), palette::ink.withAlpha(0.6f));
    kit::iconShape(img, Shape::circle({z * 0.27f, z * 0.72f}, z * 0.065f), palette::sun, z * 0.015f);
}

}  // namespace Game_6::art
