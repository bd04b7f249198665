/*
 * Paints the game's icon as a three by three grid, with its sizes scaled from the image's width.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "games/colour-squares/art.h"
#include "kit/kit.h"

namespace Game_8::art {

using namespace engine;

// Nine coral squares, one a shade darker.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Color base = Color::hex(0xF07A6A);
    for (int i = 0; i < 9; ++i) {
        // The last square ends at 0.14 + 0.5 + 0.22 = 0.86, which leaves equal margins of 0.14.
        const Rect r(z * (0.14f + 0.25f * static_cast<float>(i % 3)), z * (0.14f + 0.25f * static_cast<float>(i / 3)), z * 0.22f,
                     z * 0.22f);
        kit::iconShape(img, Shape::roundedRect(r, z * 0.045f), i == 7 ? (base * 0.78f).withAlpha(1) : base, z * 0.02f);
    }
}

}  // namespace Game_8::art
