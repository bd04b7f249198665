/*
 * Makes the barrel toy's meshes, materials, textures, sounds and button picture in code. The
 * public getters keep their results in function-local statics, so the first call does the work and
 * later calls return the same shared object. Changing a returned material therefore changes it for
 * every user, and a caller that needs its own settings has to clone it. The drum is described
 * twice from the same radius and height: a detailed outline for drawing and a plain cylinder for
 * collision.
 */
#include "toys/barrel-shooting/art.h"

#include "engine/art/noise.h"
#include "engine/art/paint.h"
#include "engine/art/shape.h"
#include "engine/art/palette.h"
#include "engine/audio/synth.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"
#include "kit/kit.h"

namespace Game_32::art {

using namespace engine;

namespace {

// Points are radius and height, running from the bottom centre up the side to the top centre, for
// revolve to spin into a drum. With h = 0.45 the hoops peak at heights -0.16 and 0.16, standing
// out 0.015, and the lid lies 0.015 below the rim. Both ends sit on the axis, which closes the
// shape.
std::vector<Vec2> barrelProfile() {
    const float r = kBarrelRadius, h = kBarrelHeight * 0.5f;
    return {{0, -h},           {r - 0.03f, -h},      {r, -h + 0.03f},      {r, -h + 0.27f},
            {r + 0.015f, -h + 0.29f}, {r, -h + 0.31f}, {r, h - 0.31f},       {r + 0.015f, h - 0.29f},
            {r, h - 0.27f},    {r, h - 0.03f},       {r - 0.03f, h},       {r - 0.05f, h - 0.015f},
            {0, h - 0.015f}};
}

TexturePtr noiseTexture(Color a, Color b, float scale, uint32_t seed, const char* name) {
    const int n = 128;
    Image img(n, n);
    ValueNoise noise(seed);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) img.setColor(x, y, Color::lerp(a, b, noise.periodic(x * scale, y * scale,
                                                                                       static_cast<int>(n * scale),
                                                                                       static_cast<int>(n * scale))));
    return kit::textureFromImage(std::move(img), name, WrapMode::Repeat);
}

// Painted concrete blocks in staggered courses with recessed joints, a little grain on each.
TexturePtr blockWall() {
    // The block sizes divide the texture evenly, 4 blocks across and 8 courses up, so the joints
    // meet where it repeats. The number of courses must also stay even, or the half-block stagger
    // would break at the top and bottom edges.
    const int n = 128, w = 32, h = 16, joint = 2;
    Image img(n, n);
    ValueNoise noise(8);
    const Color face = Color::hex(0x586784), mortar = Color::hex(0x47536B);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int course = y / h;
            // Odd courses slide by half a block: pixel (20, 20) is in course 1, where 20 + 16 = 36
            // puts it 4 pixels into a block and 4 into the course, past the 2-pixel joint.
            const int bx = (x + (course % 2) * (w / 2)) % w, by = y % h;
            // The last modulo wraps the column, so a block cut by the texture's edge keeps one
            // number, and so one shade, on both sides. In course 1, x = 120 gives 136 / 32 = 4,
            // which wraps to 0, the block at the left edge.
            const int block = course * 8 + ((x + (course % 2) * (w / 2)) / w) % (n / w);
            if (bx < joint || by < joint) {
                img.setColor(x, y, mortar);
                continue;
            }
            // Each block a shade of its own, and a fine grain across it.
            const float tone = (hashUnit(block, course, 5) - 0.5f) * 0.05f + (noise.fbm(x * 0.25f, y * 0.25f, 2) - 0.5f) * 0.06f;
            // One tone is added to all three channels, so blocks differ in brightness and hardly
            // in hue.
            img.setColor(x, y, Color(face.r + tone, face.g + tone, face.b + tone, 1));
        }
    return kit::textureFromImage(std::move(img), "BarrelWall", WrapMode::Repeat);
}

}  // namespace

MeshPtr barrelMesh() {
    static const MeshPtr mesh = [] {
        meshes::RevolveOptions o;
        o.segments = 40;
        return meshes::revolve(barrelProfile(), o);
    }();
    return mesh;
}

const std::vector<Vec3>& barrelHull() {
    static const std::vector<Vec3> hull = [] {
        meshes::RevolveOptions o;
        o.segments = 16;
        const float r = kBarrelRadius, h = kBarrelHeight * 0.5f;
        // Hoops, bevels and the sunken lid are left out, as collision needs only the outer form;
        // the hoops thus reach 0.015 beyond the hull. The points are returned by value, so they
        // outlive the temporary mesh.
        return meshes::revolve({{0, -h}, {r, -h}, {r, h}, {0, h}}, o)->vertices();
    }();
    return hull;
}

const std::vector<MaterialPtr>& barrelPaints() {
    static const std::vector<MaterialPtr> paints = [] {
        std::vector<MaterialPtr> out;
        for (Color c : {palette::coral, palette::ocean, palette::sun, palette::leaf, palette::teal, palette::berry}) {
            auto m = Material::lit(c);
            m->specular = Color(0.8f, 0.8f, 0.8f, 1);
            m->shininess = 48;
            out.push_back(m);
        }
        return out;
    }();
    return paints;
}

MeshPtr ballMesh() {
    // The radius is the one the ball's sphere collider uses, so the drawn ball and the solid one
    // match.
    static const MeshPtr mesh = meshes::sphere(kBallRadius, 24, 12);
    return mesh;
}

MaterialPtr ballSteel() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit(Color::hex(0x5A6272));
        mat->specular = Color(1, 1, 1, 1);
        mat->shininess = 90;
        return mat;
    }();
    return m;
}

MaterialPtr floorConcrete() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit();
        mat->texture = noiseTexture(Color::hex(0xB9B4AC), Color::hex(0xD3CEC6), 0.12f, 4, "BarrelFloor");
        mat->specular = Color(0.05f, 0.05f, 0.05f, 1);
        return mat;
    }();
    return m;
}

MaterialPtr backWall() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit();
        mat->texture = blockWall();
        mat->specular = Color(0.05f, 0.05f, 0.05f, 1);
        return mat;
    }();
    return m;
}

MaterialPtr pallet() {
    static const MaterialPtr m = Material::lit(palette::woodLight);
    return m;
}

ClipPtr clangSound() {
    static const ClipPtr clip = synth::metalHit(2);
    return clip;
}

ClipPtr fireSound() {
    static const ClipPtr clip = synth::swoosh(0.22, 5);
    return clip;
}

SpritePtr resetButton() {
    static const SpritePtr sprite = [] {
        constexpr float kSize = 160, kMargin = 16, kRadius = 50;
        Image img(static_cast<int>(kSize), static_cast<int>(kSize), Color(0, 0, 0, 0));
        // The face is 160 - 32 = 128 pixels square and sits 4 higher than centred, leaving 12
        // above and 20 below for the shadow, which is shifted down by 6.
        const Shape face = Shape::roundedRect({kMargin, kMargin - 4, kSize - 2 * kMargin, kSize - 2 * kMargin}, kRadius);
        dropShadow(img, face, {{0, 6}, 6, 0, palette::shadow, false});
        fillShape(img, face, palette::teal);
        strokeShape(img, face.offset(-3), 3, Color(1, 1, 1, 0.25f));
        // The border that must not stretch: 16 + 50 + 4 = 70 pixels. The extra 4 makes up for the
        // raised face, whose lower corners begin exactly 70 from the bottom; 20 pixels remain in
        // the middle to stretch.
        const float edge = kMargin + kRadius + 4;
        return kit::spriteFromImage(std::move(img), "Reset Button", 100.0f, {edge, edge, edge, edge});
    }();
    return sprite;
}

}  // namespace Game_32::art
