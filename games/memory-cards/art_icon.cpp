/*
 * Paints the hub tile from back to front: the tilted face-down card first, then the face-up card
 * that overlaps it by 0.08 of the width, then the heart. The heart comes from paintPicture, so it
 * matches the one in the deck.
 */
#include "games/memory-cards/art.h"

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"

namespace Game_38::art {

using namespace engine;

// Two cards fanned out: one face down with its patterned back, one face up with a heart.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const float w = z * 0.42f, h = z * 0.58f;
    const Rect left(z * 0.12f, z * 0.2f, w, h), right(z * 0.46f, z * 0.18f, w, h);
    const Shape back = Shape::roundedRect(left, w * 0.12f).rotated(-12.0f, left.center());
    const Shape front = Shape::roundedRect(right, w * 0.12f).rotated(10.0f, right.center());
    dropShadow(img, back, ShadowStyle{{0, z * 0.02f}, z * 0.025f, 0, palette::shadow, false});
    fillShape(img, back, palette::surface);
    // The outline is shrunk after its turn, so the surface border stays even along the tilted
    // edges.
    fillShape(img, back.offset(-z * 0.03f), Paint::vertical(left.y, left.y + h, Gradient({{0.0f, Color::hex(0xE0737F)}, {1.0f, Color::hex(0xB54F6E)}})));
    fillShape(img, Shape::star(left.center(), w * 0.18f, w * 0.08f, 5).rotated(-12.0f, left.center()), palette::sun);
    dropShadow(img, front, ShadowStyle{{0, z * 0.02f}, z * 0.025f, 0, palette::shadow, false});
    fillShape(img, front, palette::surface);
    strokeShape(img, front, z * 0.008f, palette::outline.withAlpha(0.4f), StrokeAlign::Inside);
    // The heart gets a square as wide as the card, because paintPicture sizes and centres by
    // width. It is blended in upright, without the card's 10 degree turn.
    Image heart(static_cast<int>(w), static_cast<int>(w));
    paintPicture(heart, 2);
    img.blendImage(heart, static_cast<int>(right.center().x - w * 0.5f), static_cast<int>(right.center().y - w * 0.5f));
}

}  // namespace Game_38::art
