/*
 * Makes the petal mesh and the four materials of the daisy scene in code. Each function builds its
 * result on the first call and keeps it in a static, so all callers share one object and a change
 * made through one pointer shows everywhere it is used.
 */
#include "toys/flower-petals/art.h"

#include <cmath>
#include <vector>

#include "engine/art/paint.h"
#include "engine/art/patterns.h"
#include "engine/render/mesh_builders.h"
#include "kit/kit.h"

namespace Game_28::art {

using engine::Color;
using engine::Vec2;

engine::MeshPtr petalMesh() {
    static const engine::MeshPtr m = [] {
        // A daisy's petal: narrow at the heart, widest two thirds out, a soft notched tip.
        std::vector<Vec2> outline;
        constexpr int kSteps = 24;
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;  // base to tip up the right side
            // Half the petal's width at height t: 0.02 at the base, about 0.13 near t = 0.4,
            // almost nothing at the tip. The second term keeps the base from closing to a point.
            const float w = 0.12f * std::sin(3.14159f * std::pow(t, 0.75f)) + 0.02f * (1.0f - t);
            outline.push_back({w, 0.9f * t});
        }
        // Back down the left side with the same formula, so the outline is one continuous loop and
        // the two halves mirror each other.
        for (int i = kSteps; i >= 0; --i) {
            const float t = static_cast<float>(i) / kSteps;
            const float w = 0.12f * std::sin(3.14159f * std::pow(t, 0.75f)) + 0.02f * (1.0f - t);
            outline.push_back({-w, 0.9f * t});
        }
        outline.pop_back();
        return engine::meshes::extrude(outline, 0.02f, {.bevel = 0.006f, .smoothAngle = 60});
    }();
    return m;
}

engine::MaterialPtr petalMaterial() {
    static const engine::MaterialPtr m = [] {
        auto p = engine::Material::lit(Color::hex(0xFBF8F2));
        p->specular = Color(0.15f, 0.15f, 0.15f, 1);
        p->shininess = 12;
        // Petals turn over as they fall, so both faces are drawn.
        p->cull = engine::CullMode::Off;
        return p;
    }();
    return m;
}

engine::MaterialPtr centreMaterial() {
    static const engine::MaterialPtr m = [] {
        engine::Image img(128, 128);
        engine::fillImage(img, engine::speckle(Color::hex(0xF4B82A), Color::hex(0xD98C12), 5.0f, 0.8f, 1.6f));
        // The image is moved into the call, so img must not be read after it.
        return kit::tiledMaterial(std::move(img), "DaisyHeart", {2, 2}, "Heart");
    }();
    return m;
}

engine::MaterialPtr stemMaterial() {
    static const engine::MaterialPtr m = [] {
        auto s = engine::Material::lit(Color::hex(0x5C9A3C));
        s->specular = Color(0.1f, 0.1f, 0.1f, 1);
        // The leaves wear this material too, on the petal mesh.
        s->cull = engine::CullMode::Off;
        return s;
    }();
    return m;
}

engine::MaterialPtr groundMaterial() {
    static const engine::MaterialPtr m = [] {
        engine::Image img(128, 128);
        engine::fillImage(img, engine::speckle(Color::hex(0x7DB35A), Color::hex(0x6A9F4A), 4.0f, 0.7f, 1.5f));
        return kit::tiledMaterial(std::move(img), "DaisyGrass", {8, 8}, "Grass");
    }();
    return m;
}

}  // namespace Game_28::art
