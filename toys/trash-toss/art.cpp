/*
 * Makes the toy's meshes, materials and sounds in code. Each material and sound is built on the
 * first call, kept in a static and handed out as a shared pointer, so a change made through one
 * pointer shows for every user. Meshes depend on the sizes asked for: paperMesh scales a copy of
 * one cached ball, and basketMesh revolves a profile worked out from its arguments.
 */
#include "toys/trash-toss/art.h"

#include <cmath>
#include <memory>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/patterns.h"
#include "engine/art/shape.h"
#include "engine/audio/synth.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/primitives.h"
#include "kit/kit.h"

namespace Game_33::art {

using engine::Color;
using engine::Vec3;

engine::MeshPtr paperMesh(float radius) {
    static const engine::MeshPtr base = [] {
        engine::MeshPtr m = engine::meshes::sphere(0.5f, 14, 9);
        // Dents from a few fixed directions: the same point on the seam gets the same dent,
        // so the ball stays closed.
        const Vec3 dirs[] = {{0.8f, 0.3f, 0.5f}, {-0.4f, 0.9f, 0.2f}, {0.1f, -0.6f, 0.8f}, {-0.7f, -0.2f, -0.7f}};
        for (Vec3& v : m->editVertices()) {
            const Vec3 n = v.normalized();
            float dent = 0;
            // Four sines add up to between -4 and 4, so the radius stays within 0.5 * (1 ± 0.36),
            // or 0.32 to 0.68, and no vertex reaches the centre.
            for (int i = 0; i < 4; ++i) dent += std::sin(9.0f * Vec3::dot(n, dirs[i].normalized()) + static_cast<float>(i) * 1.7f);
            v = n * (0.5f * (1.0f + 0.09f * dent));
        }
        m->recalculateNormals();
        m->recalculateBounds();
        m->name = "Paper";
        return m;
    }();
    // The copy keeps the cached ball unscaled for the next call. Its nominal radius is 0.5, so for
    // a radius of 0.1 the factor 0.2 gives 0.1. Uniform scaling leaves the normals right, and only
    // the bounds need working out again.
    auto m = std::make_shared<engine::Mesh>(*base);
    for (Vec3& v : m->editVertices()) v = v * (2.0f * radius);
    m->recalculateBounds();
    m->markChanged();
    return m;
}

engine::MaterialPtr paperMaterial() {
    static const engine::MaterialPtr m = [] {
        auto mat = engine::Material::lit(Color::hex(0xF4F1EA));
        mat->name = "Paper";
        mat->specular = Color(0.05f, 0.05f, 0.05f, 1);
        mat->shininess = 8;
        return mat;
    }();
    return m;
}

engine::MeshPtr basketMesh(float bottomRadius, float topRadius, float height) {
    const float wall = 0.035f;
    engine::meshes::RevolveOptions options;
    options.segments = 40;
    // The profile goes from the axis along the underside, up the outside, over the rim and down
    // the inside to the floor, ending on the axis so that the shell is closed. bottomRadius must
    // exceed `wall`, or the inner edge would cross the axis. The rim adds 0.015 to `height`.
    return engine::meshes::revolve({{0, 0},
                                    {bottomRadius, 0},
                                    {topRadius, height},
                                    {topRadius + 0.02f, height + 0.015f},
                                    {topRadius - wall, height + 0.015f},
                                    {bottomRadius - wall, wall},
                                    {0, wall}},
                                   options);
}

engine::MaterialPtr basketMaterial() {
    static const engine::MaterialPtr m = [] {
        // A wire-mesh bin: solid strands and see-through gaps, so what lands in it shows.
        constexpr int kSize = 64, kCell = 8, kStrand = 2;
        engine::Image img(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Pixels 0 and 1 of every 8 are strand. Since 64 is a multiple of 8, the grid
                // carries on unbroken where the texture repeats.
                const bool strand = x % kCell < kStrand || y % kCell < kStrand;
                // Gaps are white too, so linear filtering blends only the alpha and leaves no dark
                // fringe along the strands.
                img.setColor(x, y, strand ? Color::white() : Color(1, 1, 1, 0.12f));
            }
        auto tex = std::make_shared<engine::Texture>(std::move(img), engine::FilterMode::Linear, engine::WrapMode::Repeat);
        tex->name = "BasketMesh";
        auto mat = engine::Material::transparentLit(engine::palette::teal);
        mat->texture = tex;
        mat->textureScale = {20, 5};
        mat->name = "Basket";
        // Both faces are drawn, so the far wall shows through the gaps.
        mat->cull = engine::CullMode::Off;
        mat->shininess = 40;
        return mat;
    }();
    return m;
}

engine::MaterialPtr floorMaterial() {
    static const engine::MaterialPtr m = [] {
        engine::Image img(256, 256);
        engine::fillImage(img, engine::woodGrain({.ringSpacing = 7.0f}, 90.0f));
        // Seams at 0, 64, 128 and 192 make four equal planks; the last one ends at 256, where the
        // next tile's first seam begins.
        for (int x = 0; x < 256; x += 64)
            engine::fillShape(img, engine::Shape::rect({static_cast<float>(x), 0, 2, 256}), engine::palette::woodBark, 0.35f);
        return kit::tiledMaterial(std::move(img), "TrashFloor", {12.5f, 12.5f}, "Floor", Color(0.1f, 0.1f, 0.1f, 1));
    }();
    return m;
}

engine::MaterialPtr wallMaterial() {
    static const engine::MaterialPtr m = [] {
        auto mat = engine::Material::lit(engine::palette::backgroundBottom);
        mat->name = "Wall";
        mat->specular = Color::black();
        return mat;
    }();
    return m;
}

engine::ClipPtr throwSound() {
    static const engine::ClipPtr c = engine::synth::swoosh(0.3);
    return c;
}

engine::ClipPtr inBasketSound() {
    static const engine::ClipPtr c = engine::synth::arcadeSound(engine::synth::ArcadeSound::Coin);
    return c;
}

}  // namespace Game_33::art
