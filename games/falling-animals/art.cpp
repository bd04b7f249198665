/*
 * Paints the game's pictures from shapes. paintAnimal makes a Pen that scales the 256 grid to the
 * wanted size and passes it to one painter per kind; the painters lay shapes over each other, so
 * the order of their calls decides what stays visible. The sprite functions paint on first use and
 * keep the result in a static, while paintAnimal and paintIcon paint afresh on each call.
 */
#include "games/falling-animals/art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"

namespace Game_1::art {

using namespace engine;

namespace {

// Every animal is a rounded block in its colour with its face on it, drawn on a 256
// grid: ears and horns first, then the block, then the face. The silhouette (ears,
// trunk, crest, horns) tells them apart before the colour does.
constexpr float G = 256;

// Turns grid units into pixels: at 210 pixels k is about 0.82 and grid point 128 lands on pixel
// 105. The image is held by reference and must outlive the pen. Calls made directly on a Shape,
// such as offset, are not scaled and need k or p() from the caller.
struct Pen {
    Image& img;
    float k;  // pixels per grid unit
    Vec2 p(float x, float y) const { return {x * k, y * k}; }
    Shape circle(float x, float y, float r) const { return Shape::circle(p(x, y), r * k); }
    Shape ellipse(float x, float y, float rx, float ry) const { return Shape::ellipse(p(x, y), {rx * k, ry * k}); }
    Shape box(float x, float y, float w, float h, float r) const { return Shape::roundedRect({x * k, y * k, w * k, h * k}, r * k); }
    Shape capsule(float x0, float y0, float x1, float y1, float r) const { return Shape::capsule(p(x0, y0), p(x1, y1), r * k); }
    void fill(const Shape& s, Color c) const { fillShape(img, s, c); }
    // Each layer paints over the one before, so the shadow goes first and the outline last. Widths
    // and offsets carry k to keep their proportions at any size.
    void body(const Shape& s, Color c) const {
        dropShadow(img, s, {{0, 5 * k}, 5 * k, 0, palette::shadow, false});
        fillShape(img, s, c);
        innerShadow(img, s, {{0, -7 * k}, 8 * k, 0, Color::lerp(c, palette::ink, 0.25f).withAlpha(0.45f), false});
        strokeShape(img, s, 3.5f * k, palette::ink.withAlpha(0.55f));
    }
    // gap runs from the centre line at x = 128 to each eye, not between the eyes: 38 puts them at
    // 90 and 166.
    void eyes(float y, float gap, float r = 13) const {
        for (float x : {128 - gap, 128 + gap}) {
            fill(circle(x, y, r), palette::ink);
            fill(circle(x - r * 0.3f, y - r * 0.35f, r * 0.38f), Color::white());
        }
    }
    void cheeks(float y, float gap, Color c) const {
        for (float x : {128 - gap, 128 + gap}) fill(ellipse(x, y, 15, 9), c.withAlpha(0.55f));
    }
};

// Spans 40 to 216 across and 52 to 228 down, leaving room above for ears, horns and crests and a
// little below for a trunk or tongue.
Shape block(const Pen& pen) { return pen.box(40, 52, 176, 176, 48); }

// The left ear reaches from x = 4 to 88, and the block, painted afterwards, hides what lies inward
// of 40; the right ear mirrors this.
void elephant(const Pen& pen) {
    const Color grey = Color::hex(0xA9B2BE), ear = Color::hex(0x97A1AF);
    pen.body(pen.ellipse(46, 126, 42, 56), ear);
    pen.body(pen.ellipse(210, 126, 42, 56), ear);
    for (float x : {46.0f, 210.0f}) pen.fill(pen.ellipse(x, 128, 26, 38), Color::hex(0xE8B9C0));
    pen.body(block(pen), grey);
    pen.eyes(118, 38, 11);
    // The trunk hangs below the block.
    Shape trunk = pen.capsule(128, 140, 128, 206, 19).unite(pen.capsule(128, 206, 148, 226, 15));
    // Joining both capsules into one shape first gives the bent trunk a single outline, with no
    // seam at the joint.
    pen.body(trunk, grey);
    pen.cheeks(156, 62, Color::hex(0xF3A6B5));
}

// The muzzle is painted over the eyes' layer, so it must stay below them: its top is at 172 - 48 =
// 124, and the eyes end at 104 + 12 = 116.
void hippo(const Pen& pen) {
    const Color blue = Color::hex(0x8E9BD8);
    for (float x : {72.0f, 184.0f}) pen.body(pen.circle(x, 60, 20), blue);
    pen.body(block(pen), blue);
    pen.eyes(104, 40, 12);
    pen.body(pen.ellipse(128, 172, 80, 48), Color::hex(0xB3BDEB));
    for (float x : {104.0f, 152.0f}) pen.fill(pen.ellipse(x, 162, 9, 12), palette::ink.withAlpha(0.8f));
    for (float x : {110.0f, 146.0f}) pen.fill(pen.box(x - 8, 198, 16, 20, 4), Color::white());
}

void snake(const Pen& pen) {
    const Color green = Color::hex(0x5CC27E);
    pen.body(block(pen), green);
    for (auto [x, y] : std::array<std::pair<float, float>, 5>{{{72, 80}, {178, 92}, {66, 190}, {186, 196}, {128, 70}}})
        pen.fill(pen.circle(x, y, 10), Color::hex(0x3E9F63));
    // Slit eyes.
    for (float x : {92.0f, 164.0f}) {
        pen.fill(pen.circle(x, 118, 20), Color::hex(0xF6E09C));
        pen.fill(pen.ellipse(x, 118, 5, 16), palette::ink);
    }
    // The forked tongue out of the bottom.
    Shape tongue = pen.capsule(128, 176, 128, 228, 6).unite(pen.capsule(128, 226, 114, 244, 5)).unite(pen.capsule(128, 226, 142, 244, 5));
    // Painted before the mouth line, which then covers the tongue's root.
    pen.fill(tongue, Color::hex(0xE0526A));
    pen.fill(pen.capsule(96, 170, 160, 170, 5), palette::ink.withAlpha(0.7f));
}

void pig(const Pen& pen) {
    const Color pink = Color::hex(0xF6A8B6);
    // s mirrors the ear about the centre line: the tip is at x = 36 for -1 and at 220 for 1.
    for (float s : {-1.0f, 1.0f}) {
        Shape ear = Shape::polygon({pen.p(128 + s * 40, 66), pen.p(128 + s * 92, 22), pen.p(128 + s * 86, 90)});
        pen.body(ear, Color::lerp(pink, palette::ink, 0.05f));
    }
    pen.body(block(pen), pink);
    pen.eyes(112, 40, 11);
    pen.body(pen.ellipse(128, 164, 44, 32), Color::hex(0xF48CA0));
    for (float x : {112.0f, 144.0f}) pen.fill(pen.ellipse(x, 164, 8, 12), Color::hex(0xB9526A));
    pen.cheeks(150, 68, Color::hex(0xE0526A));
}

void parrot(const Pen& pen) {
    const Color red = Color::hex(0xE65A4E);
    // The crest of three feathers.
    for (int i = 0; i < 3; ++i) {
        const float x = 104.0f + 24.0f * static_cast<float>(i);
        // The feathers fan out at -20, 0 and 20 degrees, each about a point at y = 70 that the
        // block later covers, so the roots stay hidden.
        pen.body(pen.ellipse(x, 46, 13, 34).rotated(-20.0f + 20.0f * static_cast<float>(i), pen.p(x, 70)),
                 i == 1 ? Color::hex(0xF5B940) : Color::hex(0x4A8FD6));
    }
    pen.body(block(pen), red);
    // These centres, 86 and 170, match where eyes() puts the pupils for a gap of 42; change both
    // together.
    for (float x : {86.0f, 170.0f}) pen.fill(pen.circle(x, 112, 24), Color::white());
    pen.eyes(112, 42, 11);
    // The hooked beak.
    Shape upper = Shape::polygon({pen.p(98, 138), pen.p(158, 138), pen.p(150, 196), pen.p(128, 214), pen.p(118, 184)});
    pen.body(upper.offset(3 * pen.k), Color::hex(0xF5B940));
    pen.fill(pen.ellipse(128, 186, 20, 10), Color::hex(0x3A3F5C).withAlpha(0.55f));
}

void panda(const Pen& pen) {
    const Color black = Color::hex(0x33364A);
    for (float x : {66.0f, 190.0f}) pen.body(pen.circle(x, 64, 30), black);
    pen.body(block(pen), Color::hex(0xF7F5F2));
    // s mirrors position and tilt alike. The eyes painted next share the centres 88 and 168; the
    // dark discs of eyes() would barely show on these patches.
    for (float s : {-1.0f, 1.0f})
        pen.fill(pen.ellipse(128 + s * 40, 124, 26, 34).rotated(s * 28, pen.p(128 + s * 40, 124)), black);
    for (float x : {88.0f, 168.0f}) {
        pen.fill(pen.circle(x, 120, 10), Color::white());
        pen.fill(pen.circle(x, 121, 6), black);
    }
    pen.fill(pen.ellipse(128, 164, 18, 12), black);
    pen.fill(pen.capsule(128, 170, 128, 186, 3), black);
    pen.cheeks(174, 66, Color::hex(0xF3A6B5));
}

void giraffe(const Pen& pen) {
    const Color yellow = Color::hex(0xF5C84C), spot = Color::hex(0xC98A3E);
    // The stems reach down to y = 58, past the block's top edge at 52, so the block hides their
    // feet.
    for (float x : {96.0f, 160.0f}) {
        pen.body(pen.capsule(x, 58, x, 20, 8), Color::lerp(yellow, palette::ink, 0.05f));
        pen.body(pen.circle(x, 18, 13), spot);
    }
    for (float s : {-1.0f, 1.0f}) pen.body(pen.ellipse(128 + s * 96, 92, 26, 13).rotated(s * 20, pen.p(128 + s * 96, 92)), yellow);
    pen.body(block(pen), yellow);
    for (auto [x, y, r] : std::array<std::array<float, 3>, 5>{{{70, 86, 16}, {186, 80, 13}, {64, 190, 14}, {192, 188, 17}, {128, 72, 10}}})
        pen.fill(pen.circle(x, y, r), spot);
    pen.eyes(118, 38, 11);
    pen.body(pen.ellipse(128, 176, 52, 34), Color::hex(0xF8DDA0));
    for (float x : {112.0f, 144.0f}) pen.fill(pen.ellipse(x, 170, 6, 8), palette::ink.withAlpha(0.7f));
}

}  // namespace

// Starts from a transparent image, so the surroundings stay clear when it is blended over others.
// Kind 6 is drawn by the default case.
Image paintAnimal(int kind, int size) {
    Image img(size, size, Color(0, 0, 0, 0));
    Pen pen{img, static_cast<float>(size) / G};
    switch (kind) {
        case 0: elephant(pen); break;
        case 1: hippo(pen); break;
        case 2: snake(pen); break;
        case 3: pig(pen); break;
        case 4: parrot(pen); break;
        case 5: panda(pen); break;
        default: giraffe(pen); break;
    }
    return img;
}

SpritePtr animalSprite(int kind) {
    static std::array<SpritePtr, 7> cache;
    // A reference into the cache, so the assignment below fills the slot; with a copy, each call
    // would paint again.
    SpritePtr& s = cache[static_cast<size_t>(std::clamp(kind, 0, 6))];
    // 256 pixels over 1.6 world units.
    if (!s) s = kit::spriteFromImage(paintAnimal(kind, 256), "Animal", 160.0f);
    return s;
}

// The colour changes only from top to bottom, so a narrow image is enough: 2.5 units wide and 10
// high at 25.6 pixels per unit.
SpritePtr skySprite() {
    static SpritePtr s = [] {
        Image img(64, 256);
        verticalGradient(img, Color::hex(0xBFE3F5), Color::hex(0xFDF6EC));
        return kit::spriteFromImage(std::move(img), "Sky", 25.6f);
    }();
    return s;
}

SpritePtr grassSprite() {
    static SpritePtr s = [] {
        Image img(256, 64, Color(0, 0, 0, 0));
        fillShape(img, Shape::rect({0, 14, 256, 50}), Color::hex(0x8CCB8E));
        // Nine circles 28 pixels apart span x = 0 to 256. The dips between them, near y = 10, stay
        // above the strip's top at 14, so no gap shows.
        for (int i = 0; i < 9; ++i) fillShape(img, Shape::circle({16.0f + 28.0f * i, 18}, 16), Color::hex(0x8CCB8E));
        fillShape(img, Shape::rect({0, 10, 256, 4}), Color::hex(0x6CC08E).withAlpha(0.0f));
        return kit::spriteFromImage(std::move(img), "Grass", 25.6f);
    }();
    return s;
}

SpritePtr swatchSprite() {
    static SpritePtr s = [] {
        Image img(128, 128, Color(0, 0, 0, 0));
        Shape disc = Shape::roundedRect({14, 12, 100, 100}, 30);
        dropShadow(img, disc, {{0, 4}, 4, 0, palette::shadow, false});
        fillShape(img, disc, Color::white());
        strokeShape(img, disc, 4, Color(0, 0, 0, 0.25f));
        return kit::spriteFromImage(std::move(img), "Swatch");
    }();
    return s;
}

SpritePtr menuPicture() {
    static SpritePtr s = [] {
        Image img(640, 640, Color(0, 0, 0, 0));
        const std::array<std::array<int, 3>, 7> placed{
            {{0, 20, 30}, {3, 220, 0}, {6, 420, 40}, {4, 110, 210}, {2, 330, 220}, {5, 20, 400}, {1, 400, 410}}};
        // Later entries cover earlier ones where they meet: the giraffe starts at x = 420, the pig
        // ends at 430. The furthest edges, 630 across and 620 down, fit the 640 square.
        for (auto [kind, x, y] : placed) img.blendImage(paintAnimal(kind, 210), x, y);
        return kit::spriteFromImage(std::move(img), "Menu Animals");
    }();
    return s;
}

// Each animal takes 5/8 of the width and is shifted by 3/8: at 128 pixels, 80 wide and moved by
// 48. They overlap in the middle, where the pig, blended last, lies on top. Only the width is
// read, so the layout fits a square image.
void paintIcon(Image& img) {
    const int z = img.width();
    Image pig = paintAnimal(3, z * 5 / 8);
    Image panda = paintAnimal(5, z * 5 / 8);
    img.blendImage(panda, z * 3 / 8, 0);
    img.blendImage(pig, 0, z * 3 / 8);
}

}  // namespace Game_1::art
