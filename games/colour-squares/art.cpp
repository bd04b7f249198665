/*
 * Draws the tile, the ring and the menu picture in code and picks the synthesised sounds. Each
 * sprite is painted on the first call and kept in a function's static, so later calls return the
 * same one.
 */
#include "games/colour-squares/art.h"

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/audio/synth.h"
#include "kit/kit.h"

namespace Game_8::art {

namespace {

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::Shape;

constexpr int kTile = 128;
constexpr float kRadius = 30;

}  // namespace

// With the first round's 37 units only 0x1B1F33 must turn lighter, its lowest channel being 27;
// from round 6, at about 25 units, it can turn darker like the others.
std::vector<Color> palette() {
    return {Color::hex(0xE85D75), Color::hex(0xF29E4C), Color::hex(0xF1C453), Color::hex(0x6CC08E),
            Color::hex(0x3FA8A2), Color::hex(0x4A8FD6), Color::hex(0x7A6FD6), Color::hex(0xC45C8E),
            Color::hex(0x2E3A59), Color::hex(0x1B1F33), Color::hex(0x5B3A29), Color::hex(0xF5F0E6)};
}

engine::SpritePtr squareSprite() {
    static engine::SpritePtr sprite = [] {
        Image img(kTile, kTile, Color::clear());
        engine::fillShape(img, Shape::roundedRect(Rect(2, 2, kTile - 4, kTile - 4), kRadius), Color::white());
        // The 40-pixel slice borders cover the 2-pixel inset plus the radius of 30, so the corners
        // keep their shape when the tile is stretched.
        return kit::spriteFromImage(std::move(img), "Colour Square", 100.0f, {40, 40, 40, 40});
    }();
    return sprite;
}

engine::SpritePtr ringSprite() {
    static engine::SpritePtr sprite = [] {
        Image img(kTile, kTile, Color::clear());
        engine::strokeShape(img, Shape::roundedRect(Rect(6, 6, kTile - 12, kTile - 12), kRadius + 6), 10, Color::white(),
                            engine::StrokeAlign::Inside);
        // Here the corners end at 6 + 36 = 42, hence the wider borders of 44.
        return kit::spriteFromImage(std::move(img), "Odd Square Ring", 100.0f, {44, 44, 44, 44});
    }();
    return sprite;
}

engine::SpritePtr menuPicture() {
    static engine::SpritePtr sprite = [] {
        Image img(512, 512, Color::clear());
        const Color base = Color::hex(0x4A8FD6);
        const Shape tray = Shape::roundedRect(Rect(36, 36, 440, 440), 56);
        engine::dropShadow(img, tray, engine::ShadowStyle{{0, 10}, 14, 0, engine::palette::shadow, false});
        engine::fillShape(img, tray, engine::palette::surface);
        for (int i = 0; i < 9; ++i) {
            // Cells of 116 every 132 leave gaps of 16; the last ends at 446, 30 inside the tray's
            // edge at 476, matching the 30 at the start.
            const Rect r(66.0f + 132.0f * static_cast<float>(i % 3), 66.0f + 132.0f * static_cast<float>(i / 3), 116, 116);
            engine::fillShape(img, Shape::roundedRect(r, 24), i == 5 ? (base * 0.82f).withAlpha(1) : base);
        }
        return kit::spriteFromImage(std::move(img), "Colour Squares Menu");
    }();
    return sprite;
}

engine::ClipPtr hitSound(int round) {
    // The second modulo keeps the variant within 0 to 9 for negative rounds too: 23 gives 3 and -3
    // gives 7.
    return engine::synth::arcadeSound(engine::synth::ArcadeSound::Blip, static_cast<uint32_t>((round % 10 + 10) % 10));
}
engine::ClipPtr failSound() { return engine::synth::arcadeSound(engine::synth::ArcadeSound::GameOver); }
engine::ClipPtr pressSound() { return engine::synth::arcadeSound(engine::synth::ArcadeSound::Coin); }

}  // namespace Game_8::art
