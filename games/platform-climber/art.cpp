/*
 * Paints the game's sprites from vector shapes. The characters are laid out on a 128-unit grid and
 * multiplied by a scale k, so one drawing serves different pixel sizes, while the platform, cloud
 * and burst use fixed pixel sizes. The sprite functions paint on first use and keep the result in
 * function-local statics, whereas paintClimber makes a new image on each call. Layers go down back
 * to front, so the order of the drawing calls decides what covers what.
 */
#include "games/platform-climber/art.h"

#include <cmath>
#include <vector>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "kit/kit.h"

namespace Game_3::art {

using namespace engine;

namespace {

// The shape must already be scaled by k, which here sizes only the shadows and outline. The drop
// shadow goes first so the fill covers its middle, and the outline goes last so the inner shading
// can't dull it.
void body(Image& img, const Shape& s, Color c, float k) {
    dropShadow(img, s, {{0, 4 * k}, 4 * k, 0, palette::shadow, false});
    fillShape(img, s, c);
    innerShadow(img, s, {{0, -6 * k}, 7 * k, 0, Color::lerp(c, palette::ink, 0.3f).withAlpha(0.45f), false});
    strokeShape(img, s, 3 * k, palette::ink.withAlpha(0.6f));
}

// Takes plain grid units and does the scaling itself, unlike body, so callers must not multiply by
// k first.
void eyes(Image& img, float cx, float y, float gap, float r, float k) {
    for (float x : {cx - gap, cx + gap}) {
        fillShape(img, Shape::circle({x * k, y * k}, r * 1.35f * k), Color::white());
        // The pupil sits 0.3 r to the right for a forward look and still fits in the white: with r
        // = 8 it reaches 10.4 from the centre of a white that is 10.8 wide.
        fillShape(img, Shape::circle({(x + r * 0.3f) * k, y * k}, r * k), palette::ink);
        fillShape(img, Shape::circle({(x + r * 0.05f) * k, (y - r * 0.4f) * k}, r * 0.35f * k), Color::white());
    }
}

// On a 128 grid, facing right.
void climber(Image& img, float k) {
    const Color blue = Color::hex(0x3D8BE0), belly = Color::hex(0xDDEEFF), boot = Color::hex(0x2B3350);
    // The boots start at 104 and the body, painted after them, ends at 110, so their tops are
    // tucked under it.
    for (float x : {44.0f, 80.0f}) body(img, Shape::roundedRect({(x - 14) * k, 104 * k, 30 * k, 18 * k}, 8 * k), boot, k);
    body(img, Shape::roundedRect({22 * k, 18 * k, 84 * k, 92 * k}, 38 * k), blue, k);
    fillShape(img, Shape::ellipse({66 * k, 82 * k}, {26 * k, 20 * k}), belly);
    // A scarf trailing behind tells which way it runs.
    fillShape(img, Shape::polygon({{22 * k, 62 * k}, {4 * k, 52 * k}, {8 * k, 72 * k}}), Color::hex(0xF5B940));
    fillShape(img, Shape::roundedRect({24 * k, 58 * k, 80 * k, 10 * k}, 5 * k), Color::hex(0xF5B940));
    eyes(img, 70, 42, 15, 8, k);
    fillShape(img, Shape::ellipse({48 * k, 54 * k}, {8 * k, 5 * k}), Color::hex(0xF49AB0).withAlpha(0.7f));
}

void spikyBall(Image& img, float k) {
    const Color c = Color::hex(0x8E5BD6);
    body(img, Shape::star({64 * k, 68 * k}, 56 * k, 40 * k, 12), c, k);
    // The paler disc has radius 36, inside the star's inner radius of 40, so the spikes and their
    // shading stay visible around it.
    fillShape(img, Shape::circle({64 * k, 68 * k}, 36 * k), Color::lerp(c, Color::white(), 0.15f));
    eyes(img, 64, 62, 14, 7, k);
    strokeShape(img, Shape::polygon({{48 * k, 86 * k}, {64 * k, 80 * k}, {80 * k, 86 * k}}), 4 * k, palette::ink);
}

void beetle(Image& img, float k) {
    const Color shell = Color::hex(0xE0526A);
    // Each leg is a triangle so thin, one unit across at the foot, that its stroke reads as a
    // single line.
    for (float x : {36.0f, 64.0f, 92.0f})
        strokeShape(img, Shape::polygon({{x * k, 96 * k}, {(x - 8) * k, 118 * k}, {(x - 7) * k, 118 * k}}), 5 * k, palette::ink);
    // The head goes down before the shell, which overlaps its left part.
    body(img, Shape::ellipse({92 * k, 78 * k}, {24 * k, 22 * k}), Color::hex(0x2B3350), k);
    body(img, Shape::ellipse({56 * k, 74 * k}, {46 * k, 36 * k}), shell, k);
    strokeShape(img, Shape::polygon({{56 * k, 40 * k}, {56 * k, 108 * k}, {57 * k, 108 * k}}), 3 * k, palette::ink.withAlpha(0.6f));
    for (Vec2 d : {Vec2{38, 62}, Vec2{72, 60}, Vec2{42, 90}, Vec2{70, 92}}) fillShape(img, Shape::circle(d * k, 7 * k), palette::ink);
    eyes(img, 96, 74, 7, 4, k);
}

void slime(Image& img, float k) {
    const Color c = Color::hex(0x49B99A);
    // Joining both parts into one shape makes the outline and shadows follow the whole silhouette,
    // with no seam where they meet.
    Shape s = Shape::roundedRect({14 * k, 40 * k, 100 * k, 80 * k}, 40 * k).unite(Shape::circle({64 * k, 50 * k}, 30 * k));
    body(img, s, c, k);
    fillShape(img, Shape::ellipse({44 * k, 56 * k}, {12 * k, 8 * k}), Color(1, 1, 1, 0.5f));
    eyes(img, 64, 78, 16, 7, k);
}

Image paintEnemy(int kind, int size) {
    Image img(size, size, Color(0, 0, 0, 0));
    const float k = static_cast<float>(size) / 128.0f;
    if (kind == 0) spikyBall(img, k);
    else if (kind == 1) beetle(img, k);
    else slime(img, k);
    return img;
}

}  // namespace

Image paintClimber(int size) {
    Image img(size, size, Color(0, 0, 0, 0));
    climber(img, static_cast<float>(size) / 128.0f);
    return img;
}

SpritePtr climberSprite() {
    static SpritePtr s = kit::spriteFromImage(paintClimber(160), "Climber", 200.0f);
    return s;
}

SpritePtr enemySprite(int kind) {
    static SpritePtr s[3];
    SpritePtr& e = s[kind < 0 ? 0 : kind > 2 ? 2 : kind];
    // A slot is filled only when its kind is first asked for, so kinds that never appear are never
    // painted.
    if (!e) e = kit::spriteFromImage(paintEnemy(kind, 140), "Enemy", 200.0f);
    return e;
}

// Pale so the tint decides its colour: a slab with a lighter top lip and a few studs.
SpritePtr platformSprite() {
    static SpritePtr s = [] {
        Image img(520, 64, Color(0, 0, 0, 0));
        Shape slab = Shape::roundedRect({6, 10, 508, 46}, 20);
        dropShadow(img, slab, {{0, 4}, 5, 0, palette::shadow, false});
        fillShape(img, slab, Color::hex(0xE9E9E9));
        fillShape(img, Shape::roundedRect({10, 10, 500, 16}, 8), Color::white());
        // The studs run from x = 40 to 460 in steps of 60, eight in all, since the next would fall
        // at 520.
        for (float x = 40; x < 500; x += 60) fillShape(img, Shape::circle({x, 40}, 5), Color::hex(0xBDBDBD));
        strokeShape(img, slab, 3, Color::hex(0x7A7A7A));
        return kit::spriteFromImage(std::move(img), "Platform", 100.0f);
    }();
    return s;
}

SpritePtr cloudSprite() {
    static SpritePtr s = [] {
        Image img(256, 128, Color(0, 0, 0, 0));
        // The puffs and the flat base become one shape before the translucent fill. Filled one by
        // one, they would show denser patches where they overlap.
        Shape c = Shape::circle({80, 78}, 40).unite(Shape::circle({136, 58}, 50)).unite(Shape::circle({190, 82}, 34));
        c = c.unite(Shape::roundedRect({40, 80, 190, 38}, 19));
        fillShape(img, c, Color(1, 1, 1, 0.85f));
        return kit::spriteFromImage(std::move(img), "Cloud", 100.0f);
    }();
    return s;
}

SpritePtr burstSprite() {
    static SpritePtr s = [] {
        Image img(192, 192, Color(0, 0, 0, 0));
        // The wide translucent star is painted first, so it stays a glow behind the solid one.
        fillShape(img, Shape::star({96, 96}, 90, 48, 10), Color::hex(0xF5B940).withAlpha(0.55f));
        fillShape(img, Shape::star({96, 96}, 58, 26, 5), Color::hex(0xFFD95A));
        strokeShape(img, Shape::star({96, 96}, 58, 26, 5), 4, Color::hex(0xD08A1F));
        return kit::spriteFromImage(std::move(img), "Burst", 100.0f);
    }();
    return s;
}

}  // namespace Game_3::art
