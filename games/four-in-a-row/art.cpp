/*
 * Builds the meshes, materials and sounds on first request and hands out the same objects
 * afterwards. The board is a flat square repeated per cell, with its hole cut by transparency in a
 * painted texture, not in the mesh. Sizes are fractions of one cell, so the pieces and the hole
 * have to be changed together.
 */
#include "games/four-in-a-row/art.h"

#include <memory>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/audio/synth.h"
#include "engine/render/primitives.h"

namespace Game_7::art {

namespace {

using engine::Color;
using engine::Shape;
namespace palette = engine::palette;

// The board's yellow face around one round hole, the hole's edge in shade as it turns in.
engine::TexturePtr cellTexture(int size) {
    // The image starts transparent and the hole is never filled, which lets the pieces show
    // through.
    engine::Image image(size, size, Color::clear());
    const float s = static_cast<float>(size);
    const engine::Vec2 c{s * 0.5f, s * 0.5f};
    // At size 128 the centre is (64, 64) and the hole's radius 51.2.
    const Shape hole = Shape::circle(c, s * 0.40f);
    const Shape face = Shape::rect(engine::Rect(0, 0, s, s)).subtract(hole);
    engine::fillShape(image, face, engine::Paint::radial(c, s * 0.75f,
                                                        engine::Gradient({{0.0f, Color::hex(0xF7C64A)},
                                                                          {1.0f, Color::hex(0xE9A92C)}})));
    engine::strokeShape(image, hole, s * 0.05f, Color::hex(0xB9801C), engine::StrokeAlign::Outside);
    // A faint white ring just beyond the shaded edge, shifted by about 1.5 pixels at size 128.
    engine::strokeShape(image, Shape::circle(c + engine::Vec2{0, s * 0.012f}, s * 0.445f), s * 0.018f,
                        Color(1, 1, 1, 0.35f), engine::StrokeAlign::Outside);
    auto texture = std::make_shared<engine::Texture>(std::move(image));
    texture->name = "BoardCell";
    return texture;
}

engine::MaterialPtr pieceMaterial(Color color, const char* name) {
    auto m = engine::Material::lit(color);
    m->specular = {0.45f, 0.45f, 0.45f, 1};
    m->shininess = 48.0f;
    m->name = name;
    return m;
}

}  // namespace

const Looks& looks() {
    // The static is initialised once, on the first call. The pointers are shared, so changing a
    // material here changes it for everything that uses it.
    static const Looks l = [] {
        Looks x;
        x.cell = engine::meshes::quad(1.0f, 1.0f);
        x.cellFace = engine::Material::unlit(Color::white(), cellTexture(128));
        // Without blending, the texture's clear hole would be drawn as solid.
        x.cellFace->blend = engine::BlendMode::Transparent;
        x.cellFace->name = "BoardCell";
        // A radius of 0.41 is slightly more than the hole's 0.40, so a landed disc fills the hole
        // without a gap.
        x.disc = engine::meshes::cylinder(0.41f, 0.2f, 40);
        x.rim = engine::meshes::torus(0.3f, 0.05f, 40, 12);
        x.blue = pieceMaterial(Color::hex(0x3C7FE0), "BluePiece");
        x.red = pieceMaterial(Color::hex(0xE2473F), "RedPiece");
        // A unit box, so an object's scale is directly its size.
        x.plate = engine::meshes::roundedBox({1, 1, 1}, 0.2f, 4);
        x.card = engine::Material::lit(palette::surface);
        x.card->specular = {0.1f, 0.1f, 0.1f, 1};
        x.again = engine::Material::lit(palette::teal);
        x.home = engine::Material::lit(palette::ink);
        return x;
    }();
    return l;
}

const engine::ClipPtr& landSound() {
    static const engine::ClipPtr clip = engine::synth::arcadeSound(engine::synth::ArcadeSound::Flipper);
    return clip;
}

const engine::ClipPtr& wonSound() {
    static const engine::ClipPtr clip = engine::synth::arcadeSound(engine::synth::ArcadeSound::Medal);
    return clip;
}

const engine::ClipPtr& lostSound() {
    static const engine::ClipPtr clip = engine::synth::arcadeSound(engine::synth::ArcadeSound::GameOver);
    return clip;
}

}  // namespace Game_7::art
