/*
 * Paints the pictures into images, wraps each one as a named sprite, and gathers sprites and clips
 * in two function-local statics. The work therefore happens on the first call of looks() or
 * sounds(), and later calls hand back the same objects. Shapes are sized mostly as fractions of
 * the image, so a picture keeps its proportions at another resolution. The breath and swell
 * lengths come from BreathController's constants, which keeps sound and motion in step when the
 * rhythm changes.
 */
#include "toys/breathing/art.h"

#include <cmath>
#include <memory>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/audio/synth.h"
#include "toys/breathing/BreathController.h"
#include "toys/breathing/sounds.h"

namespace Game_37::art {

namespace {

using engine::Color;
using engine::Gradient;
using engine::Image;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

engine::SpritePtr spriteOf(Image image, const char* name) {
    auto texture = std::make_shared<engine::Texture>(std::move(image));
    texture->name = name;
    auto sprite = engine::Sprite::whole(texture, 100.0f);
    sprite->name = name;
    return sprite;
}

// Dusk teal fading into lavender, with a soft light behind where the bloom sits that is
// gone by the sides, where the camera's own fade carries on beside the column.
Image sky(int w, int h) {
    Image img(w, h);
    engine::verticalGradient(img, Color::hex(0x2E4B63), Color::hex(0x5B5787));
    const Vec2 centre{w * 0.5f, h * 0.47f};
    // Only the alpha falls, from 0.28 to 0, over a radius of half the width: in a 270 pixel wide
    // image the light ends 135 pixels out, right at the side edges, so it leaves no seam there.
    engine::fillShape(img, Shape::rect({0, 0, static_cast<float>(w), static_cast<float>(h)}),
                      Paint::radial(centre, w * 0.5f, Gradient({{0.0f, Color(0.75f, 0.95f, 0.95f, 0.28f)},
                                                                 {1.0f, Color(0.75f, 0.95f, 0.95f, 0.0f)}})));
    return img;
}

// Six translucent petals overlapping round the centre, each a soft radial wash, so where
// they cross the colour deepens like a lotus.
Image bloom(int size) {
    Image img(size, size);
    const float s = static_cast<float>(size);
    const Vec2 c{s * 0.5f, s * 0.5f};
    const float petal = s * 0.2f;
    // The three tints repeat, so petals facing each other, i and i + 3, share a colour.
    const Color tints[6] = {Color::hex(0x8FE3D6), Color::hex(0x9CC9F2), Color::hex(0xB9B2F0),
                            Color::hex(0x8FE3D6), Color::hex(0x9CC9F2), Color::hex(0xB9B2F0)};
    // A faint halo behind the petals: clear in the middle, strongest at 0.7 of its radius and
    // clear again at the rim, so no edge shows.
    engine::fillShape(img, Shape::circle(c, s * 0.46f),
                      Paint::radial(c, s * 0.46f, Gradient({{0.0f, Color(1, 1, 1, 0.0f)}, {0.7f, Color(0.7f, 1, 1, 0.10f)},
                                                            {1.0f, Color(0.7f, 1, 1, 0.0f)}})));
    for (int i = 0; i < 6; ++i) {
        // Petals sit 60 degrees apart, the first at -90. Each centre lies one petal radius from
        // the middle, so every circle passes through it and overlaps its neighbours. At size 640
        // the radius is 128 and the flower reaches 256 from the centre, inside the halo's 294.4.
        const float a = static_cast<float>(i) / 6.0f * 2.0f * engine::kPi - engine::kPi / 2;
        const Vec2 p = c + Vec2{std::cos(a), std::sin(a)} * petal;
        engine::fillShape(img, Shape::circle(p, petal),
                          Paint::radial(p, petal, Gradient({{0.0f, tints[i].withAlpha(0.25f)}, {0.85f, tints[i].withAlpha(0.5f)},
                                                            {1.0f, tints[i].withAlpha(0.6f)}})),
                          1.0f, 1.5f);
        engine::strokeShape(img, Shape::circle(p, petal), s * 0.004f, Color(1, 1, 1, 0.35f));
    }
    engine::fillShape(img, Shape::circle(c, s * 0.07f),
                      Paint::radial(c, s * 0.07f, Gradient({{0.0f, Color(1, 1, 1, 0.85f)}, {1.0f, Color(1, 1, 1, 0.0f)}})));
    return img;
}

Image ring(int size) {
    Image img(size, size);
    const float s = static_cast<float>(size);
    // At size 820 the radius is 403.9, so the 3 pixel line stays clear of the image edge at 410
    // and is not cut off.
    engine::strokeShape(img, Shape::circle({s * 0.5f, s * 0.5f}, s * 0.495f - 2.0f), 3.0f, Color(1, 1, 1, 0.22f));
    return img;
}

// A copy of a clip at a lower level: a touch's bell sits well under the breathing.
engine::ClipPtr quieter(const engine::ClipPtr& clip, float gain) {
    // The samples are copied before scaling because the clip is held by shared pointer; scaling in
    // place would change it for its other holders.
    std::vector<float> samples = clip->samples;
    for (float& v : samples) v *= gain;
    return engine::makeClip(clip->name + " (soft)", clip->channels, std::move(samples), clip->sampleRate);
}

Image ripple(int size) {
    Image img(size, size);
    const float s = static_cast<float>(size);
    engine::strokeShape(img, Shape::circle({s * 0.5f, s * 0.5f}, s * 0.45f), s * 0.03f, Color(0.85f, 1.0f, 0.98f, 0.9f));
    return img;
}

}  // namespace

const Looks& looks() {
    static const Looks l{spriteOf(sky(270, 480), "dusk"), spriteOf(bloom(640), "bloom"), spriteOf(ring(820), "ring"),
                         spriteOf(ripple(256), "ripple")};
    return l;
}

const Sounds& sounds() {
    // The initialisers follow the field order of Sounds. All five have the same type, so a swapped
    // pair would still compile and play at the wrong moment.
    static const Sounds s{
        sounds::breath(true, BreathController::kInSeconds),
        sounds::breath(false, BreathController::kOutSeconds),
        sounds::breathSwell(true, BreathController::kInSeconds),
        sounds::breathSwell(false, BreathController::kOutSeconds),
        quieter(engine::synth::bell(784.0, 3), 0.3f),
    };
    return s;
}

}  // namespace Game_37::art
