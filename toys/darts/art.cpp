/*
 * Paints the dartboard, shapes the dart and makes the toy's materials and sounds, all in code.
 * boardFace asks boardColor for the colour under each sample, then strokes the wires and writes
 * the numbers on top, and boardFaceMaterial wraps the result in a texture. boardColor repeats the
 * radii and sector arithmetic of Dartboard::read, so the picture and the score agree only while
 * the two are changed together. Apart from boardFace, which paints a new image on every call, the
 * public functions build their result in a function-local static on the first call, and all
 * callers share that one object.
 */
#include "toys/darts/art.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/art/font.h"
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/patterns.h"
#include "engine/art/shape.h"
#include "engine/art/text_render.h"
#include "engine/audio/synth.h"
#include "engine/render/mesh_builders.h"
#include "kit/kit.h"
#include "toys/darts/Dartboard.h"

namespace Game_24::art {

using engine::Color;

namespace {

// The icon in art_icon.cpp repeats the black, cream, red and green as literals, so a change of
// colour here has to be made there too.
const Color kBlack = Color::hex(0x262433);
const Color kCream = Color::hex(0xF3E5C8);
const Color kRed = Color::hex(0xD8484A);
const Color kGreen = Color::hex(0x2F9A63);
const Color kWire = Color::hex(0xC9CED8);

// The colour of the board at (x, y) metres from its centre, y up.
Color boardColor(float x, float y) {
    using B = Dartboard;
    const float r = std::sqrt(x * x + y * y);
    // Zero alpha leaves the corners of the square clear, and boardFace gives such samples no
    // weight in a pixel's colour.
    if (r > B::kRadius) return Color(0, 0, 0, 0);
    if (r <= B::kBull) return kRed;
    if (r <= B::kOuterBull) return kGreen;
    // This must come before the sector lookup: the ring that holds the numbers is plain black all
    // the way round and scores nothing.
    if (r > B::kDoubleOuter) return kBlack;
    float angle = std::atan2(x, y) * 57.29578f;
    if (angle < 0) angle += 360.0f;
    // Adding 9 degrees centres sector 0 on straight up. A point due right is at 90 degrees, and 99
    // / 18 = 5.5 gives index 5; at 355 degrees, 364 / 18 gives 20, which the remainder wraps back
    // to 0.
    const int index = static_cast<int>((angle + 9.0f) / 18.0f) % 20;
    const bool dark = index % 2 == 0;  // 20 is a dark sector
    if (r >= B::kDoubleInner || (r >= B::kTrebleInner && r <= B::kTrebleOuter)) return dark ? kRed : kGreen;
    return dark ? kBlack : kCream;
}

}  // namespace

engine::Image boardFace(int pixels) {
    engine::Image img(pixels, pixels);
    // The image spans the board's full diameter of 0.45 m, so at 1024 pixels one pixel covers
    // about 0.00044 m.
    const float metresPerPixel = 2.0f * Dartboard::kRadius / static_cast<float>(pixels);
    // Four samples a pixel smooth the ring and sector edges.
    for (int py = 0; py < pixels; ++py)
        for (int px = 0; px < pixels; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int s = 0; s < 4; ++s) {
                const float sx = static_cast<float>(px) + 0.25f + 0.5f * static_cast<float>(s % 2);
                const float sy = static_cast<float>(py) + 0.25f + 0.5f * static_cast<float>(s / 2);
                // Image rows run downwards while the board's y runs up, hence the swapped
                // subtraction for y.
                const Color c = boardColor((sx - pixels * 0.5f) * metresPerPixel, (pixels * 0.5f - sy) * metresPerPixel);
                // Colours are summed weighted by alpha and divided by the alpha sum afterwards, so
                // clear samples don't darken the rim. With two red samples and two clear ones, a
                // is 2: the pixel stays pure red at alpha 0.5.
                r += c.r * c.a;
                g += c.g * c.a;
                b += c.b * c.a;
                a += c.a;
            }
            if (a > 0) img.setColor(px, py, Color(r / a, g / a, b / a, a / 4.0f));
        }
    const float c = static_cast<float>(pixels) * 0.5f;
    // Pixels per metre, about 2276 for a 1024-pixel image. A ring wire of 0.0012 m is then some
    // 2.7 pixels wide, and the one-pixel minimum keeps wires visible in images too small for that.
    const float px = 1.0f / metresPerPixel;
    // The wires around the rings.
    for (float ring : {Dartboard::kOuterBull, Dartboard::kTrebleInner, Dartboard::kTrebleOuter, Dartboard::kDoubleInner,
                       Dartboard::kDoubleOuter})
        engine::strokeShape(img, engine::Shape::circle({c, c}, ring * px), std::max(1.0f, 0.0012f * px), kWire, engine::StrokeAlign::Center,
                            0.8f);
    const engine::Font* font = engine::systemFont(engine::FontWeight::Bold);
    for (int i = 0; i < 20; ++i) {
        const float angle = static_cast<float>(i) * 18.0f / 57.29578f;
        // Wires between the sectors, from the outer bull to the double.
        const engine::Vec2 d{std::sin(angle + 9.0f / 57.29578f), -std::cos(angle + 9.0f / 57.29578f)};
        engine::strokeShape(img, engine::Shape::capsule({c + d.x * Dartboard::kOuterBull * px, c + d.y * Dartboard::kOuterBull * px},
                                                        {c + d.x * Dartboard::kDoubleOuter * px, c + d.y * Dartboard::kDoubleOuter * px}, 0.1f),
                            std::max(1.0f, 0.001f * px), kWire, engine::StrokeAlign::Center, 0.7f);
        // Without a system font the board still gets all its wires and only lacks its numbers,
        // which is why the wire is stroked before this test.
        if (!font) continue;
        // Midway between the double's outer edge and the rim: 0.1975 m from the centre, or about
        // 449 pixels at 1024.
        const float nr = (Dartboard::kDoubleOuter + Dartboard::kRadius) * 0.5f * px;
        const engine::Vec2 at{c + std::sin(angle) * nr, c - std::cos(angle) * nr};
        const float size = 0.034f * px;
        engine::TextStyle style;
        style.size = size;
        style.align = engine::TextAlign::Center;
        style.valign = engine::TextVAlign::Middle;
        style.wrap = false;
        engine::renderText(img, *font, std::to_string(Dartboard::kSectors[i]), style,
                           {at.x - size * 1.5f, at.y - size * 0.75f, size * 3.0f, size * 1.5f}, Color::hex(0xF8F4EA));
    }
    return img;
}

engine::MaterialPtr boardFaceMaterial() {
    static const engine::MaterialPtr m = [] {
        auto tex = std::make_shared<engine::Texture>(boardFace(1024));
        tex->name = "Dartboard";
        // The transparent kind is needed because the face is a square quad whose corners must not
        // show around the round board.
        auto mat = engine::Material::transparentLit(Color::white());
        mat->texture = tex;
        mat->name = "DartboardFace";
        mat->specular = Color(0.05f, 0.05f, 0.05f, 1);
        return mat;
    }();
    return m;
}

engine::MaterialPtr boardBackMaterial() {
    static const engine::MaterialPtr m = [] {
        auto mat = engine::Material::lit(kBlack);
        mat->name = "DartboardRim";
        mat->specular = Color(0.1f, 0.1f, 0.1f, 1);
        return mat;
    }();
    return m;
}

engine::MeshPtr dartBody() {
    // Profile points are radius and height, running from the tip at 0.10 down to the tail at
    // -0.075.
    static const engine::MeshPtr m = [] {
        // Turned about y with the point up, then laid along +z.
        engine::MeshPtr mesh = engine::meshes::revolve({{0, 0.10f},
                                                        {0.0015f, 0.085f},
                                                        {0.0016f, 0.062f},
                                                        {0.0055f, 0.052f},
                                                        {0.0068f, 0.030f},
                                                        {0.0068f, 0.000f},
                                                        {0.0050f, -0.012f},
                                                        {0.0022f, -0.016f},
                                                        {0.0022f, -0.075f},
                                                        {0, -0.075f}},
                                                       {.segments = 20, .creaseAngle = 40, .closeEnds = true});
        // A quarter turn about x: the tip at (0, 0.10, 0) moves to (0, 0, 0.10), where the tip
        // collider in scene.cpp expects it. Being a pure rotation, it keeps the triangles'
        // winding. Normals and bounds still describe the old pose until they are recalculated
        // below.
        for (engine::Vec3& v : mesh->editVertices()) v = {v.x, -v.z, v.y};
        mesh->recalculateNormals();
        mesh->recalculateBounds();
        mesh->markChanged();
        mesh->name = "Dart";
        return mesh;
    }();
    return m;
}

engine::MaterialPtr dartMetal() {
    static const engine::MaterialPtr m = [] {
        auto mat = engine::Material::lit(engine::palette::metal);
        mat->name = "DartMetal";
        mat->specular = Color(0.8f, 0.8f, 0.8f, 1);
        mat->shininess = 60;
        return mat;
    }();
    return m;
}

// The inner edge is 0.003 from the axis, just outside the shaft's 0.0022 radius. The scene sets
// the plate's origin at z = -0.055 with its y along the dart, so it reaches from -0.033 back to
// -0.077, slightly past the tail.
engine::MeshPtr dartFlightMesh() {
    // The standard shape: narrow where it grips the shaft, widest at the back.
    static const engine::MeshPtr m = engine::meshes::extrude(
        {{0.003f, 0.022f}, {0.026f, -0.004f}, {0.026f, -0.022f}, {-0.026f, -0.022f}, {-0.026f, -0.004f}, {-0.003f, 0.022f}},
        0.0012f);
    return m;
}

engine::MaterialPtr dartFlight() {
    static const engine::MaterialPtr m = [] {
        auto mat = engine::Material::lit(engine::palette::coral);
        mat->name = "DartFlight";
        // With culling off, the thin plate's faces are drawn from whichever side they are seen.
        mat->cull = engine::CullMode::Off;
        return mat;
    }();
    return m;
}

engine::MaterialPtr wallMaterial() {
    static const engine::MaterialPtr m = [] {
        // Painted a shade lighter than the room's far dark, so the wall reads as a wall.
        engine::Image img(128, 128);
        engine::fillImage(img, engine::cloudy(Color::hex(0x7C9CB4), Color::hex(0x6F8EA6), 50.0f));
        // The 4 by 2 has the same proportions as the 8 by 4 metre wall quad, which keeps the
        // pattern from stretching.
        return kit::tiledMaterial(std::move(img), "DartsWall", {4, 2}, "Wall");
    }();
    return m;
}

engine::MaterialPtr surroundMaterial() {
    static const engine::MaterialPtr m = [] {
        engine::Image img(128, 128);
        engine::fillImage(img, engine::speckle(Color::hex(0xB88A5E), Color::hex(0x8A5E3A), 6.0f, 0.7f, 1.2f));
        return kit::tiledMaterial(std::move(img), "DartsCork", {3, 3}, "Cork");
    }();
    return m;
}

engine::MaterialPtr floorMaterial() {
    static const engine::MaterialPtr m = [] {
        engine::Image img(256, 256);
        engine::fillImage(img, engine::woodGrain({.ringSpacing = 7.0f}, 90.0f));
        return kit::tiledMaterial(std::move(img), "DartsFloor", {4, 4}, "Floor", Color(0.1f, 0.1f, 0.1f, 1));
    }();
    return m;
}

engine::ClipPtr throwSound() {
    static const engine::ClipPtr c = engine::synth::swoosh(0.25);
    return c;
}

engine::ClipPtr hitSound() {
    static const engine::ClipPtr c = engine::synth::thud();
    return c;
}

}  // namespace Game_24::art
