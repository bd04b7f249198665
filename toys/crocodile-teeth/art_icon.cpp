#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "toys/crocodile-teeth/art.h"

namespace Game_50::art {

using namespace engine;

// A green crocodile's head seen from the side, mouth wide open, white teeth, one eye.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Color green = Color::hex(0x5DBB63), dark = Color::hex(0x3E8E4A), pink = Color::hex(0xF08A9A);
    Shape lower = Shape::roundedRect({z * 0.12f, z * 0.6f, z * 0.72f, z * 0.16f}, z * 0.07f);
    Shape upper = Shape::roundedRect({z * 0.14f, z * 0.3f, z * 0.68f, z * 0.15f}, z * 0.07f).rotated(-22.0f, {z * 0.8f, z * 0.6f});
    Shape head = Shape::circle({z * 0.74f, z * 0.55f}, z * 0.17f);
    Shape croc = lower.unite(upper).unite(head);
    dropShadow(img, croc, ShadowStyle{{z * 0.02f, z * 0.03f}, z * 0.025f, 0, palette::shadow, false});
    fillShape(img, Shape::polygon({{z * 0.18f, z * 0.62f}, {z * 0.18f, z * 0.45f}, {z * 0.72f, z * 0.55f}, {z * 0.72f, z * 0.62f}}), pink);
    for (int i = 0; i < 5; ++i) {
        const float x = z * (0.22f + 0.1f * static_cast<float>(i));
        fillShape(img, Shape::polygon({{x, z * 0.61f}, {x + z * 0.06f, z * 0.61f}, {x + z * 0.03f, z * 0.53f}}), Color::white());
    }
    fillShape(img, lower, green);
    fillShape(img, upper, green);
    fillShape(img, head, green);
    fillShape(img, Shape::circle({z * 0.7f, z * 0.36f}, z * 0.085f), dark);
    fillShape(img, Shape::circle({z * 0.7f, z * 0.35f}, z * 0.06f), Color::white());
    fillShape(img, Shape::circle({z * 0.68f, z * 0.35f}, z * 0.03f), Color::hex(0x22252E));
    fillShape(img, Shape::circle({z * 0.2f, z * 0.29f}, z * 0.02f), dark);
    strokeShape(img, croc, z * 0.006f, palette::outline);
}

}  // namespace Game_50::art
