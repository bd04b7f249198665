/*
 * Supplies the fidget cube's plastics and the dial's mesh, each built on first use and shared from
 * then on. The colours all go through plastic(), so its highlight colour is the place to change
 * the sheen of the whole toy.
 */
#include "toys/fidget-cube/art.h"

#include <cmath>
#include <vector>

#include "engine/art/palette.h"
#include "engine/render/mesh_builders.h"

namespace Game_46::art {

using namespace engine;

namespace {

MaterialPtr plastic(Color c, float shininess = 45.0f) {
    auto m = Material::lit(c);
    m->shininess = shininess;
    m->specular = Color(0.45f, 0.45f, 0.5f, 1);
    return m;
}

}  // namespace

MeshPtr dialMesh() {
    static const MeshPtr m = [] {
        std::vector<Vec2> outline;
        const int n = 72;
        for (int i = 0; i < n; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / n;
            // Twenty-four flutes over 72 points leave three points a flute, where the cosine is 1,
            // -0.5 and -0.5. The radius thus goes 1.2, 1.125, 1.125, and changing either count
            // alone alters the flutes' shape.
            const float r = 1.15f + 0.05f * std::cos(24.0f * a);
            outline.push_back({r * std::cos(a), r * std::sin(a)});
        }
        meshes::ExtrudeOptions o;
        o.bevel = 0.05f;
        o.smoothAngle = 50;
        return meshes::extrude(outline, 0.3f, o);
    }();
    return m;
}

MaterialPtr body() {
    static const MaterialPtr m = plastic(Color::hex(0x8EC5EA));
    return m;
}
MaterialPtr dark() {
    static const MaterialPtr m = plastic(Color::hex(0x394265), 60.0f);
    return m;
}
MaterialPtr coral() {
    static const MaterialPtr m = plastic(palette::coral);
    return m;
}
MaterialPtr cream() {
    static const MaterialPtr m = plastic(Color::hex(0xFFF7EA));
    return m;
}
MaterialPtr sun() {
    static const MaterialPtr m = plastic(palette::sun);
    return m;
}

}  // namespace Game_46::art
