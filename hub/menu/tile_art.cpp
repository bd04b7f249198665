/*
 * Paints the menu's pictures into images and wraps them as sprites for the widgets to share. Each
 * sprite function keeps its result in a function-local static, so the first call paints and later
 * calls hand back the same pointer. Tile faces, tile icons and tab backgrounds also pass through
 * cachedArt, under a string key that must tell one picture from another. paintTileIcon stands
 * apart: it paints a fresh image on each call, at whatever size is asked for, and tileIconSprite
 * adds the caching.
 */
#include "hub/menu/tile_art.h"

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
#include "kit/icons.h"

using namespace engine;

namespace {

SpritePtr spriteOf(Image image, const std::string& name) {
    auto tex = std::make_shared<Texture>(std::move(image));
    tex->name = name;
    return Sprite::whole(tex);
}

// All measures are fractions of z, so the medallion scales with the image: at 192 pixels the
// disc's radius is 61.44. An empty name gives "?", and without a bold system font the disc stays
// without a letter.
void paintLetter(Image& img, float z, const std::string& name, int seed) {
    Shape disc = Shape::circle({z * 0.5f, z * 0.5f}, z * 0.32f);
    kit::iconShape(img, disc, palette::accent(seed), z * 0.03f);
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

void paintHouse(Image& img, float z, Color c) { fillShape(img, kit::houseShape(z), c); }

// Both hands start at the centre. At z = 96 they run from (48, 48) to (48, 28.8) and to about
// (61.4, 55.7), which keeps them inside the ring.
void paintClock(Image& img, float z, Color c) {
    fillShape(img, Shape::ring({z * 0.5f, z * 0.5f}, z * 0.3f, z * 0.08f), c);
    fillShape(img, Shape::capsule({z * 0.5f, z * 0.5f}, {z * 0.5f, z * 0.3f}, z * 0.04f), c);
    fillShape(img, Shape::capsule({z * 0.5f, z * 0.5f}, {z * 0.64f, z * 0.58f}, z * 0.04f), c);
}

}  // namespace

// The entry's own painter comes first. The fallback takes its accent colour from the build index,
// so a row keeps its colour however the tiles are ordered.
Image paintTileIcon(const SceneInfo& row, int size) {
    Image img(size, size);
    if (row.paintIcon)
        row.paintIcon(img);
    else
        paintLetter(img, static_cast<float>(size), row.displayName, row.buildIndex);
    return img;
}

SpritePtr tileFaceSprite(int colorIndex) {
    static std::map<int, SpritePtr> cache;
    // The second modulo brings negative indices into 0..6, since % keeps the sign in C++: -1 gives
    // -1 + 7 = 6, and 9 gives 2. The same key names the cached art and picks the pastel, so the
    // two agree.
    int key = ((colorIndex % 7) + 7) % 7;
    auto& s = cache[key];
    if (!s)
        s = spriteOf(cachedArt("tile-" + std::to_string(key), [&] { return glossyTile(264, 210, palette::pastel(key), 34).image; }),
                     "tile");
    return s;
}

SpritePtr tileIconSprite(const SceneInfo& row) {
    static std::map<int, SpritePtr> cache;
    // The build index is the whole key here and in cachedArt, so rows must have distinct indices
    // to get distinct icons.
    auto& s = cache[row.buildIndex];
    if (!s)
        s = spriteOf(cachedArt("tile-icon-" + std::to_string(row.buildIndex), [&] { return paintTileIcon(row, 192); }),
                     "icon" + std::to_string(row.buildIndex));
    return s;
}

SpritePtr tabIconSprite(HubTab tab, bool on) {
    static std::map<int, SpritePtr> cache;
    // Two slots for each tab, off then on: Favorite when on is 1 * 2 + 1 = 3. The reference points
    // into the map, so assigning s below fills the cache.
    auto& s = cache[static_cast<int>(tab) * 2 + (on ? 1 : 0)];
    if (s) return s;
    Image img(96, 96);
    Color c = on ? palette::inkLight : palette::inkMuted;
    switch (tab) {
        case HubTab::Home: paintHouse(img, 96, c); break;
        // The heart keeps a colour of its own when off, where the other two tabs turn muted.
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
        Image img = cachedArt(active ? "tab-on" : "tab-off", [active] {
            Image img(300, 120);
            Shape pill = Shape::roundedRect({6, 6, 288, 104}, 52);
            if (active) {
                // The shadow goes down before the pill, which then covers the part of it that lies
                // underneath.
                dropShadow(img, pill, ShadowStyle{{0, 3}, 4, 0, palette::shadow, false});
                // A deep teal, so the white label reads on it (above 4.5:1).
                fillShape(img, pill, Color::hex(0x25736E));
                glossHighlight(img, pill, GlossStyle{0.22f, 0.45f, 4, 2});
            } else {
                fillShape(img, pill, palette::surfaceSunken);
            }
            return img;
        });
        s = spriteOf(std::move(img), active ? "tabOn" : "tabOff");
    }
    return s;
}

SpritePtr titleBarSprite() {
    static SpritePtr s;
    if (!s) {
        Image img(64, 64);
        // Opaque: the tiles scroll under it. A touch deeper at its foot, above its shadow.
        verticalGradient(img, palette::surface, Color::lerp(palette::surface, palette::surfaceSunken, 0.25f));
        s = spriteOf(std::move(img), "titleBar");
    }
    return s;
}

SpritePtr headerShadowSprite() {
    static SpritePtr s;
    if (!s) {
        Image img(8, 32);
        // Both ends use the same shadow colour and differ in alpha alone, so the shade fades out
        // over the tiles without a change of hue.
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
