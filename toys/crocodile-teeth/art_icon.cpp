/*
 * Paints the toy's icon in layers, from back to front: shadow, mouth, teeth, jaws, eye, then the
 * outline. Each later fill hides the rough edges of the one before, so the order of the calls
 * shapes the picture.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "toys/crocodile-teeth/art.h"

namespace Game_50::art {

using namespace engine;

// A green crocodile's head seen from the side, mouth wide open, white teeth, one eye.
void paintIcon(Image& img) {
    // Both axes scale by the width, so the layout expects a square image.
    const float z = static_cast<float>(img.width());
    auto P = [z](float x, float y) { return Vec2{x * z, y * z}; };
    const Color green = Color::hex(0x5DBB63), dark = Color::hex(0x3E8E4A), pink = Color::hex(0xF08A9A);
    Shape lower = Shape::roundedRect({z * 0.1f, z * 0.6f, z * 0.74f, z * 0.15f}, z * 0.07f);
    Shape upper = Shape::polygon({P(0.12f, 0.26f), P(0.2f, 0.16f), P(0.84f, 0.4f), P(0.84f, 0.56f), P(0.6f, 0.56f), P(0.13f, 0.33f)});
    Shape head = Shape::circle(P(0.74f, 0.52f), z * 0.15f);
    // Joined into one shape, the parts cast a single shadow and get a single outline without seams
    // between them.
    Shape croc = lower.unite(upper).unite(head);
    dropShadow(img, croc, ShadowStyle{{z * 0.02f, z * 0.03f}, z * 0.025f, 0, palette::shadow, false});
    fillShape(img, Shape::polygon({P(0.16f, 0.6f), P(0.15f, 0.32f), P(0.66f, 0.55f), P(0.66f, 0.6f)}), pink);
    for (int i = 0; i < 5; ++i) {
        // Tooth roots reach slightly into the jaws, which are filled afterwards and cover them:
        // lower roots sit at 0.61, under a jaw whose top is 0.6.
        const float t = 0.2f + 0.09f * static_cast<float>(i);
        fillShape(img, Shape::polygon({P(t, 0.61f), P(t + 0.055f, 0.61f), P(t + 0.027f, 0.53f)}), Color::white());
        const float y = 0.33f + (t - 0.15f) * 0.45f;
        fillShape(img, Shape::polygon({P(t, y - 0.01f), P(t + 0.055f, y + 0.015f), P(t + 0.02f, y + 0.08f)}), Color::white());
    }
    fillShape(img, lower, green);
    fillShape(img, upper, green);
    fillShape(img, head, green);
    fillShape(img, Shape::circle(P(0.74f, 0.34f), z * 0.09f), dark);
    fillShape(img, Shape::circle(P(0.74f, 0.33f), z * 0.065f), Color::white());
    fillShape(img, Shape::circle(P(0.72f, 0.33f), z * 0.032f), Color::hex(0x22252E));
    fillShape(img, Shape::circle(P(0.19f, 0.2f), z * 0.02f), dark);
    strokeShape(img, croc, z * 0.006f, palette::outline);
}

}  // namespace Game_50::art
