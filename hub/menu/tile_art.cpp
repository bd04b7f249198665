#include "hub/menu/tile_art.h"

#include <cmath>
#include <map>
#include <memory>

#include "engine/art/font.h"
#include "engine/art/gradient.h"
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/art/sprite_art.h"
#include "engine/art/text_render.h"
#include "engine/services/art_cache.h"

using namespace engine;

namespace {

SpritePtr spriteOf(Image image, const std::string& name) {
    auto tex = std::make_shared<Texture>(std::move(image));
    tex->name = name;
    return Sprite::whole(tex);
}

// A soft shadow and the shape in one call: the motifs' house style.
void solid(Image& img, const Shape& s, Color c, float shadow = 4.0f) {
    if (shadow > 0) dropShadow(img, s, ShadowStyle{{0, shadow * 0.6f}, shadow, 0, palette::shadow, false});
    fillShape(img, s, c);
}

void paintSwitchBoard(Image& img, float z) {
    Shape plate = Shape::roundedRect({z * 0.28f, z * 0.16f, z * 0.44f, z * 0.68f}, z * 0.08f);
    solid(img, plate, palette::surface, z * 0.03f);
    bevel(img, plate);
    Shape rocker = Shape::roundedRect({z * 0.38f, z * 0.26f, z * 0.24f, z * 0.48f}, z * 0.05f);
    fillShape(img, rocker, palette::surfaceSunken);
    Shape upper = Shape::roundedRect({z * 0.39f, z * 0.27f, z * 0.22f, z * 0.24f}, z * 0.05f);
    fillShape(img, upper, palette::sun);
    glossHighlight(img, upper);
    fillShape(img, Shape::circle({z * 0.5f, z * 0.39f}, z * 0.03f), palette::inkLight);
}

void paintBubbles(Image& img, float z) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            Vec2 p{z * (0.25f + 0.25f * c), z * (0.25f + 0.25f * r)};
            Shape b = Shape::circle(p, z * 0.105f);
            bool popped = r == 1 && c == 2;
            dropShadow(img, b, ShadowStyle{{0, z * 0.02f}, z * 0.02f, 0, palette::shadow, true});
            fillShape(img, b, popped ? palette::glass.withAlpha(0.35f) : palette::glass.withAlpha(0.85f));
            strokeShape(img, b, z * 0.012f, palette::outline.withAlpha(0.35f));
            if (!popped) fillShape(img, Shape::ellipse(p + Vec2{-z * 0.035f, -z * 0.04f}, {z * 0.035f, z * 0.022f}),
                                   palette::highlight);
        }
}

void paintPiano(Image& img, float z) {
    Shape body = Shape::roundedRect({z * 0.12f, z * 0.22f, z * 0.76f, z * 0.56f}, z * 0.06f);
    solid(img, body, palette::ink, z * 0.03f);
    for (int k = 0; k < 7; ++k) {
        float x = z * (0.16f + k * 0.098f);
        fillShape(img, Shape::roundedRect({x, z * 0.3f, z * 0.09f, z * 0.42f}, z * 0.015f), palette::surface);
    }
    for (int k : {0, 1, 3, 4, 5}) {
        float x = z * (0.16f + k * 0.098f + 0.065f);
        fillShape(img, Shape::roundedRect({x, z * 0.3f, z * 0.058f, z * 0.25f}, z * 0.01f), palette::ink);
    }
}

void paintKnife(Image& img, float z) {
    Shape disc = Shape::circle({z * 0.5f, z * 0.6f}, z * 0.3f);
    solid(img, disc, palette::woodLight, z * 0.03f);
    for (float r : {0.22f, 0.14f, 0.07f}) strokeShape(img, Shape::circle({z * 0.5f, z * 0.6f}, z * r), z * 0.012f, palette::woodDark);
    Shape blade = Shape::polygon({{z * 0.47f, z * 0.08f}, {z * 0.53f, z * 0.08f}, {z * 0.55f, z * 0.45f}, {z * 0.45f, z * 0.45f}});
    fillShape(img, Shape::polygon({{z * 0.5f, z * 0.52f}, {z * 0.455f, z * 0.45f}, {z * 0.545f, z * 0.45f}}), palette::metal);
    fillShape(img, blade, palette::ink);
    fillShape(img, Shape::roundedRect({z * 0.42f, z * 0.43f, z * 0.16f, z * 0.04f}, z * 0.02f), palette::sun);
}

void paintSlime(Image& img, float z) {
    Shape blob = Shape::ellipse({z * 0.5f, z * 0.58f}, {z * 0.36f, z * 0.24f})
                     .unite(Shape::ellipse({z * 0.42f, z * 0.42f}, {z * 0.18f, z * 0.16f}))
                     .unite(Shape::ellipse({z * 0.6f, z * 0.46f}, {z * 0.16f, z * 0.14f}));
    solid(img, blob, Color::hex(0xF58FC4), z * 0.03f);
    glossHighlight(img, blob, GlossStyle{0.6f, 0.4f, z * 0.04f, 3.0f});
    fillShape(img, Shape::ellipse({z * 0.4f, z * 0.38f}, {z * 0.06f, z * 0.035f}), palette::highlight);
}

void paintCube(Image& img, float z) {
    Vec2 c{z * 0.5f, z * 0.5f};
    float s = z * 0.3f;
    // An isometric cube: the front corner at the centre, three faces of 3x3 stickers.
    Vec2 R{s * 0.87f, -s * 0.5f}, L{-s * 0.87f, -s * 0.5f}, D{0, s};
    dropShadow(img, Shape::circle(c, s * 1.02f), ShadowStyle{{0, z * 0.03f}, z * 0.04f, 0, palette::shadow, false});
    struct Face {
        Vec2 a, b;
        Color color;
    } faces[3] = {{R, L, palette::sun}, {R, D, palette::coral}, {L, D, palette::ocean}};
    for (const Face& f : faces) {
        fillShape(img, Shape::polygon({c, c + f.a, c + f.a + f.b, c + f.b}).offset(z * 0.01f), palette::ink);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                float u0 = (i + 0.12f) / 3, u1 = (i + 0.88f) / 3, v0 = (j + 0.12f) / 3, v1 = (j + 0.88f) / 3;
                fillShape(img,
                          Shape::polygon({c + f.a * u0 + f.b * v0, c + f.a * u1 + f.b * v0, c + f.a * u1 + f.b * v1,
                                          c + f.a * u0 + f.b * v1}),
                          f.color);
            }
    }
}

void paintLetter(Image& img, float z, const std::string& name, int seed) {
    Shape disc = Shape::circle({z * 0.5f, z * 0.5f}, z * 0.32f);
    solid(img, disc, palette::accent(seed), z * 0.03f);
    glossHighlight(img, disc);
    if (const Font* font = systemFont(FontWeight::Bold)) {
        std::string letter = name.empty() ? "?" : name.substr(0, 1);
        TextStyle style;
        style.size = z * 0.34f;
        style.align = TextAlign::Center;
        style.valign = TextVAlign::Middle;
        renderText(img, *font, letter, style, Rect(0, 0, z, z), palette::inkLight);
    }
}

void paintHouse(Image& img, float z, Color c) {
    Shape roof = Shape::polygon({{z * 0.5f, z * 0.16f}, {z * 0.86f, z * 0.48f}, {z * 0.14f, z * 0.48f}});
    Shape body = Shape::roundedRect({z * 0.24f, z * 0.44f, z * 0.52f, z * 0.4f}, z * 0.05f);
    Shape door = Shape::roundedRect({z * 0.43f, z * 0.58f, z * 0.14f, z * 0.26f}, z * 0.04f);
    fillShape(img, roof.offset(z * 0.03f).unite(body).subtract(door), c);
}

void paintClock(Image& img, float z, Color c) {
    fillShape(img, Shape::ring({z * 0.5f, z * 0.5f}, z * 0.3f, z * 0.08f), c);
    fillShape(img, Shape::capsule({z * 0.5f, z * 0.5f}, {z * 0.5f, z * 0.3f}, z * 0.04f), c);
    fillShape(img, Shape::capsule({z * 0.5f, z * 0.5f}, {z * 0.64f, z * 0.58f}, z * 0.04f), c);
}

}  // namespace

Image paintTileIcon(int buildNumber, const std::string& displayName, int size) {
    Image img(size, size);
    float z = static_cast<float>(size);
    switch (buildNumber) {
        case 1: paintSwitchBoard(img, z); break;
        case 2: paintBubbles(img, z); break;
        case 8: paintPiano(img, z); break;
        case 10: paintKnife(img, z); break;
        case 11: paintSlime(img, z); break;
        case 23: paintCube(img, z); break;
        default: paintLetter(img, z, displayName, buildNumber); break;
    }
    return img;
}

SpritePtr tileFaceSprite(int colorIndex) {
    static std::map<int, SpritePtr> cache;
    int key = ((colorIndex % 7) + 7) % 7;
    auto& s = cache[key];
    if (!s)
        s = spriteOf(cachedArt("tile-" + std::to_string(key), [&] { return glossyTile(264, 210, palette::pastel(key), 34).image; }),
                     "tile");
    return s;
}

SpritePtr tileIconSprite(int buildNumber, const std::string& displayName) {
    static std::map<int, SpritePtr> cache;
    auto& s = cache[buildNumber];
    if (!s)
        s = spriteOf(cachedArt("tile-icon-" + std::to_string(buildNumber),
                               [&] { return paintTileIcon(buildNumber, displayName, 192); }),
                     "icon" + std::to_string(buildNumber));
    return s;
}

SpritePtr tabIconSprite(HubTab tab, bool on) {
    static std::map<int, SpritePtr> cache;
    auto& s = cache[static_cast<int>(tab) * 2 + (on ? 1 : 0)];
    if (s) return s;
    Image img(96, 96);
    Color c = on ? palette::inkLight : palette::inkMuted;
    switch (tab) {
        case HubTab::Home: paintHouse(img, 96, c); break;
        case HubTab::Favorite: fillShape(img, Shape::heart({48, 50}, 66), on ? palette::inkLight : palette::coral); break;
        case HubTab::Recent: paintClock(img, 96, c); break;
    }
    s = spriteOf(std::move(img), "tab");
    return s;
}

SpritePtr tabBackgroundSprite(bool active) {
    static SpritePtr cache[2];
    auto& s = cache[active ? 1 : 0];
    if (!s) {
        Image img(300, 120);
        Shape pill = Shape::roundedRect({6, 6, 288, 104}, 52);
        if (active) {
            dropShadow(img, pill, ShadowStyle{{0, 3}, 4, 0, palette::shadow, false});
            fillShape(img, pill, palette::teal);
            glossHighlight(img, pill, GlossStyle{0.35f, 0.45f, 4, 2});
        } else {
            fillShape(img, pill, palette::surfaceSunken);
        }
        s = spriteOf(std::move(img), active ? "tabOn" : "tabOff");
    }
    return s;
}

SpritePtr titleBarSprite() {
    static SpritePtr s;
    if (!s) {
        Image img(64, 64);
        verticalGradient(img, palette::surface, palette::surface.withAlpha(0.92f));
        s = spriteOf(std::move(img), "titleBar");
    }
    return s;
}

SpritePtr headerShadowSprite() {
    static SpritePtr s;
    if (!s) {
        Image img(8, 32);
        verticalGradient(img, palette::shadow.withAlpha(0.16f), palette::shadow.withAlpha(0.0f), false);
        s = spriteOf(std::move(img), "headerShadow");
    }
    return s;
}

SpritePtr hubBackdropSprite() {
    static SpritePtr s;
    if (!s) {
        Image img(64, 256);
        verticalGradient(img, palette::backgroundTop, palette::backgroundBottom);
        s = spriteOf(std::move(img), "backdrop");
    }
    return s;
}
