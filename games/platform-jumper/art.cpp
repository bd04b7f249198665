/*
 * Paints the jumper's pictures in code: the ten skins, the post, the sparkle, the water and the
 * cloud. A skin index selects a name and a painter from two parallel tables, and the painter draws
 * through a Pen that scales a 128 grid to the image size. Painting order is layering order, so
 * parts drawn later cover earlier ones. Each finished sprite is kept in a static and handed out
 * again on later calls.
 */
#include "games/platform-jumper/art.h"

#include <algorithm>
#include <cmath>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"

namespace Game_4::art {

using namespace engine;

namespace {

// The order must match kPainters below, since one index reads both tables.
constexpr SkinLook kLooks[kSkins] = {
    {"Frog", 0},     {"Chick", 40},   {"Penguin", 80},  {"Piglet", 120}, {"Tabby", 160},
    {"Panda", 220},  {"Robot", 300},  {"Ghost", 400},   {"Alien", 550},  {"Ninja", 750},
};

// Every skin is a round body on a 128 grid, feet below, facing right; its colour, ears,
// marks and face tell it apart.
struct Pen {
    // Held by reference, so the image must outlive the pen.
    Image& img;
    // Pixels per grid unit: 1.5 for a 192 pixel image, which puts grid point 64, 64 at 96, 96.
    float k;
    Vec2 p(float x, float y) const { return {x * k, y * k}; }
    Shape circle(float x, float y, float r) const { return Shape::circle(p(x, y), r * k); }
    Shape ellipse(float x, float y, float rx, float ry) const { return Shape::ellipse(p(x, y), {rx * k, ry * k}); }
    Shape box(float x, float y, float w, float h, float r) const { return Shape::roundedRect({x * k, y * k, w * k, h * k}, r * k); }
    // The points are taken by value, so scaling them in place leaves the caller's list alone.
    // Callers pass grid units, never pixels.
    Shape poly(std::vector<Vec2> pts) const {
        for (Vec2& v : pts) v = v * k;
        return Shape::polygon(std::move(pts));
    }
    void fill(const Shape& s, Color c) const { fillShape(img, s, c); }
    // Draws a solid part in four layers: shadow beneath, flat colour, inner shade, then the
    // outline last so the shading can't cover it. Use fill() for marks that should lie flat on a
    // part.
    void body(const Shape& s, Color c) const {
        dropShadow(img, s, {{0, 4 * k}, 4 * k, 0, palette::shadow, false});
        fillShape(img, s, c);
        innerShadow(img, s, {{0, -6 * k}, 7 * k, 0, Color::lerp(c, palette::ink, 0.3f).withAlpha(0.4f), false});
        strokeShape(img, s, 3 * k, palette::ink.withAlpha(0.6f));
    }
    // The pupil is shifted right by 0.3 of r, which makes the skin look the way it faces. It
    // reaches 1.3 r from the centre and so stays inside the white at 1.4 r. For r 7 the white is
    // 9.8 wide from its centre and the pupil moves 2.1.
    void eye(float x, float y, float r) const {
        fill(circle(x, y, r * 1.4f), Color::white());
        fill(circle(x + r * 0.3f, y, r), palette::ink);
        fill(circle(x, y - r * 0.4f, r * 0.35f), Color::white());
    }
    // The pair is centred on x 72, a little right of the grid's middle at 64, to turn the face to
    // the right.
    void eyes(float y = 56, float r = 7) const {
        eye(58, y, r);
        eye(86, y, r);
    }
    // The feet span y 108 to 122 and the round body ends at 112, so painters call this first and
    // let the body cover the top of them.
    void feet(Color c) const {
        for (float x : {46.0f, 78.0f}) body(box(x - 4, 108, 26, 14, 7), c);
    }
};

// Spans x 20 to 108 and y 22 to 112; the ears, beaks and marks below are placed against these
// edges.
Shape roundBody(const Pen& pen) { return pen.box(20, 22, 88, 90, 42); }

void frog(const Pen& pen) {
    const Color g = Color::hex(0x6CC36A);
    pen.feet(Color::hex(0x4E9E4C));
    pen.body(roundBody(pen), g);
    // The bumps come after the body so their outlines stay whole, and the eyes go on top of them.
    for (float x : {52.0f, 88.0f}) pen.body(pen.circle(x, 30, 16), g);
    pen.eye(52, 30, 7);
    pen.eye(88, 30, 7);
    pen.fill(pen.ellipse(66, 86, 26, 16), Color::hex(0xDDF2C8));
    strokeShape(pen.img, pen.poly({{54, 64}, {72, 72}, {90, 64}}), 3.5f * pen.k, palette::ink);
}

void chick(const Pen& pen) {
    const Color y = Color::hex(0xF7C948);
    pen.feet(Color::hex(0xE8892E));
    pen.body(roundBody(pen), y);
    pen.fill(pen.poly({{60, 22}, {66, 6}, {72, 22}}), y);
    pen.eyes();
    // The beak starts inside the body and ends at x 118, ten units past its edge, so it shows in
    // the silhouette.
    pen.body(pen.poly({{96, 66}, {118, 72}, {96, 80}}), Color::hex(0xF08A2E));
    pen.fill(pen.ellipse(48, 84, 18, 12), Color::hex(0xF0B02E));
}

void penguin(const Pen& pen) {
    pen.feet(Color::hex(0xF08A2E));
    pen.body(roundBody(pen), Color::hex(0x2B3350));
    // The pale front must come before the eyes and beak, which lie partly over it.
    pen.fill(pen.ellipse(70, 74, 32, 34), Color::hex(0xF4F6FA));
    pen.eyes(52, 6.5f);
    pen.body(pen.poly({{94, 62}, {112, 68}, {94, 74}}), Color::hex(0xF5A33D));
}

void piglet(const Pen& pen) {
    const Color pink = Color::hex(0xF4A7B9);
    pen.feet(Color::hex(0xD9788F));
    // Ears go before the body, which hides their lower part: they run from y 12 to 34 and the body
    // begins at 22.
    for (float x : {34.0f, 94.0f}) pen.body(pen.poly({{x - 12, 34}, {x, 12}, {x + 12, 34}}), pink);
    pen.body(roundBody(pen), pink);
    pen.eyes(52, 6);
    pen.body(pen.ellipse(92, 76, 16, 12), Color::hex(0xEE8AA3));
    for (float x : {87.0f, 97.0f}) pen.fill(pen.ellipse(x, 76, 3, 4.5f), palette::ink);
}

void tabby(const Pen& pen) {
    const Color o = Color::hex(0xF29A4A);
    pen.feet(Color::hex(0xD47A2E));
    for (float x : {36.0f, 92.0f}) pen.body(pen.poly({{x - 15, 38}, {x - 4, 8}, {x + 13, 34}}), o);
    pen.body(roundBody(pen), o);
    for (float y : {30.0f, 42.0f}) pen.fill(pen.box(56, y, 22, 5, 2.5f), Color::hex(0xC9692A));
    pen.eyes(60, 6.5f);
    pen.fill(pen.poly({{68, 74}, {76, 74}, {72, 80}}), Color::hex(0xE0526A));
    // Each whisker is a triangle only one unit thick at its far end, so stroking it looks like a
    // single line.
    for (float y : {72.0f, 80.0f}) strokeShape(pen.img, pen.poly({{94, y}, {116, y - 3}, {116, y - 2}}), 2.5f * pen.k, palette::ink);
}

void panda(const Pen& pen) {
    const Color black = Color::hex(0x2E2E38);
    pen.feet(black);
    for (float x : {32.0f, 96.0f}) pen.body(pen.circle(x, 28, 15), black);
    pen.body(roundBody(pen), Color::hex(0xF6F6F2));
    // The patches sit at 56 and 86, so the eyes are placed one by one to match the left patch;
    // eyes() would put that eye at 58.
    for (float x : {56.0f, 86.0f}) pen.fill(pen.ellipse(x, 58, 12, 14), black);
    pen.eye(56, 58, 5);
    pen.eye(86, 58, 5);
    pen.fill(pen.ellipse(72, 78, 7, 5), black);
}

void robot(const Pen& pen) {
    const Color steel = Color::hex(0xA9B4C2);
    pen.feet(Color::hex(0x6E7A8A));
    // The antenna reaches down to y 24, two units into the body, which is painted over its foot so
    // no gap shows.
    strokeShape(pen.img, pen.poly({{64, 24}, {64, 6}, {65, 6}}), 4 * pen.k, palette::ink);
    pen.fill(pen.circle(64, 6, 6), Color::hex(0xE0526A));
    pen.body(pen.box(20, 22, 88, 90, 16), steel);
    pen.body(pen.box(36, 40, 64, 34, 10), Color::hex(0x2B3350));
    for (float x : {56.0f, 82.0f}) pen.fill(pen.circle(x, 57, 7), Color::hex(0x6FE3F0));
    for (float x : {44.0f, 60.0f, 76.0f}) pen.fill(pen.box(x, 86, 10, 10, 2), Color::hex(0x6E7A8A));
}

void ghost(const Pen& pen) {
    const Color w = Color::hex(0xF4F1FF);
    // Dome and wavy hem are joined into one shape first, so the shadow and outline run round the
    // whole ghost with no seam between them. The hem takes the place of feet.
    Shape s = pen.box(22, 18, 84, 80, 40).unite(pen.poly({{22, 70}, {106, 70}, {106, 116}, {92, 104}, {78, 118}, {64, 104},
                                                         {50, 118}, {36, 104}, {22, 116}}));
    pen.body(s, w);
    for (float x : {54.0f, 82.0f}) pen.fill(pen.ellipse(x, 54, 7, 10), palette::ink);
    pen.fill(pen.ellipse(68, 78, 7, 9), Color::hex(0x5B4A7A));
    for (float x : {44.0f, 92.0f}) pen.fill(pen.ellipse(x, 70, 8, 5), Color::hex(0xF49AB0).withAlpha(0.6f));
}

void alien(const Pen& pen) {
    const Color v = Color::hex(0x9B6AE0);
    pen.feet(Color::hex(0x6E46B0));
    for (float x : {40.0f, 88.0f}) {
        // The side of the middle decides the lean: the stalk at x 40 ends at 32 and the one at 88
        // ends at 96, so both tilt outward.
        strokeShape(pen.img, pen.poly({{x, 28}, {x + (x < 64 ? -8 : 8), 6}, {x + (x < 64 ? -7 : 9), 6}}), 4 * pen.k, v);
        pen.fill(pen.circle(x + (x < 64 ? -8 : 8), 6, 6), Color::hex(0x9BE36A));
    }
    pen.body(roundBody(pen), v);
    pen.eye(50, 58, 6);
    pen.eye(72, 50, 7.5f);
    pen.eye(94, 58, 6);
    pen.fill(pen.ellipse(72, 84, 14, 6), Color::hex(0x5A3A90));
}

void ninja(const Pen& pen) {
    const Color n = Color::hex(0x2F3A66);
    pen.feet(Color::hex(0x1E2540));
    pen.body(roundBody(pen), n);
    // The face opening spans y 44 to 70, and the eye whites, from about 49 to 65, fit inside it.
    pen.fill(pen.box(22, 44, 86, 26, 10), Color::hex(0xF2D2B0));
    pen.eye(58, 57, 5.5f);
    pen.eye(86, 57, 5.5f);
    pen.fill(pen.box(20, 30, 88, 10, 5), Color::hex(0xE0526A));
    // The tails of the headband point left, behind a skin that faces right.
    pen.fill(pen.poly({{22, 32}, {4, 24}, {8, 42}}), Color::hex(0xE0526A));
}

void (*const kPainters[kSkins])(const Pen&) = {frog, chick, penguin, piglet, tabby, panda, robot, ghost, alien, ninja};

}  // namespace

// An index out of range is clamped, so -1 gives the first skin and one past the end gives the
// last. paintSkin() and skinSprite() clamp the same way, which keeps name and picture together.
const SkinLook& skinLook(int index) { return kLooks[std::clamp(index, 0, kSkins - 1)]; }

Image paintSkin(int index, int size) {
    Image img(size, size, Color(0, 0, 0, 0));
    Pen pen{img, static_cast<float>(size) / 128.0f};
    kPainters[std::clamp(index, 0, kSkins - 1)](pen);
    return img;
}

// Paints a skin on its first request and keeps it in its own slot, so skins that are never shown
// cost nothing.
SpritePtr skinSprite(int index) {
    static SpritePtr sprites[kSkins];
    SpritePtr& s = sprites[std::clamp(index, 0, kSkins - 1)];
    if (!s) s = kit::spriteFromImage(paintSkin(index, 192), std::string("Skin ") + skinLook(index).name, 240.0f);
    return s;
}

// A wooden post standing in the water, its top a plank with grass on it; the pivot is the
// top of the plank so the post reaches down past the water line.
SpritePtr postSprite() {
    static SpritePtr s = [] {
        Image img(128, 512, Color(0, 0, 0, 0));
        Shape post = Shape::roundedRect({30, 30, 68, 480}, 10);
        // The post is finished before the plank is begun, because the plank and its shadow cover
        // the post's top.
        dropShadow(img, post, {{0, 4}, 6, 0, palette::shadow, false});
        fillShape(img, post, Color::hex(0xA86B3C));
        // Six grain lines, at y 80, 150 and so on to 430.
        for (float y = 80; y < 500; y += 70) fillShape(img, Shape::roundedRect({36, y, 56, 6}, 3), Color::hex(0x8A5430));
        strokeShape(img, post, 3, Color::hex(0x5C3A20));
        Shape plank = Shape::roundedRect({4, 6, 120, 40}, 12);
        dropShadow(img, plank, {{0, 4}, 5, 0, palette::shadow, false});
        fillShape(img, plank, Color::hex(0xC98A50));
        fillShape(img, Shape::roundedRect({4, 4, 120, 14}, 7), Color::hex(0x7CC96A));
        strokeShape(img, plank, 3, Color::hex(0x5C3A20));
        auto sprite = kit::spriteFromImage(std::move(img), "Post", 100.0f);
        // Image rows count down from the top while the pivot counts up from the bottom. The
        // plank's top is at row 6 of 512, which gives about 0.988.
        sprite->pivot = {0.5f, 1.0f - 6.0f / 512.0f};
        return sprite;
    }();
    return s;
}

SpritePtr sparkleSprite() {
    static SpritePtr s = [] {
        Image img(128, 128, Color(0, 0, 0, 0));
        fillShape(img, Shape::star({64, 64}, 60, 10, 4), Color::hex(0xFFF3B0));
        // Turned by 45 degrees, the smaller star puts its four points between those of the larger
        // one.
        fillShape(img, Shape::star({64, 64}, 36, 8, 4, 45), Color(1, 1, 1, 0.9f));
        fillShape(img, Shape::circle({64, 64}, 10), Color::white());
        return kit::spriteFromImage(std::move(img), "Sparkle", 100.0f);
    }();
    return s;
}

// A band of water: a lighter crest of waves over deep blue.
SpritePtr waterSprite() {
    static SpritePtr s = [] {
        Image img(256, 128, Color(0, 0, 0, 0));
        std::vector<Vec2> crest;
        for (int i = 0; i <= 32; ++i) {
            const float x = static_cast<float>(i) * 8;
            // Four full waves fit the 256 pixel width, 64 pixels each, with the crest between y 16
            // and 28. Both ends come out at 22, so bands laid side by side join without a step; a
            // fraction of a wave would break that.
            crest.push_back({x, 22 + 6 * std::sin(x / 256 * 2 * 3.14159265f * 4)});
        }
        // The two bottom corners close the crest line into a filled area.
        crest.push_back({256, 128});
        crest.push_back({0, 128});
        fillShape(img, Shape::polygon(crest), Color::hex(0x3F8FD8));
        fillShape(img, Shape::rect({0, 60, 256, 68}), Color::hex(0x2F74B8));
        for (float x : {30.0f, 110.0f, 190.0f}) fillShape(img, Shape::roundedRect({x, 40, 36, 5}, 2.5f), Color(1, 1, 1, 0.45f));
        return kit::spriteFromImage(std::move(img), "Water", 100.0f);
    }();
    return s;
}

SpritePtr cloudSprite() {
    static SpritePtr s = [] {
        Image img(256, 128, Color(0, 0, 0, 0));
        // The puffs are united before filling because the white is partly transparent; filled one
        // by one, their overlaps would show as denser patches.
        Shape c = Shape::circle({80, 78}, 40).unite(Shape::circle({136, 58}, 50)).unite(Shape::circle({190, 82}, 34));
        fillShape(img, c.unite(Shape::roundedRect({40, 80, 190, 38}, 19)), Color(1, 1, 1, 0.9f));
        return kit::spriteFromImage(std::move(img), "Cloud", 100.0f);
    }();
    return s;
}

}  // namespace Game_4::art
