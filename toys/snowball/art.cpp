/*
 * Makes the globe's look in code: small painters fill images, which become textures, and revolved
 * profiles, spheres and cylinders become meshes. All of it is gathered in one struct on first use
 * and handed out by reference from then on. The two sound clips are kept the same way, each in a
 * static of its own. The meshes are sized to fit one another, so a change to the base, ground or
 * glass has to be carried into the scene's positions too.
 */
#include "toys/snowball/art.h"

#include <cmath>
#include <memory>

#include "engine/art/noise.h"
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/primitives.h"
#include "toys/snowball/sounds.h"

namespace Game_47::art {

namespace {

using engine::Color;
using engine::Gradient;
using engine::Image;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

engine::MaterialPtr shiny(Color c, float shininess, float specular) {
    auto m = engine::Material::lit(c);
    m->shininess = shininess;
    m->specular = Color(specular, specular, specular, 1);
    return m;
}

// Takes the image by value and moves it on, so a freshly painted one reaches the texture without a
// copy of its pixels.
engine::TexturePtr textureOf(Image img, const char* name) {
    auto t = std::make_shared<engine::Texture>(std::move(img));
    t->name = name;
    return t;
}

// A soft round flake: white in the middle, fading out.
Image flake(int size) {
    Image img(size, size);
    const float s = static_cast<float>(size);
    // At 32 pixels the radius is 15.36, which leaves a thin clear margin, and the gradient reaches
    // zero alpha there, so the square quad's edge does not show.
    engine::fillShape(img, Shape::circle({s * 0.5f, s * 0.5f}, s * 0.48f),
                      Paint::radial({s * 0.5f, s * 0.5f}, s * 0.48f,
                                    Gradient({{0.0f, Color(1, 1, 1, 1)}, {0.45f, Color(1, 1, 1, 0.9f)}, {1.0f, Color(1, 1, 1, 0)}})));
    return img;
}

// A winter window at dusk: deep blue into violet, with warm out-of-focus lights.
Image backdrop(int w, int h) {
    Image img(w, h);
    engine::verticalGradient(img, Color::hex(0x1D2A4D), Color::hex(0x4A3F6B));
    // The hash is fed only the light's number and constants, so the same window is painted each
    // time. Colours go round in threes: two warm ones, then a pale blue.
    for (int i = 0; i < 26; ++i) {
        const float x = engine::hashUnit(i, 1, 7) * static_cast<float>(w);
        const float y = (0.15f + 0.6f * engine::hashUnit(i, 2, 7)) * static_cast<float>(h);
        const float r = (0.02f + 0.05f * engine::hashUnit(i, 3, 7)) * static_cast<float>(w);
        const Color c = i % 3 == 0 ? Color::hex(0xFFD59A) : i % 3 == 1 ? Color::hex(0xF7B98A) : Color::hex(0xBFD4FF);
        engine::fillShape(img, Shape::circle({x, y}, r), c.withAlpha(0.16f + 0.12f * engine::hashUnit(i, 4, 7)), 1.0f, r * 0.3f);
    }
    return img;
}

// A soft highlight high on the left of the glass and a fainter one on the right, as a
// window's light lies on a clear ball; clear everywhere else (drawn additively).
Image glint(int n) {
    Image img(n, n);
    // Every measure is a share of the side, so the picture keeps its proportions at any size. The
    // wide faint ellipse goes down first and the small bright one over it, with the same centre
    // and tilt.
    const float s = static_cast<float>(n);
    const Vec2 high{s * 0.31f, s * 0.27f}, low{s * 0.83f, s * 0.6f};
    engine::fillShape(img, Shape::ellipse(high, {s * 0.13f, s * 0.07f}).rotated(-40.0f, high), Color(1, 1, 1, 0.4f), 1.0f,
                      s * 0.05f);
    engine::fillShape(img, Shape::ellipse(high, {s * 0.05f, s * 0.025f}).rotated(-40.0f, high), Color(1, 1, 1, 0.6f), 1.0f,
                      s * 0.015f);
    engine::fillShape(img, Shape::ellipse(low, {s * 0.09f, s * 0.03f}).rotated(60.0f, low), Color(1, 1, 1, 0.2f), 1.0f,
                      s * 0.04f);
    return img;
}

Image tableTop(int w, int h) {
    Image img(w, h);
    engine::verticalGradient(img, Color::hex(0x8A5A3A), Color::hex(0x6B4129));
    // Thin translucent streaks across the full width make the grain; where they overlap, the wood
    // darkens further.
    for (int i = 0; i < 40; ++i) {
        const float y = engine::hashUnit(i, 5, 3) * static_cast<float>(h);
        engine::fillShape(img, Shape::rect({0, y, static_cast<float>(w), 1.5f}), Color(0.3f, 0.17f, 0.1f, 0.18f));
    }
    return img;
}

}  // namespace

// The static is filled by the first call, which bears the whole cost of building. The struct is
// const, but its meshes and materials are shared through pointers, so changing one alters it for
// every object that uses it.
const Globe& globe() {
    static const Globe g = [] {
        Globe s;
        engine::meshes::RevolveOptions round;
        round.segments = 48;
        // The wooden base: a flared plinth with a lip the glass sits in.
        s.base = engine::meshes::revolve({{0.0f, 0.0f}, {1.55f, 0.0f}, {1.62f, 0.08f}, {1.5f, 0.55f}, {1.3f, 0.75f},
                                          {1.22f, 0.82f}, {1.1f, 0.86f}, {0.0f, 0.86f}},
                                         round);
        // The snowy ground inside: a low mound.
        s.ground = engine::meshes::revolve({{0.0f, 1.28f}, {0.6f, 1.24f}, {1.05f, 1.08f}, {1.2f, 0.9f}, {0.0f, 0.9f}}, round);
        // The scene's kGlassRadius repeats this 1.5 and has to change with it, or the snow's limit
        // no longer fits the glass.
        s.glass = engine::meshes::sphere(1.5f, 48, 24);
        s.trunk = engine::meshes::cylinder(0.05f, 0.2f, 12);
        // Each point is a radius and a height. Two radii at one height, such as 0.18 and 0.1 at
        // 0.62, form the flat underside of a tier; three such steps give three tiers.
        s.fir = engine::meshes::revolve({{0.0f, 0.95f}, {0.18f, 0.62f}, {0.1f, 0.62f}, {0.27f, 0.3f}, {0.16f, 0.3f},
                                         {0.36f, 0.0f}, {0.0f, 0.0f}},
                                        round);
        s.snowman = engine::meshes::sphere(0.21f, 24, 12);
        s.head = engine::meshes::sphere(0.14f, 24, 12);
        s.nose = engine::meshes::revolve({{0.0f, 0.12f}, {0.025f, 0.0f}, {0.0f, 0.0f}}, {});

        s.wood = shiny(Color::hex(0x9A5B34), 40.0f, 0.35f);
        s.gold = shiny(Color::hex(0xE0B45C), 80.0f, 0.8f);
        s.snow = shiny(Color::hex(0xF6F8FF), 10.0f, 0.1f);
        s.glassLook = engine::Material::transparentLit(Color(0.85f, 0.93f, 1.0f, 0.16f));
        s.glassLook->shininess = 120.0f;
        s.glassLook->specular = Color(1, 1, 1, 1);
        s.glassLook->rim = 2.0f;
        s.bark = shiny(Color::hex(0x6B4A2E), 8.0f, 0.05f);
        s.needles = shiny(Color::hex(0x2F7A55), 16.0f, 0.15f);
        s.coal = shiny(Color::hex(0x2B2D3A), 30.0f, 0.3f);
        s.scarf = shiny(engine::palette::coral, 12.0f, 0.1f);
        s.carrot = shiny(Color::hex(0xF08A3C), 20.0f, 0.2f);
        s.flake = engine::Material::unlit(Color(1, 1, 1, 0.95f), textureOf(flake(32), "flake"));
        s.flake->blend = engine::BlendMode::Transparent;
        // Without culling a flake shows whichever way its triangles wind.
        s.flake->cull = engine::CullMode::Off;
        s.backdrop = engine::Material::unlit(Color::white(), textureOf(backdrop(270, 480), "winter window"));
        s.glint = engine::Material::unlit(Color::white(), textureOf(glint(256), "glint"));
        s.glint->blend = engine::BlendMode::Additive;
        s.glint->cull = engine::CullMode::Off;
        // White leaves the texture's own colours as painted.
        s.table = engine::Material::lit(Color::white());
        s.table->texture = textureOf(tableTop(128, 128), "table");
        s.table->specular = Color(0.15f, 0.15f, 0.15f, 1);
        return s;
    }();
    return g;
}

// The static limits the synthesis to the first call; later calls share that clip.
engine::ClipPtr musicBox() {
    static const engine::ClipPtr clip = sounds::musicBoxLoop();
    return clip;
}

engine::ClipPtr shimmer() {
    static const engine::ClipPtr clip = sounds::snowShimmer();
    return clip;
}

}  // namespace Game_47::art
