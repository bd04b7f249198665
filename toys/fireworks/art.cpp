/*
 * Paints the scene's pictures in code, lists the burst kinds and makes the sounds. The sky and the
 * hand are each drawn into an image, back to front, and wrapped as a sprite by spriteOf(). Those
 * sprites and the sounds are built on the first call and shared afterwards, while styles() returns
 * a fresh list that the caller may change.
 */
#include "toys/fireworks/art.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/art/noise.h"
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/audio/synth.h"
#include "toys/fireworks/sounds.h"

namespace Game_13::art {

using namespace engine;

namespace {

// The name is copied to the texture first and moved into the sprite last; the other way round the
// texture would get a moved-from string.
SpritePtr spriteOf(Image image, std::string name, float pixelsPerUnit) {
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->name = name;
    auto sprite = Sprite::whole(texture, pixelsPerUnit);
    sprite->name = std::move(name);
    return sprite;
}

}  // namespace

SpritePtr sky() {
    static const SpritePtr s = [] {
        const int w = 720, h = 640;
        Image img(w, h);
        verticalGradient(img, Color::hex(0x0B0F24), Color::hex(0x2A2352));
        // A faint haze of town light along the horizon.
        fillShape(img, Shape::ellipse({w * 0.5f, h * 0.98f}, {w * 0.8f, h * 0.25f}), Color(0.85f, 0.45f, 0.5f, 0.22f), 1.0f,
                  h * 0.18f);
        // Positions, sizes and brightness come from hashes of the star's index rather than a
        // random generator, so the sky is the same on every run. Multiplying two hashes favours
        // small stars: two values of 0.5 give a radius of 0.95, while 2.0 needs both near 1.
        for (int i = 0; i < 170; ++i) {
            const float x = hashUnit(i, 1, 7) * w, y = hashUnit(i, 2, 7) * h * 0.78f;
            const float r = 0.6f + 1.4f * hashUnit(i, 3, 7) * hashUnit(i, 4, 7);
            fillShape(img, Shape::circle({x, y}, r), Color(1, 1, 1, 0.35f + 0.5f * hashUnit(i, 5, 7)), 1.0f, r * 0.6f);
        }
        // The town: rows of roofs, the far one lighter, with a few lit windows.
        const Color far = Color::hex(0x241C3E), nearC = Color::hex(0x120E22);
        // The far row is painted first so that the near, darker one covers its lower part. Adding
        // the row to the hash inputs gives each row its own houses.
        for (int row = 0; row < 2; ++row) {
            const Color c = row == 0 ? far : nearC;
            float x = -10;
            int k = 0;
            // Starts a little off the left edge and runs past the right one, so no gap shows at
            // either side.
            while (x < w + 10) {
                const float bw = 30 + 50 * hashUnit(k, 10 + row, 3);
                const float bh = (row == 0 ? 60 : 30) + 70 * hashUnit(k, 20 + row, 3);
                const float top = h - bh;
                // One pixel wider than the step to the next house, which hides the seam between
                // neighbours.
                fillShape(img, Shape::rect({x, top, bw + 1, bh}), c);
                if (hashUnit(k, 30 + row, 3) > 0.55f)
                    fillShape(img, Shape::polygon({{x, top}, {x + bw * 0.5f, top - bw * 0.45f}, {x + bw + 1, top}}), c);
                for (int wy = 0; wy < 4; ++wy)
                    for (int wx = 0; wx < 3; ++wx)
                        if (hashUnit(k * 17 + wx, wy + 40 * row, 9) > 0.78f && top + 12 + wy * 16 < h - 6)
                            fillShape(img, Shape::rect({x + 6 + wx * (bw - 12) / 3, top + 12 + wy * 16, 5, 7}),
                                      Color::hex(0xF6D28A).withAlpha(row == 0 ? 0.45f : 0.8f));
                x += bw;
                ++k;
            }
        }
        // At 64 pixels a unit the picture is 11.25 by 10 world units.
        return spriteOf(std::move(img), "NightSky", 64.0f);
    }();
    return s;
}

SpritePtr hand() {
    static const SpritePtr s = [] {
        const int n = 256;
        Image img(n, n);
        // The rings and the finger are all placed from this point, so moving it keeps them
        // together.
        const Vec2 tip{n * 0.42f, n * 0.2f};
        fillShape(img, Shape::ring(tip, n * 0.13f, n * 0.022f), Color(1, 1, 1, 0.55f), 1.0f, 2.0f);
        fillShape(img, Shape::ring(tip, n * 0.2f, n * 0.012f), Color(1, 1, 1, 0.25f), 1.0f, 2.0f);
        Shape palm = Shape::roundedRect({n * 0.36f, n * 0.48f, n * 0.4f, n * 0.36f}, n * 0.12f);
        Shape finger = Shape::capsule(tip + Vec2{0, n * 0.02f}, {n * 0.42f, n * 0.6f}, n * 0.055f);
        Shape thumb = Shape::capsule({n * 0.36f, n * 0.62f}, {n * 0.27f, n * 0.5f}, n * 0.05f);
        Shape knuckles = Shape::capsule({n * 0.52f, n * 0.5f}, {n * 0.72f, n * 0.52f}, n * 0.06f);
        // Joined into one shape so that the shadow and the outline follow the whole hand and no
        // lines show where its parts overlap.
        Shape all = palm.unite(finger).unite(thumb).unite(knuckles);
        // The shadow goes down before the fill, and the stroke comes last so the fill does not
        // cover it.
        dropShadow(img, all, ShadowStyle{{0, n * 0.02f}, n * 0.02f, 0, Color(0, 0, 0, 0.35f), false});
        fillShape(img, all, Paint::vertical(n * 0.2f, n * 0.85f, Gradient(Color::hex(0xFFFFFF), Color::hex(0xD9DEF0))));
        strokeShape(img, all, n * 0.012f, Color(0.2f, 0.2f, 0.35f, 0.5f));
        return spriteOf(std::move(img), "Hand", 200.0f);
    }();
    return s;
}

// Star speeds keep the widest burst (speed over drag, the distance a star coasts) inside
// the portrait column, about 5.6 units across.
std::vector<FireworkStyle> styles() {
    const Color red = Color::hex(0xFF4B5C), gold = Color::hex(0xFFC65A), green = Color::hex(0x5CF08A),
                blue = Color::hex(0x5A8CFF), violet = Color::hex(0xB46BFF), pink = Color::hex(0xFF7AD0),
                silver = Color::hex(0xE8F0FF), cyan = Color::hex(0x52E6F0);
    std::vector<FireworkStyle> s;
    // The values are positional, in the order of FireworkStyle's fields: name, shape, two colours,
    // stars, speed, lifetime, gravity, drag, trail, glitter. Reordering the numeric fields there
    // would shift these values, often without an error.
    s.push_back({"Red Peony", BurstShape::Peony, red, gold, 110, 3.2f, 2.0f, 1.3f, 1.2f, 8, false});
    s.push_back({"Blue Peony", BurstShape::Peony, blue, silver, 110, 3.2f, 2.0f, 1.3f, 1.2f, 8, true});
    s.push_back({"Green Ring", BurstShape::Ring, green, cyan, 70, 3.0f, 1.8f, 0.9f, 1.3f, 7, false});
    // The longest burning style: with the 1.1 lifetime spread a star can last 3.74 s, still inside
    // the controller's five seconds. Raise kBurstSeconds if a style needs more.
    s.push_back({"Gold Willow", BurstShape::Willow, gold, Color::hex(0xFFE2A8), 90, 3.0f, 3.4f, 1.6f, 1.6f, 20, true});
    // Few stars with long trails, so each reads as a comet; 22 points are about 0.37 s of path at
    // 60 frames a second.
    s.push_back({"Violet Palm", BurstShape::Palm, violet, pink, 9, 2.8f, 2.4f, 2.2f, 1.0f, 22, false});
    s.push_back({"Pink Heart", BurstShape::Heart, pink, red, 80, 3.4f, 1.9f, 0.6f, 1.4f, 6, false});
    s.push_back({"Silver Star", BurstShape::Star, silver, gold, 90, 3.6f, 1.9f, 0.6f, 1.4f, 6, true});
    s.push_back({"Double Bloom", BurstShape::Double, cyan, pink, 120, 3.3f, 2.1f, 1.1f, 1.2f, 8, false});
    s.push_back({"Gold Ring", BurstShape::Ring, gold, red, 70, 3.0f, 1.8f, 0.9f, 1.3f, 7, true});
    return s;
}

const Sounds& sounds() {
    static const Sounds s = [] {
        Sounds m;
        // Here sounds:: means the namespace, although this function has the same name: before ::
        // only namespaces, types and templates that are types are considered.
        m.boom = sounds::fireworkBurst(1);
        m.light = synth::swoosh(0.3, 5);
        return m;
    }();
    return s;
}

}  // namespace Game_13::art
