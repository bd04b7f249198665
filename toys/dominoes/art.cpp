/*
 * Each function makes its material or clip on the first call, holds it in a function-local static
 * and gives later callers the same shared pointer. Changing a returned material therefore changes
 * it on every object that wears it. The domino colours are the one set built together: six
 * materials, picked by index.
 */
#include "toys/dominoes/art.h"

#include <memory>
#include <vector>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/patterns.h"
#include "engine/audio/synth.h"
#include "kit/kit.h"

namespace Game_39::art {

using engine::Color;

engine::MaterialPtr dominoMaterial(int index) {
    static const std::vector<engine::MaterialPtr> looks = [] {
        std::vector<engine::MaterialPtr> out;
        for (int i = 0; i < 6; ++i) {
            auto mat = engine::Material::lit(engine::palette::accent(i));
            mat->name = "Domino";
            mat->specular = Color(0.5f, 0.5f, 0.5f, 1);
            mat->shininess = 48;
            out.push_back(mat);
        }
        return out;
    }();
    // The double modulo folds any index, negative ones included, into 0 to 5: 7 gives 1, and -1
    // gives (-1 + 6) % 6 = 5. A single % would keep the minus sign, and the cast to size_t would
    // turn that into a huge subscript.
    return looks[static_cast<size_t>(((index % 6) + 6) % 6)];
}

engine::MaterialPtr pipMaterial() {
    static const engine::MaterialPtr m = [] {
        auto mat = engine::Material::lit(engine::palette::backgroundTop);
        mat->name = "Pip";
        mat->specular = Color(0.3f, 0.3f, 0.3f, 1);
        mat->shininess = 32;
        return mat;
    }();
    return m;
}

engine::MaterialPtr ballMaterial() {
    static const engine::MaterialPtr m = [] {
        auto mat = engine::Material::lit(engine::palette::metal);
        mat->name = "Ball";
        mat->specular = Color(0.9f, 0.9f, 0.9f, 1);
        mat->shininess = 80;
        return mat;
    }();
    return m;
}

engine::MaterialPtr tableMaterial() {
    static const engine::MaterialPtr m = [] {
        engine::Image img(256, 256);
        engine::fillImage(img, engine::woodGrain({.light = engine::palette::woodLight, .dark = engine::palette::woodDark,
                                                  .ringSpacing = 10.0f},
                                                 0.0f));
        // Nothing reads img after this, so it can be handed over by move.
        return kit::tiledMaterial(std::move(img), "DominoTable", {8.5f, 8.5f}, "Table", Color(0.15f, 0.15f, 0.15f, 1));
    }();
    return m;
}

engine::ClipPtr knockSound() {
    static const engine::ClipPtr c = engine::synth::woodKnock(2);
    return c;
}

engine::ClipPtr ballSound() {
    static const engine::ClipPtr c = engine::synth::ballClick(1);
    return c;
}

engine::ClipPtr shootSound() {
    static const engine::ClipPtr c = engine::synth::swoosh(0.2, 7);
    return c;
}

}  // namespace Game_39::art
