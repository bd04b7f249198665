/*
 * Paints the game's icon, with its sizes as fractions of the image's width so that it scales; a
 * square image is assumed.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "games/arena-dodger/scene.h"
#include "kit/icons.h"

namespace Game_5::art {

using namespace engine;

// The arena from above: a ball in the middle, blocks closing in from the four sides.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    kit::iconShape(img, Shape::roundedRect({z * 0.12f, z * 0.12f, z * 0.76f, z * 0.76f}, z * 0.1f), palette::lighten(palette::mint, 0.2f), z * 0.03f);
    strokeShape(img, Shape::roundedRect({z * 0.2f, z * 0.2f, z * 0.6f, z * 0.6f}, z * 0.06f), z * 0.012f, palette::leaf.withAlpha(0.5f));
    const float b = z * 0.12f;
    // Each c is a block's centre, so half of b is taken off to get the corner, and the turn is
    // about c to keep it in place. At width 100 the first block starts at (44, 14) before turning.
    for (Vec2 c : {Vec2{z * 0.5f, z * 0.2f}, Vec2{z * 0.8f, z * 0.42f}, Vec2{z * 0.4f, z * 0.8f}, Vec2{z * 0.2f, z * 0.62f}})
        kit::iconShape(img, Shape::roundedRect({c.x - b / 2, c.y - b / 2, b, b}, z * 0.025f).rotated(20, c), palette::coral, z * 0.015f);
    kit::iconShape(img, Shape::circle({z * 0.5f, z * 0.5f}, z * 0.09f), palette::ocean, z * 0.02f);
    fillShape(img, Shape::circle({z * 0.47f, z * 0.47f}, z * 0.03f), Color::white().withAlpha(0.7f));
}

}  // namespace Game_5::art
