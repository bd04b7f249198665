/*
 * Builds the table's colours and materials in code. Each material is made on the first call and
 * kept in a static, so callers share one object and a change to it shows wherever it is used. The
 * balls differ only in the colour ballColor() gives them; cloth and rail paint an image first and
 * tile it.
 */
#include "toys/billiards/art.h"

#include <array>

#include "engine/art/paint.h"
#include "engine/art/patterns.h"
#include "kit/kit.h"

namespace Game_23::art {

using engine::Color;

Color ballColor(int number) {
    static const std::array<Color, 8> solids = {Color::hex(0xF6F1E4), Color::hex(0xF2C12E), Color::hex(0x2F5FC4),
                                                Color::hex(0xD23A32), Color::hex(0x6C3E9E), Color::hex(0xF07F22),
                                                Color::hex(0x2E8B57), Color::hex(0x8C2A2A)};
    // The black is settled before the table is read, so 9 to 15 map to entries 1 to 7: ball 11
    // takes entry 3, a quarter of the way to white.
    if (number == 8) return Color::hex(0x1C1C22);
    if (number <= 0 || number > 15) return solids[0];
    // The higher numbers, a shade lighter, stand for the striped set.
    return number < 8 ? solids[static_cast<size_t>(number)]
                      : Color::lerp(solids[static_cast<size_t>(number - 8)], Color::white(), 0.25f);
}

engine::MaterialPtr ballMaterial(int number) {
    static std::array<engine::MaterialPtr, 16> cache;
    // Numbers outside 0 to 15 share slot 0, which matches the white that ballColor() returns for
    // them.
    engine::MaterialPtr& m = cache[static_cast<size_t>(number < 0 || number > 15 ? 0 : number)];
    if (!m) {
        m = engine::Material::lit(ballColor(number));
        m->specular = Color(0.9f, 0.9f, 0.9f, 1);
        m->shininess = 80;
    }
    return m;
}

engine::MaterialPtr clothMaterial() {
    static const engine::MaterialPtr m = [] {
        engine::Image img(128, 128);
        engine::fillImage(img, engine::speckle(Color::hex(0x2F7D4F), Color::hex(0x276B43), 2.0f, 0.5f, 1.0f));
        // The 6 by 11 repeats follow the proportions of the cloth box, 4.08 by 7.48, at 0.68 per
        // repeat both ways.
        return kit::tiledMaterial(std::move(img), "BilliardsCloth", {6, 11}, "Cloth");
    }();
    return m;
}

engine::MaterialPtr cushionMaterial() {
    static const engine::MaterialPtr m = [] {
        auto c = engine::Material::lit(Color::hex(0x23663F));
        c->specular = Color::black();
        return c;
    }();
    return m;
}

engine::MaterialPtr railMaterial() {
    static const engine::MaterialPtr m = [] {
        engine::Image img(256, 256);
        engine::fillImage(img, engine::woodGrain({.light = Color::hex(0x7A4527), .dark = Color::hex(0x4E2A17), .ringSpacing = 8.0f}, 90.0f));
        return kit::tiledMaterial(std::move(img), "BilliardsRail", {1, 4}, "Rail", Color(0.3f, 0.25f, 0.2f, 1));
    }();
    return m;
}

engine::MaterialPtr pocketMaterial() {
    static const engine::MaterialPtr m = [] {
        auto p = engine::Material::lit(Color::hex(0x111114));
        p->specular = Color::black();
        return p;
    }();
    return m;
}

engine::MaterialPtr diamondMaterial() {
    static const engine::MaterialPtr m = engine::Material::lit(Color::hex(0xF3E9D2));
    return m;
}

}  // namespace Game_23::art
