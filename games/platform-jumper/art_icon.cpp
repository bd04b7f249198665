/*
 * Paints the game's tile icon straight into the caller's image, back to front, so later shapes
 * cover earlier ones. Positions and sizes are fractions of the image's width, so the layout
 * assumes a square tile.
 */
#include "engine/art/paint.h"
#include "engine/art/shape.h"
#include "games/platform-jumper/art.h"

namespace Game_4::art {

// Water, two posts, the frog mid-hop between them and a coin above.
void paintIcon(engine::Image& img) {
    using namespace engine;
    const float z = static_cast<float>(img.width());
    fillShape(img, Shape::rect({0, z * 0.8f, z, z * 0.2f}), Color::hex(0x3F8FD8));
    for (float x : {0.12f, 0.66f}) {
        fillShape(img, Shape::roundedRect({z * (x + 0.04f), z * 0.62f, z * 0.14f, z * 0.3f}, z * 0.02f), Color::hex(0xA86B3C));
        fillShape(img, Shape::roundedRect({z * x, z * 0.58f, z * 0.22f, z * 0.07f}, z * 0.025f), Color::hex(0x7CC96A));
    }
    // The casts drop fractions: a 256-pixel tile gets a frog of size 107 at (76, 35).
    Image frog = paintSkin(0, static_cast<int>(z * 0.42f));
    img.blendImage(frog, static_cast<int>(z * 0.3f), static_cast<int>(z * 0.14f));
    fillShape(img, Shape::circle({z * 0.8f, z * 0.2f}, z * 0.09f), Color::hex(0xF7C948));
    strokeShape(img, Shape::circle({z * 0.8f, z * 0.2f}, z * 0.09f), z * 0.015f, Color::hex(0xD08F1F));
}

}  // namespace Game_4::art
