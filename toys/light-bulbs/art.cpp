/*
 * Makes the bulb's meshes, materials, shards and sounds in code. Each public function keeps its
 * result in a function-local static, built on the first call and handed out again on later ones,
 * so callers share one object and a change made to a returned material shows wherever it is used.
 * globeProfile is the outline behind the glass: glassMesh revolves it, and glassShards cuts that
 * finished mesh, so the pieces follow any change of shape. capMesh repeats the neck's proportions
 * by hand and has to be kept in step with it.
 */
#include "toys/light-bulbs/art.h"

#include <cmath>
#include <vector>

#include "engine/art/noise.h"
#include "engine/art/palette.h"
#include "engine/audio/synth.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "kit/kit.h"

namespace Game_34::art {

using namespace engine;

namespace {

// A pear-shaped globe narrowing into the neck that the cap screws onto.
std::vector<Vec2> globeProfile() {
    // Points run from the bottom of the globe upwards as {distance from the axis, height}, with
    // the globe's centre at height 0 and the neck towards positive y.
    std::vector<Vec2> p;
    const float r = kGlassRadius;
    for (int i = 0; i <= 14; ++i) {
        // The arc covers 78% of a half circle, from -90 degrees at the bottom pole to about +50.4
        // degrees. It ends near 0.64 r from the axis at height 0.77 r, from where the next points
        // narrow to 0.5 r and then 0.42 r.
        const float a = -1.5708f + 3.1416f * 0.78f * static_cast<float>(i) / 14.0f;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    p.push_back({r * 0.5f, r * 1.25f});
    p.push_back({r * 0.42f, r * 1.55f});
    // Returning to the axis at the same height closes the neck with a flat top.
    p.push_back({0, r * 1.55f});
    return p;
}

}  // namespace

MeshPtr glassMesh() {
    static const MeshPtr mesh = [] {
        meshes::RevolveOptions o;
        o.segments = 28;
        o.creaseAngle = 60;
        return meshes::revolve(globeProfile(), o);
    }();
    return mesh;
}

MeshPtr capMesh() {
    static const MeshPtr mesh = [] {
        // The radius equals the neck's 0.42 r. The cap starts at 1.5 r, a little under the glass
        // top at 1.55 r (0.48 against 0.496), so the two overlap and no gap shows.
        const float r = kGlassRadius * 0.42f, y0 = kGlassRadius * 1.5f;
        std::vector<Vec2> p{{0, y0}, {r, y0}};
        for (int i = 0; i < 4; ++i) {
            // Each thread is 0.045 high: the outline swells by 0.012 at 0.022 and is back at r by
            // 0.045. Four of them end at y0 + 0.18, which is the value of top below, so a new
            // count or pitch needs a new top.
            const float y = y0 + 0.045f * static_cast<float>(i);
            p.push_back({r + 0.012f, y + 0.022f});
            p.push_back({r, y + 0.045f});
        }
        const float top = y0 + 0.18f;
        p.push_back({r * 0.55f, top + 0.03f});
        p.push_back({0, top + 0.035f});
        meshes::RevolveOptions o;
        o.segments = 20;
        return meshes::revolve(p, o);
    }();
    return mesh;
}

MeshPtr filamentMesh() {
    static const MeshPtr mesh = meshes::torus(0.07f, 0.012f, 20, 6);
    return mesh;
}

MaterialPtr tentWall() {
    static const MaterialPtr m = [] {
        // One period of the canvas: a wide deep-red stripe and a narrow night-blue one, with
        // the weave's faint grain and the folds' soft shade at each seam.
        const int w = 128, h = 128;
        Image img(w, h);
        const ValueNoise grain(11);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
                // At 128 pixels across, columns 0 to 78 come out red and the other 49 blue: column
                // 78 gives u = 0.613 and column 79 gives 0.621.
                const bool red = u < 0.62f;
                Color c = red ? Color::hex(0x7A2437) : Color::hex(0x2A2D55);
                // Each stripe gets its own half sine, 0 at its edges and 1 in its middle, so fold
                // goes from 0.72 at a seam to 1 at the centre.
                const float seam = red ? std::sin(u / 0.62f * 3.14159f) : std::sin((u - 0.62f) / 0.38f * 3.14159f);
                const float fold = 0.72f + 0.28f * seam;
                // Halving the coordinates makes 128 pixels span 64 noise units, the same as the
                // period passed in, so the grain meets itself where the tile repeats.
                const float g = 0.92f + 0.08f * grain.periodic(static_cast<float>(x) * 0.5f, static_cast<float>(y) * 0.5f, 64, 64);
                img.setColor(x, y, Color(c.r * fold * g, c.g * fold * g, c.b * fold * g, 1));
            }
        return kit::tiledMaterial(std::move(img), "TentWall", {16, 3}, "Tent Wall", Color(0.04f, 0.04f, 0.04f, 1));
    }();
    return m;
}

MaterialPtr marqueeLamp() {
    static const MaterialPtr m = [] {
        auto mat = Material::unlit(Color::hex(0xFFE3A0));
        mat->name = "Marquee Lamp";
        return mat;
    }();
    return m;
}

MaterialPtr counterWood() {
    static const MaterialPtr m = [] {
        const int w = 256, h = 64;
        Image img(w, h);
        const ValueNoise grain(5);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The noise changes far faster down the image than across it (0.35 against 0.02 a
                // pixel), which draws it out into streaks along the counter.
                const float n = grain.fbm(static_cast<float>(x) * 0.02f, static_cast<float>(y) * 0.35f, 4);
                const float t = 0.8f + 0.25f * n;
                img.setColor(x, y, Color(0.55f * t, 0.33f * t, 0.18f * t, 1));
            }
        return kit::tiledMaterial(std::move(img), "CounterWood", {4, 1}, "Counter", Color(0.15f, 0.12f, 0.1f, 1));
    }();
    return m;
}

MaterialPtr glass() {
    static const MaterialPtr m = [] {
        // The glass is translucent so that the filament inside stays visible, and the emission
        // below keeps it glowing whatever light falls on it.
        auto mat = Material::transparentLit(Color::hex(0xFFF4D6).withAlpha(0.7f));
        mat->emission = Color(0.7f, 0.58f, 0.3f, 1);
        mat->specular = Color(1, 1, 1, 1);
        mat->shininess = 80;
        mat->rim = 1.6f;
        return mat;
    }();
    return m;
}

MaterialPtr brass() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit(Color::hex(0xC9A86A));
        mat->specular = Color(1, 0.95f, 0.8f, 1);
        mat->shininess = 50;
        return mat;
    }();
    return m;
}

MaterialPtr filament() {
    static const MaterialPtr m = Material::unlit(Color::hex(0xFFC25A));
    return m;
}

MaterialPtr launcherPaint() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit(Color::hex(0x5B6B8F));
        mat->specular = Color(0.4f, 0.4f, 0.4f, 1);
        return mat;
    }();
    return m;
}

MaterialPtr sparkle() {
    static const MaterialPtr m = [] {
        auto mat = Material::unlit(Color::white());
        // Additive blending only brightens what is behind, so overlapping sparks build up into a
        // hotter spot.
        mat->blend = BlendMode::Additive;
        mat->texture = softDotTexture();
        return mat;
    }();
    return m;
}

const VelkKit::Base::GamePlay::ShardSet& glassShards() {
    static const VelkKit::Base::GamePlay::ShardSet shards = [] {
        CutOptions cut;
        cut.capColor = Color::hex(0xFFF8E6);
        // The shards are cut in the mesh's own space, centred on the globe like the whole bulb, so
        // placing them at the bulb's position and rotation makes them start where the glass was.
        return VelkKit::Base::GamePlay::makeShards(*glassMesh(), 10, 7, glass(), cut);
    }();
    return shards;
}

ClipPtr shatterSound() {
    static const ClipPtr clip = synth::glassBreak(1);
    return clip;
}

ClipPtr missSound() {
    static const ClipPtr clip = synth::swoosh(0.16, 3);
    return clip;
}

}  // namespace Game_34::art
