/*
 * Supplies the materials of the green scene, painted or set up in code. Each getter keeps its
 * material in a function-local static initialised on the first call, so the work is done once and
 * later calls hand back the same pointer. A change made through that pointer therefore reaches
 * whatever else uses the material.
 */
#include "toys/mini-golf/art.h"

#include <cmath>

#include "engine/art/paint.h"
#include "engine/art/patterns.h"
#include "kit/kit.h"

namespace Game_35::art {

using engine::Color;

engine::MaterialPtr greenMaterial() {
    static const engine::MaterialPtr m = [] {
        // Mown stripes, as a green is cut in alternating directions.
        engine::Image img(128, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                // Bands of 32 rows alternate: 0-31 and 64-95 are light, 32-63 and 96-127 dark. Two
                // whole pairs fit the image, so the stripes carry on when it is tiled.
                const bool light = (y / 32) % 2 == 0;
                // The ripple shifts red, green and blue alike by at most 0.04. The two greens use
                // channels from about 0.30 to 0.75, so the sums stay within 0 to 1 without a
                // clamp.
                const float n = 0.04f * std::sin(static_cast<float>(x * 7 + y * 13) * 0.37f);
                const Color c = light ? Color::hex(0x6DBE5A) : Color::hex(0x5DAE4C);
                img.setColor(x, y, Color(c.r + n, c.g + n, c.b + n, 1));
            }
        return kit::tiledMaterial(std::move(img), "GolfGreen", {1, 4}, "Green");
    }();
    return m;
}

engine::MaterialPtr roughMaterial() {
    static const engine::MaterialPtr m = [] {
        engine::Image img(128, 128);
        engine::fillImage(img, engine::speckle(Color::hex(0x3F8A3A), Color::hex(0x347A31), 4.0f, 0.7f, 1.4f));
        return kit::tiledMaterial(std::move(img), "GolfRough", {10, 10}, "Rough");
    }();
    return m;
}

engine::MaterialPtr edgeMaterial() {
    static const engine::MaterialPtr m = [] {
        engine::Image img(256, 64);
        engine::fillImage(img, engine::woodGrain({.ringSpacing = 6.0f}, 0.0f));
        return kit::tiledMaterial(std::move(img), "GolfEdge", {4, 1}, "Edge", Color(0.15f, 0.15f, 0.15f, 1));
    }();
    return m;
}

engine::MaterialPtr cupMaterial() {
    static const engine::MaterialPtr m = [] {
        auto c = engine::Material::lit(Color::hex(0x1D2A1A));
        // With no highlight, the flat disc reads as a dark hole.
        c->specular = Color::black();
        return c;
    }();
    return m;
}

engine::MaterialPtr poleMaterial() {
    static const engine::MaterialPtr m = engine::Material::lit(Color::hex(0xF4F1EA));
    return m;
}

engine::MaterialPtr flagMaterial() {
    static const engine::MaterialPtr m = [] {
        auto f = engine::Material::lit(Color::hex(0xE8483F));
        // The flag is a flat quad, which would vanish from behind if its back were culled.
        f->cull = engine::CullMode::Off;
        return f;
    }();
    return m;
}

engine::MaterialPtr ballMaterial() {
    static const engine::MaterialPtr m = [] {
        auto b = engine::Material::lit(Color::hex(0xFAFAF7));
        b->specular = Color(0.7f, 0.7f, 0.7f, 1);
        b->shininess = 50;
        return b;
    }();
    return m;
}

}  // namespace Game_35::art
