/*
 * Makes the meshes and materials of pencil, holder and sharpener from numbers in code. Round parts
 * go through one helper that revolves a profile of radius and height points, while the knob is an
 * extruded outline. Apart from pencilBody(), which depends on its argument, the public functions
 * build their result on the first call and return that same shared object afterwards, so a change
 * made through one pointer shows wherever the object is used.
 */
#include "toys/pencil-sharpener/art.h"

#include <cmath>
#include <memory>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/patterns.h"
#include "engine/art/shape.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/particle_system.h"
#include "kit/kit.h"

namespace Game_48::art {

using namespace engine;

namespace {

MeshPtr turned(std::vector<Vec2> profile, int segments, float crease = 40) {
    meshes::RevolveOptions options;
    options.segments = segments;
    options.creaseAngle = crease;
    return meshes::revolve(profile, options);
}

}  // namespace

MeshPtr pencilBody(float length) {
    // Six segments make a hexagon, and the points at radius 0 close both ends. Built anew at each
    // call because the length can differ.
    return turned({{0.0f, 0.0f}, {kPencilRadius, 0.0f}, {kPencilRadius, length}, {0.0f, length}}, 6);
}

MeshPtr pencilWood() {
    static const MeshPtr m = turned({{kPencilRadius * 0.9f, 0.0f}, {0.11f, 1.3f}, {0.0f, 1.3f}}, 24, 60);
    return m;
}

MeshPtr pencilLead() {
    // Starts at 1.29, just under the wood's top at 1.3 and at the same radius of 0.11, so no gap
    // shows between them.
    static const MeshPtr m = turned({{0.11f, 1.29f}, {0.0f, 1.62f}}, 16, 60);
    return m;
}

MeshPtr ferrule() {
    // The radius swings between 0.45 and 0.43 to make the ridges. The scene relies on the 0.6
    // length when it sets the body on top.
    static const MeshPtr m = turned({{0.0f, 0.0f}, {0.45f, 0.0f}, {0.45f, 0.12f}, {0.43f, 0.18f}, {0.45f, 0.24f},
                                     {0.43f, 0.36f}, {0.45f, 0.42f}, {0.45f, 0.6f}, {0.0f, 0.6f}},
                                    28, 30);
    return m;
}

MeshPtr eraser() {
    static const MeshPtr m = turned({{0.0f, 0.0f}, {0.36f, 0.0f}, {0.42f, 0.08f}, {0.42f, 0.6f}, {0.0f, 0.6f}}, 28);
    return m;
}

MeshPtr knob() {
    // A round grip with flutes, so its turning shows.
    static const MeshPtr m = [] {
        std::vector<Vec2> outline;
        const int n = 48;
        for (int i = 0; i < n; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / n;
            // Twelve flutes, radius 1.16 to 1.34. With 48 points each flute gets four: 1.34, 1.25,
            // 1.16, 1.25. With only 12 points all would land on 1.34 and the flutes would vanish.
            const float r = 1.25f + 0.09f * std::cos(12.0f * a);
            outline.push_back({r * std::cos(a), r * std::sin(a)});
        }
        meshes::ExtrudeOptions o;
        o.bevel = 0.08f;
        o.smoothAngle = 50;
        return meshes::extrude(outline, 0.9f, o);
    }();
    return m;
}

MaterialPtr yellowPaint() {
    static const MaterialPtr m = kit::shinyMaterial(Color::hex(0xF6C33B), 60.0f, Color(0.55f, 0.5f, 0.4f, 1));
    return m;
}
MaterialPtr bareWood() {
    static const MaterialPtr m =
        kit::shinyMaterial(Color::hex(0xEBC99A), 6.0f, Color(0.05f, 0.05f, 0.05f, 1));
    return m;
}
MaterialPtr graphite() {
    static const MaterialPtr m = kit::shinyMaterial(Color::hex(0x3C3F48), 70.0f, Color(0.5f, 0.5f, 0.55f, 1));
    return m;
}
MaterialPtr brass() {
    static const MaterialPtr m = kit::shinyMaterial(Color::hex(0xD6B36A), 80.0f, Color(1.0f, 0.9f, 0.7f, 1));
    return m;
}
MaterialPtr pink() {
    static const MaterialPtr m =
        kit::shinyMaterial(Color::hex(0xF19AA6), 10.0f, Color(0.1f, 0.08f, 0.08f, 1));
    return m;
}
MaterialPtr redPlastic() {
    static const MaterialPtr m = kit::shinyMaterial(palette::coral, 50.0f, Color(0.5f, 0.45f, 0.45f, 1));
    return m;
}
MaterialPtr aluminium() {
    static const MaterialPtr m =
        kit::shinyMaterial(Color::hex(0xC7CDD6), 60.0f, Color(0.8f, 0.82f, 0.88f, 1));
    return m;
}
MaterialPtr bladeSteel() {
    static const MaterialPtr m = kit::shinyMaterial(Color::hex(0x7D8594), 110.0f, Color(1, 1, 1, 1));
    return m;
}

MaterialPtr wall() {
    static const MaterialPtr m = [] {
        // The colour changes only from top to bottom, so a narrow image is enough. Both colours
        // match kWallTop and kWallBottom in the scene.
        Image img(64, 512);
        verticalGradient(img, Color::hex(0xDCEAF2), Color::hex(0xF6EEDF));
        return Material::unlit(Color::white(), kit::textureFromImage(std::move(img), "SharpenerWall"));
    }();
    return m;
}

MaterialPtr shaving() {
    static const MaterialPtr m = [] {
        auto mat = Material::unlit(Color::white());
        // Lets the dot's soft edge fade into what lies behind it.
        mat->blend = BlendMode::Transparent;
        mat->texture = softDotTexture();
        return mat;
    }();
    return m;
}

}  // namespace Game_48::art
