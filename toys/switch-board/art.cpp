/*
 * Paints the board's textures in code, wraps them in materials and gathers these with the
 * synthesised clicks in one Art record. The first call to art() does the work inside a static
 * initialiser; later calls return the same record. That initialiser calls glowMaterial and
 * filamentMaterial, so neither may call art() in turn: re-entering a static that is still being
 * initialised is undefined behaviour. Both keep their own cache by colour, which other code can
 * reach without going through the record.
 */
#include "toys/switch-board/art.h"

#include <cmath>
#include <map>

#include "engine/art/gradient.h"
#include "engine/art/noise.h"
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/patterns.h"
#include "engine/art/shape.h"
#include "engine/audio/synth.h"
#include "kit/kit.h"

using namespace engine;

namespace switch_board {
namespace {

// A plaster wall: warm cream with a faint mottle.
TexturePtr wallTexture() {
    Image img(256, 256);
    ValueNoise noise(7);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // 256 pixels at 32 to a cell give 8 noise cells, and the period is also 8, so opposite
            // edges match and the repeated texture shows no seam. A new image size or cell size
            // needs a new period.
            float n = noise.periodic(x / 32.0f, y / 32.0f, 8, 8);
            Color c = Color::lerp(Color::hex(0xEFE4D3), Color::hex(0xFBF5EC), n);
            img.setColor(x, y, c);
        }
    return kit::textureFromImage(std::move(img), "wall", WrapMode::Repeat);
}

// A soft round light, white in the middle: tinted by the material colour.
TexturePtr glowTexture() {
    Image img(128, 128);
    // The fade reaches zero alpha at radius 64, half the image's width, so the square edge of the
    // quad that carries it does not show.
    fillImage(img, Paint::radial({64, 64}, 64,
                                 Gradient({{0.0f, Color(1, 1, 1, 0.9f)}, {0.25f, Color(1, 1, 1, 0.35f)},
                                           {1.0f, Color(1, 1, 1, 0)}})));
    return kit::textureFromImage(std::move(img), "glow");
}

// The flat switch's two faces: a cream plate with a pill slot and the knob up (on,
// with a lit dot) or down (off).
SpritePtr flatSprite(bool on) {
    Image img(220, 220);
    Shape plate = Shape::roundedRect({14, 10, 192, 192}, 30);
    dropShadow(img, plate, ShadowStyle{{0, 6}, 7, 0, palette::shadow, false});
    fillShape(img, plate, palette::surface);
    bevel(img, plate);
    Shape slot = Shape::roundedRect({80, 40, 60, 132}, 30);
    fillShape(img, slot, palette::surfaceSunken);
    innerShadow(img, slot, ShadowStyle{{0, 3}, 4, 0, palette::shadow, false});
    // The slot runs from y 40 to 172 and y grows downwards. With radius 26 the knob spans 48 to
    // 100 when on and 112 to 164 when off, which leaves 8 pixels at its end of the slot either
    // way.
    Shape knob = Shape::circle({110, on ? 74.0f : 138.0f}, 26);
    dropShadow(img, knob, ShadowStyle{{0, 3}, 3, 0, palette::shadow, false});
    fillShape(img, knob, on ? palette::teal : palette::inkMuted);
    glossHighlight(img, knob);
    fillShape(img, Shape::circle({110, 190}, 7), on ? palette::sun : palette::surfaceSunken);
    auto s = Sprite::whole(kit::textureFromImage(std::move(img), on ? "flatOn" : "flatOff"), 180.0f);
    return s;
}

MaterialPtr lit(Color c, float shininess, Color specular) {
    auto m = Material::lit(c);
    m->shininess = shininess;
    m->specular = specular;
    return m;
}

}  // namespace

MaterialPtr glowMaterial(Color color) {
    static std::map<uint32_t, MaterialPtr> cache;
    static TexturePtr tex = glowTexture();
    // Eight bits per channel: red 1, green 0.5 and blue 0 become 255, 127 and 0, so the key is
    // 0xFF7F00. Alpha is left out, so colours that differ only in alpha share whichever material
    // was made first.
    uint32_t key = static_cast<uint32_t>(color.r * 255) << 16 | static_cast<uint32_t>(color.g * 255) << 8 |
                   static_cast<uint32_t>(color.b * 255);
    // A miss inserts a null pointer, and the reference lets the branch below fill that same entry.
    auto& m = cache[key];
    if (!m) {
        m = Material::unlit(color.withAlpha(0.32f), tex);
        m->blend = BlendMode::Additive;
        m->cull = CullMode::Off;
    }
    return m;
}

MaterialPtr filamentMaterial(Color color) {
    static std::map<uint32_t, MaterialPtr> cache;
    uint32_t key = static_cast<uint32_t>(color.r * 255) << 16 | static_cast<uint32_t>(color.g * 255) << 8 |
                   static_cast<uint32_t>(color.b * 255);
    auto& m = cache[key];
    if (!m) {
        // Unlit: a lit filament adds the room's light to its glow and blows out to white.
        m = Material::unlit(color);
    }
    return m;
}

const Art& art() {
    static Art a = [] {
        Art r;
        r.wall = lit(Color::white(), 8, Color(0.05f, 0.05f, 0.05f));
        r.wall->texture = wallTexture();
        r.wall->textureScale = {7.5f, 3};  // a 40 by 24 wall: the plaster's grain as on a 16-wide one
        r.plate = lit(Color::hex(0xFBF7F0), 48, Color(0.35f, 0.35f, 0.35f));
        r.rocker = lit(Color::hex(0xF4EFE6), 64, Color(0.45f, 0.45f, 0.45f));
        r.rockerCap = lit(palette::coral, 64, Color(0.4f, 0.4f, 0.4f));
        r.lever = lit(palette::metal, 96, Color(0.9f, 0.9f, 0.9f));
        r.leverBase = lit(Color::hex(0x8E94A3), 64, Color(0.6f, 0.6f, 0.6f));
        r.button = lit(palette::teal, 64, Color(0.5f, 0.5f, 0.5f));
        r.bulbGlass = Material::transparentLit(Color(0.95f, 0.97f, 1.0f, 0.35f));
        r.bulbGlass->specular = Color(0.9f, 0.9f, 0.9f);
        r.bulbGlass->shininess = 96;
        r.filament = filamentMaterial(Color::hex(0xFFD27A));
        r.glow = glowMaterial(Color::hex(0xFFD27A));
        r.flatOn = flatSprite(true);
        r.flatOff = flatSprite(false);
        r.rockerClick = synth::click(synth::ClickStyle::SwitchRocker, 1);
        r.toggleClick = synth::click(synth::ClickStyle::Toggle, 2);
        r.buttonClick = synth::click(synth::ClickStyle::PushButton, 3);
        r.flatClick = synth::click(synth::ClickStyle::SwitchRocker, 7);
        return r;
    }();
    return a;
}

}  // namespace switch_board
