/*
 * Paints the game's sprites in code, each on a clear image with shapes laid one over another, so
 * later shapes cover earlier ones. Each function keeps its sprite in a static local: the first
 * call paints it and later calls return the same one. The large clock parts share one canvas size,
 * middle and pixel scale, so they line up when stacked, and the two menu images share a 512 pixel
 * canvas in the same way.
 */
#include "games/clock-hop/art.h"

#include <cmath>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "games/clock-hop/LevelMaker.h"
#include "kit/kit.h"

namespace Game_9::art {

namespace {

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::Shape;
using engine::Vec2;

constexpr float kPpu = 150;
// A dial of 0.75 * 150 = 112.5 pixels in radius leaves 15.5 pixels of margin on each side of the
// middle.
constexpr int kSize = 256;
constexpr float kMid = kSize / 2.0f;
constexpr float kR = kClockRadius * kPpu;  // the dial's radius in pixels (120)

// Passing kPpu ties the art to world units, so a dial at scale 1 matches kClockRadius. The menu
// and lock images skip this helper and take the kit's default scale.
engine::SpritePtr make(Image img, const char* name) { return kit::spriteFromImage(std::move(img), name, kPpu); }

// A point at `radius` from the middle toward the clock's `hour` (12 at the top). Images
// have their first row at the top.
Vec2 onDial(float hour, float radius) {
    // Hour 3 is a quarter turn, which gives (kMid + radius, kMid). The cosine is subtracted
    // because y grows downward in an image.
    const float a = hour / 12.0f * 6.2831853f;
    return {kMid + radius * std::sin(a), kMid - radius * std::cos(a)};
}

}  // namespace

engine::SpritePtr faceSprite() {
    static engine::SpritePtr s = [] {
        Image img(kSize, kSize, Color::clear());
        engine::fillShape(img, Shape::circle({kMid, kMid}, kR), Color::white());
        engine::strokeShape(img, Shape::circle({kMid, kMid}, kR - 3), 6, Color(0.86f, 0.86f, 0.88f, 1),
                            engine::StrokeAlign::Inside);
        for (int h = 0; h < 12; ++h) {
            // Hours 0, 3, 6 and 9 get ticks 18 pixels long, from kR - 16 in to kR - 34; the others
            // get 10.
            const bool quarter = h % 3 == 0;
            engine::fillShape(img, Shape::capsule(onDial(static_cast<float>(h), kR - 16), onDial(static_cast<float>(h), kR - (quarter ? 34 : 26)),
                                                  quarter ? 4.5f : 3.0f),
                              Color(0.72f, 0.72f, 0.76f, 1));
        }
        return make(std::move(img), "Clock Face");
    }();
    return s;
}

engine::SpritePtr faceShadowSprite() {
    static engine::SpritePtr s = [] {
        Image img(kSize, kSize, Color::clear());
        // Adding 8 to y moves the shadow down, since rows run from the top.
        engine::fillShape(img, Shape::circle({kMid, kMid + 8}, kR), Color(0.05f, 0.04f, 0.12f, 0.35f), 1.0f, 14.0f);
        return make(std::move(img), "Clock Shadow");
    }();
    return s;
}

engine::SpritePtr handSprite() {
    static engine::SpritePtr s = [] {
        Image img(kSize, kSize, Color::clear());
        // Points to 12 o'clock with a short tail below the middle, and reaches 0.66 * 112.5, about
        // 74 pixels, up the dial.
        engine::fillShape(img, Shape::capsule({kMid, kMid + 10}, {kMid, kMid - kR * 0.66f}, 6), Color::white());
        return make(std::move(img), "Clock Hand");
    }();
    return s;
}

engine::SpritePtr arrowSprite() {
    static engine::SpritePtr s = [] {
        Image img(kSize, kSize, Color::clear());
        // The tip is about 101 pixels above the middle. The shaft ends at tip + 26, inside the
        // head whose base is at tip + 34, so no gap shows between them.
        const float tip = kMid - kR * 0.9f;
        engine::fillShape(img, Shape::capsule({kMid, kMid + 8}, {kMid, tip + 26}, 8), Color::white());
        engine::fillShape(img, Shape::polygon({{kMid, tip}, {kMid + 22, tip + 34}, {kMid - 22, tip + 34}}), Color::white());
        return make(std::move(img), "Clock Arrow");
    }();
    return s;
}

engine::SpritePtr ringSprite() {
    static engine::SpritePtr s = [] {
        Image img(kSize, kSize, Color::clear());
        // The radius is 40.5 pixels, so at scale 1 the dot's solid core of 28 fits inside it.
        engine::fillShape(img, Shape::ring({kMid, kMid}, kR * 0.36f, 7), Color::white());
        return make(std::move(img), "Clock Ring");
    }();
    return s;
}

engine::SpritePtr centerSprite() {
    static engine::SpritePtr s = [] {
        // A smaller canvas at the same pixels per unit, about 0.43 units wide, still centred on
        // its middle.
        Image img(64, 64, Color::clear());
        engine::fillShape(img, Shape::circle({32, 32}, 14), Color::white());
        return make(std::move(img), "Clock Centre");
    }();
    return s;
}

engine::SpritePtr dotSprite() {
    static engine::SpritePtr s = [] {
        Image img(96, 96, Color::clear());
        engine::fillShape(img, Shape::circle({48, 48}, 40), Color(1, 1, 1, 0.25f), 1.0f, 10.0f);
        // 28 pixels are about 0.19 units, close to the 0.2 that Pont uses as its radius for
        // landing.
        engine::fillShape(img, Shape::circle({48, 48}, 28), Color::white());
        engine::fillShape(img, Shape::ellipse({40, 38}, {10, 7}), Color(1, 1, 1, 0.6f));
        return make(std::move(img), "Dot");
    }();
    return s;
}

engine::SpritePtr menuPicture() {
    static engine::SpritePtr s = [] {
        Image img(512, 512, Color::clear());
        const Shape dial = Shape::circle({256, 256}, 220);
        engine::dropShadow(img, dial, engine::ShadowStyle{{0, 10}, 14, 0, engine::palette::shadow, false});
        engine::fillShape(img, dial, engine::palette::sun);
        // Laid over the larger disc, this leaves a rim 30 pixels wide.
        engine::fillShape(img, Shape::circle({256, 256}, 190), Color::hex(0xFFF8EC));
        for (int h = 0; h < 12; ++h) {
            const float a = static_cast<float>(h) / 12.0f * 6.2831853f;
            // A unit vector toward the hour, with y negated so that hour 0 is at the top.
            const Vec2 d{std::sin(a), -std::cos(a)};
            engine::fillShape(img, Shape::capsule(Vec2{256, 256} + d * 165.0f, Vec2{256, 256} + d * (h % 3 == 0 ? 135.0f : 148.0f), 6),
                              engine::palette::inkMuted);
        }
        return kit::spriteFromImage(std::move(img), "Clock Hop Menu");
    }();
    return s;
}

engine::SpritePtr menuHand() {
    static engine::SpritePtr s = [] {
        Image img(512, 512, Color::clear());
        // The shaft passes through (256, 256), the middle of menuPicture's dial, so turning the
        // image about its centre keeps the hand on the dial.
        engine::fillShape(img, Shape::capsule({256, 270}, {256, 120}, 11), engine::palette::ink);
        engine::fillShape(img, Shape::polygon({{256, 84}, {284, 128}, {228, 128}}), engine::palette::ink);
        engine::fillShape(img, Shape::circle({256, 256}, 22), engine::palette::coral);
        return kit::spriteFromImage(std::move(img), "Clock Hop Menu Hand");
    }();
    return s;
}

engine::SpritePtr lockSprite() {
    static engine::SpritePtr s = [] {
        Image img(128, 128, Color::clear());
        engine::strokeShape(img, Shape::roundedRect(Rect(38, 14, 52, 70), 26), 12, Color::white());
        // Covers the lower part of the outline above, from y 54 down, so only the arch is left as
        // the shackle.
        engine::fillShape(img, Shape::roundedRect(Rect(24, 54, 80, 62), 12), Color::white());
        engine::fillShape(img, Shape::circle({64, 82}, 9), Color(0.3f, 0.3f, 0.4f, 1));
        return kit::spriteFromImage(std::move(img), "Chapter Lock");
    }();
    return s;
}

}  // namespace Game_9::art
