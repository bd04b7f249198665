/*
 * Makes the cradle's two metals and two woods. Each getter builds its material on the first call
 * and keeps it in a static, so objects asking for the same one share it.
 */
#include "toys/newtons-cradle/art.h"

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/patterns.h"
#include "kit/kit.h"

namespace Game_45::art {

using engine::Color;

engine::MaterialPtr steelMaterial() {
    static const engine::MaterialPtr m = [] {
        auto s = engine::Material::lit(Color::hex(0xA9B0BC));
        s->specular = Color(1, 1, 1, 1);
        // A higher shininess tightens the highlight, which sets the balls at 110 apart from the
        // frame's 70.
        s->shininess = 110;
        s->rim = 1.6f;
        return s;
    }();
    return m;
}

engine::MaterialPtr chromeMaterial() {
    static const engine::MaterialPtr m = [] {
        auto s = engine::Material::lit(Color::hex(0xC9CED8));
        s->specular = Color(0.9f, 0.9f, 0.9f, 1);
        s->shininess = 70;
        return s;
    }();
    return m;
}

engine::MaterialPtr baseMaterial() {
    static const engine::MaterialPtr m = [] {
        engine::Image img(256, 256);
        engine::fillImage(img, engine::woodGrain({.light = Color::hex(0x6B4128), .dark = Color::hex(0x3E2416), .ringSpacing = 9.0f}, 0.0f));
        return kit::tiledMaterial(std::move(img), "CradleBase", {2, 1}, "Base", Color(0.25f, 0.2f, 0.18f, 1));
    }();
    return m;
}

engine::MaterialPtr tableMaterial() {
    static const engine::MaterialPtr m = [] {
        engine::Image img(256, 256);
        // Fields left out of the braces keep their defaults, so the table has the stock light and
        // dark shades while the base names its own pair.
        engine::fillImage(img, engine::woodGrain({.ringSpacing = 7.0f}, 90.0f));
        return kit::tiledMaterial(std::move(img), "CradleTable", {3, 3}, "Table", Color(0.08f, 0.08f, 0.08f, 1));
    }();
    return m;
}

}  // namespace Game_45::art
