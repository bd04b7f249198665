/*
 * Builds the toy's grass meshes, textures and materials in code and hands them out as shared
 * objects. Each public function keeps its result in a function-local static, so the first call
 * does the work and later calls return the same thing. Changing a returned material therefore
 * changes it for every object that uses it, and a caller that wants its own settings must clone it
 * first. The noise and blade shapes start from fixed seeds.
 */
#include "toys/grass-cutting/art.h"

#include <cmath>

#include "engine/art/noise.h"
#include "engine/art/palette.h"
#include "engine/core/random.h"
#include "kit/kit.h"

namespace Game_14::art {

using namespace engine;

namespace {

// Blades as thin bent triangles (two segments each), dark at the root, sunlit at the tip.
MeshPtr clump(uint32_t seed) {
    // One generator feeds every blade in turn, so adding, removing or reordering a draw reshapes
    // all the blades after it.
    Random random(seed);
    std::vector<Vec3> v;
    std::vector<Color> c;
    std::vector<uint32_t> t;
    const int blades = 9;
    for (int b = 0; b < blades; ++b) {
        const float a = random.floatInclusive(0.0f, 6.2831853f);
        const float r = random.floatInclusive(0.0f, 0.16f);
        const Vec3 root{std::cos(a) * r, 0, std::sin(a) * r};
        const float h = random.floatInclusive(0.22f, 0.38f), w = random.floatInclusive(0.025f, 0.04f);
        const float face = random.floatInclusive(0.0f, 6.2831853f);
        const Vec3 side{std::cos(face) * w, 0, std::sin(face) * w};
        // The lean uses the same angle as the root's offset, so the blades splay outwards from the
        // middle of the clump.
        const Vec3 lean = Vec3{std::cos(a), 0, std::sin(a)} * random.floatInclusive(0.04f, 0.12f);
        // Taken before the five pushes below, so it is the index of this blade's first vertex: 0,
        // 5, 10 and so on. The triangle lists count from it.
        const uint32_t base = static_cast<uint32_t>(v.size());
        v.push_back(root - side);
        v.push_back(root + side);
        // The middle pair stands at 55% of the height but takes only 40% of the lean, which makes
        // the bend. With a height of 0.3 and a lean of 0.1 it sits 0.165 up and 0.04 out, where a
        // straight blade would be 0.055 out.
        v.push_back(root - side * 0.6f + Vec3{0, h * 0.55f, 0} + lean * 0.4f);
        v.push_back(root + side * 0.6f + Vec3{0, h * 0.55f, 0} + lean * 0.4f);
        v.push_back(root + Vec3{0, h, 0} + lean);
        const Color dark = Color::hex(0x3E7A2E), mid = Color::hex(0x5FA23E), tip = Color::hex(0x9CCB5A);
        const float shade = random.floatInclusive(0.0f, 0.25f);
        c.insert(c.end(), {palette::darken(dark, shade), palette::darken(dark, shade), mid, mid, tip});
        // Both faces, so the blade shows from every side with the same light.
        t.insert(t.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3, base + 2, base + 4, base + 3});
        t.insert(t.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2, base + 2, base + 3, base + 4});
    }
    auto mesh = std::make_shared<Mesh>();
    // Every normal points straight up, so the shading does not depend on which way a blade faces,
    // and both windings can share the same vertices.
    std::vector<Vec3> n(v.size(), Vec3{0, 1, 0});
    mesh->setVertices(std::move(v));
    mesh->setNormals(std::move(n));
    mesh->setColors(std::move(c));
    mesh->setTriangles(std::move(t));
    mesh->recalculateBounds();
    return mesh;
}

}  // namespace

const std::vector<MeshPtr>& clumps() {
    // The scene picks a mesh with an index from 0 to 3, so this list must keep at least four
    // entries.
    static const std::vector<MeshPtr> meshes = {clump(1), clump(2), clump(3), clump(4)};
    return meshes;
}

MaterialPtr blades() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit();
        mat->specular = Color(0.05f, 0.05f, 0.05f, 1);
        return mat;
    }();
    return m;
}

MaterialPtr lawn() {
    static const MaterialPtr m = [] {
        // Short mown grass in wide stripes, lighter and darker, speckled.
        const int n = 128;
        Image img(n, n);
        ValueNoise noise(8);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Stripes are 32 pixels wide: 0 to 31 light, 32 to 63 dark, and so on. The image
                // holds four, an even number, so the last dark stripe meets a light one where the
                // texture repeats.
                const bool light = (x / 32) % 2 == 0;
                const float speck = noise.fbm(x * 0.3f, y * 0.3f, 3);
                Color c = light ? Color::hex(0x7DBA4E) : Color::hex(0x6AA842);
                // Halving the noise keeps the stripes readable: a value of 0.6 moves the colour
                // only 30% towards the darker green.
                c = Color::lerp(c, Color::hex(0x4E8A30), speck * 0.5f);
                img.setColor(x, y, c);
            }
        auto mat = Material::lit();
        mat->texture = kit::textureFromImage(std::move(img), "LawnStripes", WrapMode::Repeat);
        mat->specular = Color::black();
        return mat;
    }();
    return m;
}

MaterialPtr hedge() {
    static const MaterialPtr m = [] {
        const int n = 64;
        Image img(n, n);
        ValueNoise noise(5);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                img.setColor(x, y, Color::lerp(Color::hex(0x2F6B2A), Color::hex(0x4F8F3A), noise.fbm(x * 0.25f, y * 0.25f, 3)));
        auto mat = Material::lit();
        mat->texture = kit::textureFromImage(std::move(img), "LawnHedge", WrapMode::Repeat);
        mat->specular = Color::black();
        return mat;
    }();
    return m;
}

MaterialPtr mowerBody() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit(Color::hex(0xD9402E));
        mat->specular = Color(0.6f, 0.6f, 0.6f, 1);
        mat->shininess = 60;
        return mat;
    }();
    return m;
}

MaterialPtr rubber() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit(Color::hex(0x2C2E33));
        mat->specular = Color(0.1f, 0.1f, 0.1f, 1);
        return mat;
    }();
    return m;
}

MaterialPtr chrome() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit(Color::hex(0xC9CED8));
        mat->specular = Color::white();
        mat->shininess = 90;
        return mat;
    }();
    return m;
}

}  // namespace Game_14::art
