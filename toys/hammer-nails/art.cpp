/*
 * Makes the hammer toy's meshes and materials in code. Solid parts are outlines spun about an
 * axis; surfaces are either plain shiny colours or painted images. Each public function holds its
 * result in a static, so it is made once and shared by all callers, and a change to a returned
 * material shows everywhere it is used.
 */
#include "toys/hammer-nails/art.h"

#include <memory>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/patterns.h"
#include "engine/art/shape.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"
#include "kit/kit.h"

namespace Game_42::art {

using namespace engine;

namespace {

// Each profile point is a radius and a position along the axis. The profiles here start and end at
// radius 0, which closes both ends of the solid.
MeshPtr turned(std::vector<Vec2> profile, int segments = 28) {
    meshes::RevolveOptions options;
    options.segments = segments;
    return meshes::revolve(profile, options);
}

}  // namespace

MeshPtr nailMesh() {
    // The head is the wide part up to 0.02; the shaft then keeps radius 0.1 to 5.55 and narrows to
    // a point at 6.
    static const MeshPtr m = turned({{0.0f, -0.16f}, {0.4f, -0.16f}, {0.46f, -0.1f}, {0.46f, -0.04f}, {0.4f, 0.0f},
                                     {0.1f, 0.02f}, {0.1f, 5.55f}, {0.0f, 6.0f}},
                                    20);
    return m;
}

MeshPtr hammerHeadMesh() {
    // The outline mirrors about its middle at 1.05: the steps at 0.08, 0.4 and 0.62 return at
    // 2.02, 1.7 and 1.48. Either end can thus serve as the striking face.
    static const MeshPtr m = turned({{0.0f, 0.0f}, {0.5f, 0.0f}, {0.58f, 0.08f}, {0.58f, 0.4f}, {0.48f, 0.62f},
                                     {0.48f, 1.48f}, {0.58f, 1.7f}, {0.58f, 2.02f}, {0.5f, 2.1f}, {0.0f, 2.1f}},
                                    32);
    return m;
}

MeshPtr handleMesh() {
    // The last two points use the shared length, which has to stay above 7.2 or the outline would
    // fold back on itself.
    static const MeshPtr m = turned({{0.0f, 0.0f}, {0.3f, 0.0f}, {0.27f, 2.0f}, {0.33f, 5.2f}, {0.38f, 7.2f},
                                     {0.3f, kHandleLength}, {0.0f, kHandleLength}},
                                    24);
    return m;
}

MaterialPtr steel() {
    static const MaterialPtr m =
        kit::shinyMaterial(Color::hex(0x9AA3B2), 90.0f, Color(0.95f, 0.95f, 1.0f, 1));
    return m;
}

MaterialPtr nailSteel() {
    static const MaterialPtr m = kit::shinyMaterial(Color::hex(0xB9BFC9), 70.0f, Color(0.9f, 0.9f, 0.95f, 1));
    return m;
}

MaterialPtr handleWood() {
    static const MaterialPtr m = [] {
        Image img(128, 512);
        // The grain is turned 90 degrees here, against 0 for the planks.
        fillImage(img, woodGrain({.light = Color::hex(0xE2B27A), .dark = Color::hex(0xB77A45), .ringSpacing = 10.0f}, 90.0f));
        auto mat = kit::tiledMaterial(std::move(img), "HammerHandle", {1, 1}, "Handle", Color(0.25f, 0.22f, 0.2f, 1));
        mat->shininess = 24.0f;
        return mat;
    }();
    return m;
}

MaterialPtr grip() {
    static const MaterialPtr m = kit::shinyMaterial(palette::coral, 12.0f, Color(0.15f, 0.12f, 0.12f, 1));
    return m;
}

MaterialPtr plank() {
    static const MaterialPtr m = [] {
        Image img(512, 512);
        // The grain fills the image first, so the half-transparent seams let it show through. They
        // are centred at 128, 256 and 384, making four boards; the first covers rows 126 to 130.
        fillImage(img, woodGrain({.light = palette::woodLight, .dark = palette::woodDark, .ringSpacing = 13.0f}, 0.0f));
        // Seams between boards, running across.
        for (int i = 1; i < 4; ++i)
            fillShape(img, Shape::rect({0, 128.0f * static_cast<float>(i) - 2, 512, 4}), palette::woodBark.withAlpha(0.55f));
        return kit::tiledMaterial(std::move(img), "HammerPlank", {2, 2}, "Plank", Color(0.08f, 0.07f, 0.06f, 1));
    }();
    return m;
}

MaterialPtr bench() {
    static const MaterialPtr m =
        kit::shinyMaterial(Color::hex(0x5B6A78), 8.0f, Color(0.05f, 0.05f, 0.05f, 1));
    return m;
}

MaterialPtr dust() {
    static const MaterialPtr m = [] {
        auto mat = Material::unlit(Color::white());
        // Blending is needed for the dot's soft edge to fade out instead of showing as a square.
        mat->blend = BlendMode::Transparent;
        mat->texture = softDotTexture();
        return mat;
    }();
    return m;
}

}  // namespace Game_42::art
