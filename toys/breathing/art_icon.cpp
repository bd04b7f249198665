/*
 * Paints the icon in layers from back to front, shadow, disc, petals and a bright core, all
 * measured from the image width.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "toys/breathing/art.h"

#include <cmath>

namespace Game_37::art {

using namespace engine;

// A small bloom of six petals on a dusk disc.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Vec2 c{z * 0.5f, z * 0.5f};
    Shape disc = Shape::circle(c, z * 0.42f);
    dropShadow(img, disc, ShadowStyle{{0, z * 0.02f}, z * 0.025f, 0, palette::shadow, false});
    fillShape(img, disc, Paint::vertical(z * 0.08f, z * 0.92f, Gradient(Color::hex(0x2E4B63), Color::hex(0x5B5787))));
    const Color tints[3] = {Color::hex(0x8FE3D6), Color::hex(0x9CC9F2), Color::hex(0xB9B2F0)};
    for (int i = 0; i < 6; ++i) {
        // The first petal points straight up and the rest follow every 60 degrees.
        const float a = static_cast<float>(i) / 6.0f * 2.0f * kPi - kPi / 2;
        const Vec2 p = c + Vec2{std::cos(a), std::sin(a)} * (z * 0.13f);
        // Six petals share three tints, so i % 3 gives opposite ones the same colour. Each reaches
        // 0.26 from the centre, well within the disc's 0.42.
        fillShape(img, Shape::circle(p, z * 0.13f), tints[i % 3].withAlpha(0.45f));
    }
    fillShape(img, Shape::circle(c, z * 0.05f), Color(1, 1, 1, 0.8f), 1.0f, z * 0.02f);
}

}  // namespace Game_37::art
