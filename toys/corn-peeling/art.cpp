/*
 * Makes the corn toy's meshes, materials and pop sound. Each function builds its result in a
 * static local on the first call and hands out the same object afterwards. Whoever changes a
 * returned material therefore changes it for all its users, and must clone it first to vary one
 * object.
 */
#include "toys/corn-peeling/art.h"

#include <cmath>

#include "engine/art/noise.h"
#include "engine/art/palette.h"
#include "engine/audio/synth_dsp.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/primitives.h"
#include "kit/kit.h"

namespace Game_18::art {

using namespace engine;

// Turns a side profile about the long axis, from y = -2.3 to 2.3. The power of 0.25 flattens the
// sine into a nearly straight side with round ends, and the last factor narrows the cob by up to a
// quarter towards the top. Halfway up, the radius is 0.42 * 1 * 0.875, about 0.37.
MeshPtr cobMesh() {
    static const MeshPtr mesh = [] {
        std::vector<Vec2> profile;
        const int steps = 24;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            // The ends are set to exactly zero to close the mesh; the rounded value of pi would
            // leave a radius of about 0.013 at the top.
            const float r = i == 0 || i == steps ? 0.0f : kCobRadius * std::pow(std::sin(t * 3.14159f), 0.25f) * (1.0f - 0.25f * t);
            profile.push_back({r, (t - 0.5f) * kCobLength});
        }
        return meshes::revolve(profile);
    }();
    return mesh;
}

MaterialPtr cob() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit(Color::hex(0xEAD9A0));
        mat->specular = Color(0.1f, 0.1f, 0.1f, 1);
        return mat;
    }();
    return m;
}

// The three meshes share one shape and carry their shade as vertex colours, so a single kernel
// material serves them all. The scene draws an index from 0 to 2, so the number of shades must
// stay in step with it.
const std::vector<MeshPtr>& kernels() {
    static const std::vector<MeshPtr> meshes = [] {
        const Color shades[] = {Color::hex(0xF6C530), Color::hex(0xF2B81E), Color::hex(0xF8D04A)};
        std::vector<MeshPtr> out;
        for (const Color& c : shades) {
            MeshPtr k = meshes::roundedBox({0.088f, 0.16f, 0.13f}, 0.04f, 2);
            k->setColors(std::vector<Color>(k->vertices().size(), c));
            out.push_back(k);
        }
        return out;
    }();
    return meshes;
}

MaterialPtr kernel() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit();
        mat->specular = Color(0.75f, 0.7f, 0.5f, 1);
        mat->shininess = 55;
        return mat;
    }();
    return m;
}

MeshPtr leafMesh() {
    static const MeshPtr mesh = [] {
        // A husk leaf: wide at its foot, pointed at its tip.
        std::vector<Vec2> outline;
        const int steps = 16;
        // Up the right edge and back down the left, which gives one closed loop that does not
        // cross itself. The half width falls from 0.57 at the foot to 0.02 at the tip; the added
        // 0.02 keeps the two tip points from coinciding.
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            outline.push_back({0.55f * std::pow(1.0f - t, 0.6f) + 0.02f, (t - 0.5f) * 5.2f});
        }
        for (int i = steps; i >= 0; --i) {
            const float t = static_cast<float>(i) / steps;
            outline.push_back({-(0.55f * std::pow(1.0f - t, 0.6f) + 0.02f), (t - 0.5f) * 5.2f});
        }
        meshes::ExtrudeOptions o;
        o.smoothAngle = 30;
        return meshes::extrude(outline, 0.04f, o);
    }();
    return mesh;
}

MaterialPtr leaf() {
    static const MaterialPtr m = [] {
        const int w = 64, h = 256;
        Image img(w, h);
        ValueNoise noise(6);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The high power leaves thin lines where the sine peaks: 0.9 already drops to
                // about 0.28. Peaks come about every 7 pixels, and the noise shifts them so the
                // veins waver along the leaf.
                const float vein = std::pow(std::abs(std::sin(x * 0.45f + noise.at(x * 0.1f, y * 0.02f) * 2.0f)), 12.0f);
                Color c = Color::lerp(Color::hex(0x86B85A), Color::hex(0xB5D67E), static_cast<float>(y) / h * 0.6f);
                c = Color::lerp(c, Color::hex(0x5E9440), vein * 0.5f);
                img.setColor(x, y, c);
            }
        auto mat = Material::lit();
        mat->texture = kit::textureFromImage(std::move(img), "CornHusk");
        mat->specular = Color(0.1f, 0.1f, 0.1f, 1);
        return mat;
    }();
    return m;
}

MaterialPtr tablecloth() {
    static const MaterialPtr m = [] {
        // Red and white gingham: see-through stripes crossing.
        const int n = 64;
        Image img(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Stripes are 16 pixels wide, so 64 pixels hold two full periods and the tile
                // repeats without a seam. Pixel (0, 0) is red, (16, 0) pink and (16, 16) cream.
                const bool a = (x / 16) % 2 == 0, b = (y / 16) % 2 == 0;
                const Color c = a && b ? Color::hex(0xD9534F) : a || b ? Color::hex(0xEDA5A0) : Color::hex(0xFBF3EE);
                img.setColor(x, y, c);
            }
        auto mat = Material::lit();
        mat->texture = kit::textureFromImage(std::move(img), "CornTablecloth", WrapMode::Repeat);
        mat->specular = Color::black();
        return mat;
    }();
    return m;
}

ClipPtr popSound() {
    static const ClipPtr clip = [] {
        using namespace engine::synth;
        Noise noise = takeNoise(1801, 0);
        std::vector<float> s(static_cast<size_t>(framesFor(0.09)));
        // A kernel snapping off the cob: a tiny bright tick and a hollow little pop.
        addNoiseBurst(s, 0, 0.0002, 0.003, 0.5, Biquad::bandpass(3600, 1.4), noise);
        // Starts at the same moment as the burst and is added into the same buffer, so tick and
        // pop sound as one.
        addGlidingSine(s, 0, 900, -2.5, 0.018, 0.6);
        return finishOneShot("kernel pop", std::move(s), 1, 0.3f);
    }();
    return clip;
}

}  // namespace Game_18::art
