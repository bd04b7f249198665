/*
 * Paints a picture the first time it is asked for, wraps it in a texture and sprite, and keeps
 * that sprite in a function-local static. Later calls return the same pointer, so a change made
 * through one holder shows for all holders. Painters run through the art cache under a text key,
 * which has to differ for each picture.
 */
#include "kit/art/kit_sprites.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/sprite_art.h"
#include "engine/services/art_cache.h"

namespace {

constexpr int kIconPixels = 128;

engine::SpritePtr spriteOf(engine::Image image, const std::string& name) {
    auto texture = std::make_shared<engine::Texture>(std::move(image));
    texture->name = name;
    return engine::Sprite::whole(texture);
}

// Names a colour by its exact bits, so two colours never share a stored picture.
std::string colourName(engine::Color c) {
    // Four groups of 8 hex digits plus the terminator need 33 bytes. Opaque white gives "3f800000"
    // four times, since that is the bit pattern of 1.0f.
    char name[40];
    uint32_t bits[4];
    const float channels[4] = {c.r, c.g, c.b, c.a};
    std::memcpy(bits, channels, sizeof bits);
    std::snprintf(name, sizeof name, "%08x%08x%08x%08x", bits[0], bits[1], bits[2], bits[3]);
    return name;
}

// Carries the art's border over to the sprite; spriteOf alone leaves it unset.
engine::SpritePtr slicedSprite(const engine::SpriteArt& art, const std::string& name) {
    engine::SpritePtr sprite = spriteOf(art.image, name);
    sprite->border = art.border.asLeftBottomRightTop();
    return sprite;
}

}  // namespace

engine::SpritePtr hubIconSprite(HubIcon icon) {
    static std::map<HubIcon, engine::SpritePtr> cache;
    engine::SpritePtr& s = cache[icon];
    if (!s) {
        // The cache key follows the enumerator's number, so renumbering HubIcon moves icons to
        // other keys.
        std::string id = std::to_string(static_cast<int>(icon));
        s = spriteOf(engine::cachedArt("hub-icon-" + id, [&] { return paintHubIcon(icon, kIconPixels); }),
                     "hub icon " + id);
    }
    return s;
}

engine::SpritePtr roundButtonSprite() {
    static engine::SpritePtr s = spriteOf(
        engine::cachedArt("round-button",
                          [] { return engine::roundButton(kIconPixels, engine::palette::surface).image; }),
        "round button");
    return s;
}

engine::SpritePtr barSprite() {
    static engine::SpritePtr s =
        slicedSprite(engine::cachedSpriteArt(
                         "overlay-bar", [] { return engine::panel(160, 120, engine::palette::surface, 44); }),
                     "overlay bar");
    return s;
}

engine::SpritePtr dialogSprite() {
    static engine::SpritePtr s =
        slicedSprite(engine::cachedSpriteArt(
                         "dialog", [] { return engine::panel(200, 200, engine::palette::surface, 56); }),
                     "dialog");
    return s;
}

engine::SpritePtr pillButtonSprite(engine::Color color) {
    static std::map<std::tuple<float, float, float, float>, engine::SpritePtr> cache;
    // A new colour inserts a null slot, which the block below fills; map references stay valid as
    // other colours are added.
    engine::SpritePtr& s = cache[{color.r, color.g, color.b, color.a}];
    if (!s) {
        s = slicedSprite(engine::cachedSpriteArt("pill-" + colourName(color),
                                                 [color] { return engine::glossyTile(200, 120, color, 56); }),
                         "pill button");
    }
    return s;
}

