/*
 * Builds the pen's look from code: profiles revolved into solids, an outline extruded for the
 * clip, and a notebook page painted into a texture. pen() does the work on its first call and then
 * hands out the same constant Pen; the two clicks are cached the same way. The fixed parts share
 * one frame, while plunger and tip are drawn about the origin of the part that slides.
 */
#include "toys/pen-clicking/art.h"

#include <cmath>
#include <memory>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/render/mesh_builders.h"
#include "toys/pen-clicking/sounds.h"

namespace Game_36::art {

namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

engine::MaterialPtr shiny(Color c, float shininess, Color specular) {
    auto m = engine::Material::lit(c);
    m->shininess = shininess;
    m->specular = specular;
    return m;
}

// Ruled notebook paper: cream, pale blue lines, a red margin, a little tooth, and the
// pen's soft shadow falling to its right.
Image page(int width, int height) {
    Image img(width, height);
    engine::verticalGradient(img, Color::hex(0xFBF7EE), Color::hex(0xEFE8DA));
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Sizes are fractions of the image: at 990 high the first line lies at 89.1 and the rest
    // follow 35.64 apart, 26 in all. The max keeps a line at least one pixel thick on a small
    // image.
    for (float y = h * 0.09f; y < h; y += h * 0.036f)
        engine::fillShape(img, engine::Shape::rect({0, y, w, std::max(1.0f, h * 0.0021f)}), Color::hex(0x9DBCE0).withAlpha(0.7f));
    engine::fillShape(img, engine::Shape::rect({w * 0.41f, 0, std::max(1.0f, w * 0.0015f), h}), Color::hex(0xE89A9A).withAlpha(0.8f));
    // The pen's shadow, long and soft, a little right of where it stands.
    engine::fillShape(img, engine::Shape::capsule({w * 0.49f, h * 0.37f}, {w * 0.49f, h * 0.68f}, w * 0.007f),
                      engine::palette::shadow.withAlpha(0.16f), 1.0f, w * 0.012f);
    // Darkening grows with the squared distance from the centre: 0.1375 at the middle of an edge,
    // and the cap of 0.22 in the corners, where the formula gives 0.275.
    engine::Paint vignette([w, h](Vec2 p) {
        float dx = p.x / w - 0.5f, dy = p.y / h - 0.5f;
        return Color(0.30f, 0.24f, 0.20f, std::min(0.22f, (dx * dx + dy * dy) * 0.55f));
    });
    engine::fillShape(img, engine::Shape::rect({0, 0, w, h}), vignette);
    return img;
}

engine::MeshPtr turned(std::vector<Vec2> profile, int segments = 40) {
    engine::meshes::RevolveOptions options;
    options.segments = segments;
    return engine::meshes::revolve(profile, options);
}

}  // namespace

const Pen& pen() {
    static const Pen p = [] {
        Pen s;
        // Profile points are radius and height. From nose to band each profile starts where the
        // one before ends, as at 0.29, 1.5 between nose and grip, so moving one end means moving
        // its neighbour too.
        s.nose = turned({{0.06f, 0.5f}, {0.1f, 0.52f}, {0.24f, 1.2f}, {0.29f, 1.42f}, {0.29f, 1.5f}});
        s.grip = turned({{0.29f, 1.5f}, {0.335f, 1.62f}, {0.335f, 2.95f}, {0.3f, 3.08f}});
        s.barrel = turned({{0.3f, 3.08f}, {0.305f, 6.65f}});
        s.band = turned({{0.305f, 6.65f}, {0.315f, 6.7f}, {0.315f, 6.95f}, {0.28f, 7.02f}, {0.22f, 7.02f}});
        s.plunger = turned({{0.19f, 0.1f}, {0.19f, 1.05f}, {0.16f, 1.2f}, {0.08f, 1.26f}, {0.0f, 1.27f}});
        // With the moving part at y 6.75 the point is at 0.85, inside the nose, whose opening is
        // at 0.5; at 6.05 it is at 0.15, so 0.35 of it shows.
        s.tip = turned({{0.0f, -5.9f}, {0.02f, -5.89f}, {0.034f, -5.84f}, {0.055f, -5.62f}, {0.06f, -5.0f}}, 24);
        engine::meshes::ExtrudeOptions bevel;
        bevel.bevel = 0.015f;
        s.clip = engine::meshes::extrude(engine::outlines::roundedRect(0.17f, 2.6f, 0.08f), 0.05f, bevel);

        s.chrome = shiny(Color::hex(0xD9DEE6), 90.0f, Color(0.95f, 0.95f, 1.0f, 1));
        s.rubber = shiny(Color::hex(0x3B4058), 8.0f, Color(0.12f, 0.12f, 0.15f, 1));
        s.plastic = shiny(engine::palette::teal, 60.0f, Color(0.6f, 0.6f, 0.6f, 1));
        s.plungerPlastic = shiny(engine::palette::lighten(engine::palette::teal, 0.25f), 60.0f, Color(0.6f, 0.6f, 0.6f, 1));
        s.brass = shiny(Color::hex(0xD8B26A), 70.0f, Color(1.0f, 0.9f, 0.7f, 1));
        auto paper = std::make_shared<engine::Texture>(page(1530, 990));
        paper->name = "notebook page";
        // Unlit, so the painted gradient and shadow show as they are, whatever the scene's lights
        // do.
        s.page = engine::Material::unlit(Color::white(), paper);
        return s;
    }();
    return p;
}

engine::ClipPtr clickOut() {
    static const engine::ClipPtr clip = sounds::penClick(true);
    return clip;
}

engine::ClipPtr clickIn() {
    static const engine::ClipPtr clip = sounds::penClick(false);
    return clip;
}

}  // namespace Game_36::art
