/*
 * Paints the piano's header, buttons and slider thumb in code and synthesises its three instrument
 * clips. Each painter fills an Image from back to front, so the order of the fills decides what
 * covers what. The button painters start from one shared face and lay an icon over it, taking a
 * flag for the lit or dim version. textures() and instruments() run this work once, on first use,
 * and then return references to the same static objects.
 */
#include "toys/piano/art.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/art/noise.h"
#include "engine/art/paint.h"
#include "engine/art/patterns.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/art/sprite_art.h"
#include "engine/art/text_render.h"
#include "engine/audio/synth.h"
#include "kit/kit.h"

namespace Game_17::art {

namespace {

using engine::Color;
using engine::Gradient;
using engine::Image;
using engine::Paint;
using engine::Rect;
using engine::Shape;
using engine::Vec2;
namespace palette = engine::palette;

const Color kLacquer = Color::hex(0x17141C);
const Color kFelt = Color::hex(0x8E2236);

// Black lacquer with a soft reflection, the maker's strip of red felt along the bottom.
Image header() {
    constexpr int w = 1024, h = 200;
    Image img(w, h);
    verticalGradient(img, Color::hex(0x2C2734), kLacquer);
    Paint sheen([](Vec2 p) {
        float x = p.x / static_cast<float>(w), y = p.y / static_cast<float>(h);
        // The glow is a bell curve centred 35% across, with alpha 0.10 at the top edge falling in
        // a straight line to zero at the bottom. A third of the width from the centre it is down
        // to about 37%; halfway down at the centre it is 0.05.
        float band = std::exp(-std::pow((x - 0.35f) * 3.0f, 2.0f)) * (1.0f - y) * 0.10f;
        return Color(1, 1, 1, band);
    });
    fillShape(img, Shape::rect(Rect(0, 0, static_cast<float>(w), static_cast<float>(h))), sheen);
    fillShape(img, Shape::rect(Rect(0, 0, static_cast<float>(w), 2.0f)), Color(1, 1, 1, 0.12f));
    Rect felt(0, static_cast<float>(h) - 14.0f, static_cast<float>(w), 14.0f);
    fillShape(img, Shape::rect(felt), engine::speckle(kFelt, engine::palette::darken(kFelt, 0.25f), 3.0f, 0.6f, 0.9f, 7));
    // Painted after the felt, which starts at y 186, so this dark line lies on the felt's top edge
    // as a crease under the lacquer.
    fillShape(img, Shape::rect(Rect(0, felt.y, static_cast<float>(w), 2.0f)), Color(0, 0, 0, 0.35f));
    return img;
}

// A square button: lit in the accent colour when on, a dim well when off.
Image buttonFace(bool on) {
    const int size = 128;
    Image img(size, size);
    // The body leaves 6 pixels above and 10 below, giving the shadow, shifted down by 4, more room
    // on the side where it falls.
    Rect body(8, 6, size - 16.0f, size - 16.0f);
    Shape face = Shape::roundedRect(body, 24.0f);
    engine::ShadowStyle drop;
    drop.offset = {0, 4};
    drop.blur = 4;
    drop.color = Color(0, 0, 0, 0.5f);
    // The shadow has to go down before the face, which then hides the part beneath it.
    dropShadow(img, face, drop);
    Color base = on ? palette::teal : Color::hex(0x3B3645);
    fillShape(img, face, Paint::vertical(body.y, body.yMax(),
                                         Gradient(palette::lighten(base, 0.18f), palette::darken(base, 0.15f))));
    engine::BevelStyle rim;
    rim.width = 5;
    rim.lit = Color(1, 1, 1, on ? 0.45f : 0.18f);
    rim.shade = Color(0, 0, 0, 0.3f);
    bevel(img, face, rim);
    engine::GlossStyle gloss;
    gloss.strength = on ? 0.35f : 0.12f;
    glossHighlight(img, face, gloss);
    return img;
}

// Icon shapes do not depend on the flag, only their colours do, so a button does not shift when it
// is switched.
Color iconColor(bool on) { return on ? Color::white() : Color::hex(0xA9A3B8); }

// A little keyboard: four white keys and three black ones.
void keyboardIcon(Image& img, bool on, Rect box) {
    Color c = iconColor(on);
    // The whole box is filled in the icon colour to stand for the white keys; the dividers and
    // black keys are then cut into it in dark paint.
    fillShape(img, Shape::roundedRect(box, 5.0f), c);
    float kw = box.width / 4.0f;
    for (int i = 1; i < 4; ++i)
        fillShape(img, Shape::rect(Rect(box.x + kw * static_cast<float>(i) - 1.0f, box.y, 2.0f, box.height)),
                  Color(0.1f, 0.1f, 0.15f, 0.8f));
    // Black keys sit centred on the dividers. In a box 72 wide at x 28 a white key is 18 wide, so
    // the first black key is centred on 46 and runs from 40.24 to 51.76.
    for (int i : {1, 2, 3}) {
        if (i == 3) continue;
        fillShape(img,
                  Shape::roundedRect(Rect(box.x + kw * static_cast<float>(i) - kw * 0.32f, box.y, kw * 0.64f,
                                          box.height * 0.58f),
                                     2.0f),
                  Color(0.1f, 0.1f, 0.15f, 1.0f));
    }
    fillShape(img, Shape::roundedRect(Rect(box.x + kw * 3.0f - kw * 0.32f, box.y, kw * 0.64f, box.height * 0.58f), 2.0f),
              Color(0.1f, 0.1f, 0.15f, 1.0f));
}

Image pianoButton(bool on) {
    Image img = buttonFace(on);
    keyboardIcon(img, on, Rect(28, 40, 72, 44));
    return img;
}

// The electric piano: the keyboard under two tines ringing.
Image electricButton(bool on) {
    Image img = buttonFace(on);
    // The keyboard is lower and flatter here than on the piano button, to leave space above it for
    // the arcs.
    keyboardIcon(img, on, Rect(28, 56, 72, 36));
    Color c = iconColor(on);
    for (int i = 0; i < 3; ++i) {
        float r = 10.0f + 8.0f * static_cast<float>(i);
        // Cutting the rings at y 42, above their centre at y 50, leaves only their top caps. Radii
        // are 10, 18 and 26, and the alpha falls from 0.9 through 0.65 to 0.4 as they widen.
        Shape arc = Shape::ring({64, 50}, r, 3.5f).intersect(Shape::rect(Rect(30, 20, 68, 22)));
        fillShape(img, arc, c.withAlpha(0.9f - 0.25f * static_cast<float>(i)));
    }
    return img;
}

// A harp: pillar, curved neck and strings.
Image harpButton(bool on) {
    Image img = buttonFace(on);
    Color c = iconColor(on);
    Vec2 base{40, 98}, top{40, 30}, neckEnd{92, 52}, foot{88, 98};
    fillShape(img, Shape::capsule(base, top, 4.5f), c);
    fillShape(img, Shape::capsule(top, {64, 34}, 4.0f).unite(Shape::capsule({64, 34}, neckEnd, 4.0f)), c);
    fillShape(img, Shape::capsule(neckEnd, foot, 3.5f).unite(Shape::capsule(base, foot, 3.5f)), c);
    for (int i = 1; i <= 5; ++i) {
        float x = 40.0f + 8.5f * static_cast<float>(i);
        // Strings follow the neck: level at 34 up to x 64, then dropping 18 over the next 28
        // pixels to the neck's end at (92, 52). The fourth string, at x 74, gets about 40.4 and
        // starts 3 pixels below that.
        float yTop = x < 64 ? 34.0f + (x - 40.0f) * 0.0f : 34.0f + (x - 64.0f) * (18.0f / 28.0f);
        fillShape(img, Shape::capsule({x, yTop + 3}, {x, 96}, 1.0f), c.withAlpha(0.8f));
    }
    return img;
}

// The sustain pedal: a brass pedal, and the "Ped." of sheet music.
Image sustainButton(bool on) {
    Image img = buttonFace(on);
    Color brass = on ? Color::hex(0xF7D27A) : Color::hex(0x8E8778);
    Shape pedal = Shape::capsule({44, 80}, {84, 74}, 9.0f);
    fillShape(img, pedal, Paint::vertical(64, 90, Gradient(palette::lighten(brass, 0.35f), palette::darken(brass, 0.2f))));
    fillShape(img, Shape::roundedRect(Rect(80, 66, 10, 28), 3.0f), palette::darken(brass, 0.3f));
    const engine::Font* font = engine::systemFont(engine::FontWeight::Bold);
    // With no system font the button is still made, showing the pedal without its word.
    if (font) {
        engine::TextStyle style;
        style.size = 30;
        style.align = engine::TextAlign::Center;
        style.valign = engine::TextVAlign::Middle;
        renderText(img, *font, "Ped.", style, Rect(10, 18, 108, 40), iconColor(on));
    }
    return img;
}

// A round knob with a groove, the slider's thumb.
Image sliderThumb() {
    const int size = 64;
    Image img(size, size);
    Shape knob = Shape::circle({32, 32}, 24);
    engine::ShadowStyle drop;
    drop.offset = {0, 3};
    drop.blur = 3;
    drop.color = Color(0, 0, 0, 0.5f);
    dropShadow(img, knob, drop);
    // The gradient is centred up and to the left of the knob's own centre, which makes the light
    // seem to come from that side.
    fillShape(img, knob, Paint::radial({26, 24}, 30, Gradient(Color::hex(0xFFFFFF), Color::hex(0xB9B4C4))));
    strokeShape(img, knob, 1.5f, Color(0, 0, 0, 0.25f), engine::StrokeAlign::Inside);
    fillShape(img, Shape::capsule({32, 20}, {32, 44}, 2.0f), palette::teal);
    return img;
}

}  // namespace

const Textures& textures() {
    static const Textures t = [] {
        Textures x;
        // The names ending in _1 go to the lit pictures and those in _2 to the dim ones, matching
        // how PianoTouchScript picks between its fields of the same names.
        x.header = kit::textureFromImage(header(), "Header");
        x.sustainOn = kit::textureFromImage(sustainButton(true), "SustainButton_1");
        x.sustainOff = kit::textureFromImage(sustainButton(false), "SustainButton_2");
        x.pianoOn = kit::textureFromImage(pianoButton(true), "Inst1Button_1");
        x.pianoOff = kit::textureFromImage(pianoButton(false), "Inst1Button_2");
        x.electricOn = kit::textureFromImage(electricButton(true), "Inst2Button_1");
        x.electricOff = kit::textureFromImage(electricButton(false), "Inst2Button_2");
        x.harpOn = kit::textureFromImage(harpButton(true), "Inst3Button_1");
        x.harpOff = kit::textureFromImage(harpButton(false), "Inst3Button_2");
        x.sliderThumb = kit::textureFromImage(sliderThumb(), "SliderThumb");
        return x;
    }();
    return t;
}

const Instruments& instruments() {
    // The numbers pair with the default offsets in PianoTouchScript: 67 - 22, 57 - 12 and 66 - 21
    // all give 45. Changing one without its offset would put that instrument out of step with the
    // other two on the same key.
    static const Instruments i{engine::synth::piano(67), engine::synth::electricPiano(57),
                               engine::synth::pluckedString(66)};
    return i;
}

}  // namespace Game_17::art
