/*
 * Paints the game's pictures from shapes and turns them into sprites. paintAnimal is the shared
 * base: animalSprite caches its result, while menuPicture and paintIcon blend it into larger
 * pictures. Sprites are painted on the first request and kept in function statics, so later calls
 * hand out the same one. Shapes are laid down back to front, which makes the order of the fill
 * calls part of each picture.
 */
#include "games/animal-pipes/art.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"

namespace Game_2::art {

using namespace engine;

// An index outside the table takes the nearest end: -1 gives red and 7 gives yellow.
Color colour(int c) {
    constexpr Color kColours[] = {Color::hex(0xEE6A5E), Color::hex(0x4A8FD6), Color::hex(0x58B978), Color::hex(0xF5C040)};
    return kColours[std::clamp(c, 0, 3)];
}

namespace {
Color shade(Color c, float f) { return Color::lerp(c, palette::ink, f); }
Color tint(Color c, float f) { return Color::lerp(c, Color::white(), f); }
}  // namespace

// A round animal on a 256 grid: ears by skin, a body in the colour, a pale belly face.
Image paintAnimal(int c, int skin, int size) {
    Image img(size, size, Color(0, 0, 0, 0));
    // Scales the 256 grid to the asked size: at 192, k is 0.75 and x 128 lands on pixel 96. P
    // scales points only, so radii, offsets and stroke widths need their own factor k.
    const float k = static_cast<float>(size) / 256.0f;
    auto P = [k](float x, float y) { return Vec2{x * k, y * k}; };
    const Color body = colour(c), dark = shade(body, 0.25f);
    // The shadow goes down first so that the fill covers its inner part, and the outline comes
    // last to stay whole.
    auto part = [&](const Shape& s, Color col) {
        dropShadow(img, s, {{0, 4 * k}, 4 * k, 0, palette::shadow, false});
        fillShape(img, s, col);
        strokeShape(img, s, 3.5f * k, palette::ink.withAlpha(0.5f));
    };
    // Ears are painted before the head, which then hides their lower ends: a bear's ear reaches
    // down to y 98, while the head starts at y 58. A skin outside 1 to 3 becomes the cat.
    switch (skin) {
        case 1:  // bear: round ears
            for (float x : {70.0f, 186.0f}) part(Shape::circle(P(x, 66), 32 * k), body);
            break;
        case 2:  // bunny: long ears, their tips inside the picture
            // s mirrors the ear about x 128: the centres fall at 90 and 166, and each ear leans
            // the opposite way.
            for (float s : {-1.0f, 1.0f}) part(Shape::ellipse(P(128 + s * 38, 62), {20 * k, 50 * k}).rotated(s * 10, P(128 + s * 38, 90)), body);
            break;
        case 3:  // frog: eyes on top
            for (float x : {80.0f, 176.0f}) part(Shape::circle(P(x, 72), 34 * k), body);
            break;
        default:  // cat: pointed ears
            for (float s : {-1.0f, 1.0f})
                part(Shape::polygon({P(128 + s * 30, 70), P(128 + s * 92, 26), P(128 + s * 90, 110)}), body);
    }
    Shape head = Shape::ellipse(P(128, 146), {96 * k, 88 * k});
    part(head, body);
    innerShadow(img, head, {{0, -8 * k}, 9 * k, 0, dark.withAlpha(0.45f), false});
    fillShape(img, Shape::ellipse(P(128, 176), {56 * k, 40 * k}), tint(body, 0.6f));
    // The frog's eyes share the centres of the two circles painted in case 3, x 80 and 176 at y
    // 72, so both places must change together. The other skins have their eyes on the head.
    const float eyeY = skin == 3 ? 72.0f : 134.0f;
    for (float x : skin == 3 ? std::array<float, 2>{80, 176} : std::array<float, 2>{92, 164}) {
        fillShape(img, Shape::circle(P(x, eyeY), 13 * k), palette::ink);
        fillShape(img, Shape::circle(P(x - 4, eyeY - 5), 5 * k), Color::white());
    }
    fillShape(img, Shape::ellipse(P(128, 164), {11 * k, 8 * k}), palette::ink.withAlpha(0.85f));
    fillShape(img, Shape::capsule(P(112, 184), P(144, 184), 4 * k), palette::ink.withAlpha(0.6f));
    for (float x : {74.0f, 182.0f}) fillShape(img, Shape::ellipse(P(x, 172), {15 * k, 9 * k}), Color::hex(0xF3A6B5).withAlpha(0.6f));
    return img;
}

SpritePtr animalSprite(int c, int skin) {
    static std::map<int, SpritePtr> cache;
    // The key joins both numbers, colour 2 with skin 3 giving 23, and stays unique only while
    // skins are below 10.
    SpritePtr& s = cache[c * 10 + skin];
    if (!s) s = kit::spriteFromImage(paintAnimal(c, skin, 192), "Animal", 160.0f);  // 1.2 units
    return s;
}

// A tube 1.5 units wide and 3 tall, its mouth at the top.
SpritePtr pipeSprite(int c) {
    static std::array<SpritePtr, 4> cache;
    // The slot is clamped just as colour() clamps, so an index past the end shares the yellow pipe
    // instead of reading outside the array.
    SpritePtr& s = cache[static_cast<size_t>(std::clamp(c, 0, 3))];
    if (!s) {
        Image img(144, 288, Color(0, 0, 0, 0));
        const Color body = colour(c);
        // The tube runs to y 300 in a picture 288 high, so its rounded lower corners fall outside
        // and the pipe ends in a straight cut.
        Shape tube = Shape::roundedRect({16, 40, 112, 260}, 10);
        fillShape(img, tube, shade(body, 0.08f));
        fillShape(img, Shape::rect({30, 40, 18, 250}), tint(body, 0.35f).withAlpha(0.7f));
        fillShape(img, Shape::rect({100, 40, 14, 250}), shade(body, 0.2f).withAlpha(0.6f));
        strokeShape(img, tube, 4, palette::ink.withAlpha(0.45f));
        // Painted after the tube, the rim spans y 14 to 58 and covers the tube's upper edge at y
        // 40.
        Shape rim = Shape::roundedRect({4, 14, 136, 44}, 16);
        dropShadow(img, rim, {{0, 5}, 4, 0, palette::shadow, false});
        fillShape(img, rim, body);
        fillShape(img, Shape::roundedRect({14, 20, 116, 12}, 6), tint(body, 0.45f));
        strokeShape(img, rim, 4, palette::ink.withAlpha(0.5f));
        // The dark opening comes last, since the rim's fill would hide it.
        fillShape(img, Shape::ellipse({72, 40}, {48, 6}), shade(body, 0.55f));
        s = kit::spriteFromImage(std::move(img), "Pipe", 96.0f);
    }
    return s;
}

SpritePtr backdropSprite() {
    static SpritePtr s = [] {
        Image img(64, 256);
        verticalGradient(img, Color::hex(0xFFE9CF), Color::hex(0xCDE8F2));
        // At 12.8 pixels a unit, 64 by 256 pixels come to 5 by 20 units.
        return kit::spriteFromImage(std::move(img), "Backdrop", 12.8f);
    }();
    return s;
}

SpritePtr menuPicture() {
    static SpritePtr s = [] {
        Image img(640, 640, Color(0, 0, 0, 0));
        for (int c = 0; c < 4; ++c) {
            Image pipe(144, 288, Color(0, 0, 0, 0));
            // One number picks both colour and skin, so the four animals show every colour and
            // every skin once. They stand at x 10, 168, 326 and 484, the last ending at 634 of
            // 640, and every second one sits 60 pixels lower.
            img.blendImage(paintAnimal(c, c, 150), 10 + 158 * c, 120 + (c % 2) * 60);
        }
        for (int c = 0; c < 4; ++c) {
            const Color body = colour(c);
            Shape tube = Shape::roundedRect({20.0f + 156 * c, 420, 130, 220}, 10);
            fillShape(img, tube, body);
            strokeShape(img, tube, 4, palette::ink.withAlpha(0.45f));
            // The rim is 154 wide against the tube's 130 and starts 12 pixels further left, so it
            // overhangs equally on both sides.
            Shape rim = Shape::roundedRect({8.0f + 156 * c, 396, 154, 46}, 16);
            fillShape(img, rim, tint(body, 0.15f));
            strokeShape(img, rim, 4, palette::ink.withAlpha(0.5f));
        }
        return kit::spriteFromImage(std::move(img), "Menu Pipes");
    }();
    return s;
}

// All measures are fractions of the width; the height is not read, so the layout counts on a
// square image. For a width of 200 the rims span 20 to 96 and 104 to 180, leaving equal margins of
// 20.
void paintIcon(Image& img) {
    const int z = img.width();
    for (int c = 0; c < 2; ++c) {
        const float x0 = static_cast<float>(z) * (0.1f + 0.42f * static_cast<float>(c));
        Shape tube = Shape::roundedRect({x0 + z * 0.03f, z * 0.62f, z * 0.32f, z * 0.36f}, z * 0.03f);
        fillShape(img, tube, colour(c * 2));
        Shape rim = Shape::roundedRect({x0, z * 0.56f, z * 0.38f, z * 0.12f}, z * 0.04f);
        kit::iconShape(img, rim, tint(colour(c * 2), 0.1f), z * 0.02f);
    }
    // The animal takes 11/20 of the width, and starting at 9/40 centres it: at 200 it is 110 wide
    // from x 45 to 155.
    img.blendImage(paintAnimal(0, 0, z * 11 / 20), z * 9 / 40, z / 40);
}

}  // namespace Game_2::art
