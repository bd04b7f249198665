/*
 * Builds the crocodile's meshes and materials. The materials and the tooth are function statics,
 * made on the first call and then shared, so changing one at run time changes it wherever it is
 * used. Snouts are built afresh on each call, since their sizes differ.
 */
#include "toys/crocodile-teeth/art.h"

#include <cmath>
#include <vector>

#include "engine/art/palette.h"
#include "engine/render/mesh_builders.h"
#include "kit/kit.h"

namespace Game_50::art {

using namespace engine;

MeshPtr toothMesh() {
    static const MeshPtr m = [] {
        // The profile is pairs of radius and height. It starts at -0.3, so a skirt below the base
        // stays buried in the gum.
        meshes::RevolveOptions o;
        o.segments = 20;
        return meshes::revolve({{0.0f, -0.3f}, {0.36f, -0.3f}, {0.36f, 0.0f}, {0.3f, 0.5f}, {0.17f, 0.95f},
                                {0.07f, 1.1f}, {0.0f, 1.12f}},
                               o);
    }();
    return m;
}

MeshPtr snoutMesh(float halfWidth, float back, float front, float thickness, float bevel) {
    std::vector<Vec2> outline = {{-halfWidth, back}, {halfWidth, back}};
    // Centre of the round end. With halfWidth 3.4 and front -4.4 it is -1.0, and the arc's middle
    // point is -1.0 - 3.4 = -4.4, the tip. The back must lie beyond this centre, or the sides fold
    // over the arc.
    const float centre = front + halfWidth;
    const int n = 20;
    for (int i = 0; i <= n; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        outline.push_back({halfWidth * std::cos(a), centre - halfWidth * std::sin(a)});
    }
    // Laid flat below: the outline's y becomes z.
    std::vector<Vec2> flat;
    // The outline was gathered clockwise; walking it backwards makes it counter-clockwise.
    for (auto it = outline.rbegin(); it != outline.rend(); ++it) flat.push_back(*it);
    meshes::ExtrudeOptions o;
    o.bevel = bevel;
    o.smoothAngle = 40;
    return meshes::extrude(flat, thickness, o);
}

// Glossy toy plastic throughout.
MaterialPtr skin() {
    static const MaterialPtr m =
        kit::shinyMaterial(Color::hex(0x5DBB63), 40.0f, Color(0.45f, 0.5f, 0.45f, 1));
    return m;
}
MaterialPtr darkSkin() {
    static const MaterialPtr m = kit::shinyMaterial(Color::hex(0x3E8E4A), 40.0f, Color(0.4f, 0.45f, 0.4f, 1));
    return m;
}
MaterialPtr mouth() {
    static const MaterialPtr m =
        kit::shinyMaterial(Color::hex(0xF08A9A), 20.0f, Color(0.3f, 0.25f, 0.25f, 1));
    return m;
}
MaterialPtr toothWhite() {
    static const MaterialPtr m = kit::shinyMaterial(Color::hex(0xFFFBF0), 60.0f, Color(0.6f, 0.6f, 0.6f, 1));
    return m;
}
MaterialPtr eyeWhite() {
    static const MaterialPtr m = kit::shinyMaterial(Color::hex(0xFFFFFF), 80.0f, Color(0.8f, 0.8f, 0.8f, 1));
    return m;
}
MaterialPtr pupil() {
    static const MaterialPtr m = kit::shinyMaterial(Color::hex(0x22252E), 90.0f, Color(0.9f, 0.9f, 0.9f, 1));
    return m;
}
MaterialPtr table() {
    static const MaterialPtr m =
        kit::shinyMaterial(Color::hex(0xF3E3C8), 6.0f, Color(0.05f, 0.05f, 0.05f, 1));
    return m;
}

}  // namespace Game_50::art
