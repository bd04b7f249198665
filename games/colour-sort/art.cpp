/*
 * Paints the swatch, tray and bar pictures pixel by pixel and wraps them for the UI. The small
 * painters each return a plain image, and looks() turns these into stretchable sprites on its
 * first call, then returns the same set on later calls. The bar mask alone stays a bare texture.
 */
#include "games/colour-sort/art.h"

#include <memory>
#include <string>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/art/sprite_art.h"
#include "engine/audio/synth.h"
#include "kit/kit.h"

namespace Game_40::art {

namespace {

using engine::Color;
using engine::Gradient;
using engine::Image;
using engine::Paint;
using engine::Rect;
using engine::Shape;
namespace palette = engine::palette;

constexpr int kTile = 96;
constexpr float kRadius = 26;

// The border is the part of each side that is not stretched, so it must be wider than the rounded
// corner. A chip uses 26 + 2 = 28, which leaves 96 - 56 = 40 pixels in the middle to stretch.
engine::SpritePtr sliced(Image image, const std::string& name, float border) {
    return kit::spriteFromImage(std::move(image), name, 100.0f, {border, border, border, border});
}

Image chip() {
    Image img(kTile, kTile);
    engine::fillShape(img, Shape::roundedRect(Rect(0, 0, kTile, kTile), kRadius), Color::white());
    return img;
}

Image chipShadow() {
    Image img(kTile, kTile);
    // Inset by 14 on each side, so the soft edge has room to fade before the image ends.
    engine::fillShape(img, Shape::roundedRect(Rect(14, 14, kTile - 28, kTile - 28), kRadius - 8), palette::shadow.withAlpha(0.35f),
                      1.0f, 12.0f);
    return img;
}

// A soft sheen down the left edge and a faint rim of light: the tile reads as lacquered.
Image chipGloss() {
    Image img(kTile, kTile);
    const Shape tile = Shape::roundedRect(Rect(0, 0, kTile, kTile), kRadius);
    // White with falling opacity, so the swatch colour below shows through. The sheen is gone 57.6
    // pixels in, at 0.6 of the width.
    engine::fillShape(img, tile, Paint::linear({0, 0}, {kTile * 0.6f, 0}, Gradient({{0.0f, Color(1, 1, 1, 0.35f)}, {0.45f, Color(1, 1, 1, 0.08f)}, {1.0f, Color(1, 1, 1, 0)}})));
    engine::strokeShape(img, tile, 2.0f, Color(1, 1, 1, 0.45f), engine::StrokeAlign::Inside);
    return img;
}

Image panel() {
    // The margin leaves space for the shadow around the tray. Margin and corner take 24 + 36 = 60
    // pixels, within the border of 70 used for slicing.
    const int size = 160, margin = 24;
    Image img(size, size);
    const Shape tray = Shape::roundedRect(Rect(margin, margin, size - 2 * margin, size - 2 * margin), 36);
    engine::dropShadow(img, tray, engine::ShadowStyle{{0, 6}, 9, 0, palette::shadow.withAlpha(0.22f), false});
    engine::fillShape(img, tray, Paint::vertical(margin, size - margin, Gradient({{0.0f, palette::surface}, {1.0f, Color::hex(0xF7F0E6)}})));
    engine::strokeShape(img, tray, 2.0f, palette::outline.withAlpha(0.18f), engine::StrokeAlign::Inside);
    return img;
}

Image barMask() {
    Image img(450, 55);
    // The radius is half the height, which makes the ends full half circles. The image is half the
    // bar's 900 x 110 units in each direction.
    engine::fillShape(img, Shape::roundedRect(Rect(0, 0, 450, 55), 27.5f), Color::white());
    return img;
}

Image barGloss() {
    Image img(kTile, kTile);
    // A rounder corner than the chip's, hence the wider border of 44, which leaves 8 pixels to
    // stretch.
    const Shape bar = Shape::roundedRect(Rect(0, 0, kTile, kTile), 40);
    engine::fillShape(img, bar, Paint::vertical(0, kTile, Gradient({{0.0f, Color(1, 1, 1, 0.45f)}, {0.5f, Color(1, 1, 1, 0.06f)}, {1.0f, Color(1, 1, 1, 0)}})));
    engine::strokeShape(img, bar, 2.0f, Color(1, 1, 1, 0.5f), engine::StrokeAlign::Inside);
    return img;
}

}  // namespace

const Looks& looks() {
    // A static local is set up once, even if several threads make the first call together, so the
    // painting is not repeated and the returned reference stays valid.
    static const Looks cached = [] {
        Looks l;
        l.chip = sliced(chip(), "swatch", kRadius + 2);
        l.chipShadow = sliced(chipShadow(), "swatch shadow", 40);
        l.chipGloss = sliced(chipGloss(), "swatch gloss", kRadius + 2);
        l.panel = sliced(panel(), "tray", 70);
        // The same painting as the swatch shadow, wrapped as a second sprite under its own name.
        l.barShadow = sliced(chipShadow(), "bar shadow", 40);
        l.barGloss = sliced(barGloss(), "bar gloss", 44);
        auto mask = std::make_shared<engine::Texture>(barMask());
        mask->name = "bar mask";
        l.barMask = mask;
        return l;
    }();
    return cached;
}

engine::ClipPtr liftSound() { return engine::synth::puzzleSound(engine::synth::PuzzleSound::SwatchLift); }
engine::ClipPtr dropSound() { return engine::synth::puzzleSound(engine::synth::PuzzleSound::SwatchDrop); }
engine::ClipPtr solvedSound() { return engine::synth::puzzleSound(engine::synth::PuzzleSound::RowSolved); }

}  // namespace Game_40::art
