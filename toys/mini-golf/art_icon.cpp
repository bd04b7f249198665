/*
 * Paints the icon back to front, later shapes covering earlier ones: green, cup, pole, flag, ball
 * and highlight. Coordinates are fractions of the width, so the picture scales with the image but
 * needs it square.
 */
#include "engine/art/paint.h"
#include "engine/art/shape.h"
#include "kit/kit.h"
#include "toys/mini-golf/art.h"

namespace Game_35::art {

using namespace engine;

void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    // A round of green, its hole and flag, and a ball rolling up to it.
    kit::iconShape(img, Shape::ellipse({z * 0.5f, z * 0.64f}, {z * 0.4f, z * 0.22f}), Color::hex(0x6DBE5A), z * 0.03f);
    fillShape(img, Shape::ellipse({z * 0.58f, z * 0.66f}, {z * 0.075f, z * 0.035f}), Color::hex(0x1D2A1A));
    fillShape(img, Shape::capsule({z * 0.58f, z * 0.66f}, {z * 0.58f, z * 0.16f}, z * 0.014f), Color::hex(0xF4F1EA));
    // The flag's near edge at 0.59 is just right of the pole's line at 0.58, and its upper corner
    // meets the pole's top at 0.16.
    fillShape(img, Shape::polygon({{z * 0.59f, z * 0.16f}, {z * 0.84f, z * 0.24f}, {z * 0.59f, z * 0.33f}}), Color::hex(0xE8483F));
    fillShape(img, Shape::circle({z * 0.33f, z * 0.72f}, z * 0.06f), Color::hex(0xFAFAF7));
    fillShape(img, Shape::circle({z * 0.315f, z * 0.70f}, z * 0.02f), Color(1, 1, 1, 1), 1.0f, z * 0.01f);
}

}  // namespace Game_35::art
