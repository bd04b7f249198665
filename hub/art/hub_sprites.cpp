/*
 * Turns painted images into sprites and holds each in a function-local static, so painting happens
 * on the first call and later calls share the result.
 */
#include "hub/art/hub_sprites.h"

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/services/art_cache.h"
#include "hub/art/app_logo.h"

namespace {

engine::SpritePtr spriteOf(engine::Image image, const std::string& name) {
    auto texture = std::make_shared<engine::Texture>(std::move(image));
    texture->name = name;
    return engine::Sprite::whole(texture);
}

}  // namespace

engine::SpritePtr appLogoSprite() {
    static engine::SpritePtr s =
        spriteOf(engine::cachedArt("app-logo", [] { return paintAppLogo(512); }), "app logo");
    return s;
}

engine::SpritePtr splashBackgroundSprite() {
    static engine::SpritePtr s = [] {
        // Eight columns suffice because the colour changes only vertically; stretching sideways
        // loses nothing.
        engine::Image ramp(8, 256);
        engine::verticalGradient(ramp, engine::palette::backgroundTop, engine::palette::backgroundBottom);
        return spriteOf(std::move(ramp), "splash background");
    }();
    return s;
}
