#pragma once
// The hub menu's pictures, painted in code once per process: tile faces, each game's
// icon, the tab icons and backgrounds, the title bar and the backdrop.
#include <string>

#include "engine/art/image.h"
#include "engine/render/texture.h"

enum class HubTab { Home, Favorite, Recent };

engine::SpritePtr tileFaceSprite(int colorIndex);
// The icon of the game with this build number (a lettered medallion for games without one).
engine::SpritePtr tileIconSprite(int buildNumber, const std::string& displayName);
engine::Image paintTileIcon(int buildNumber, const std::string& displayName, int size);
engine::SpritePtr tabIconSprite(HubTab tab, bool on);
engine::SpritePtr tabBackgroundSprite(bool active);
engine::SpritePtr titleBarSprite();
// A soft shade under the header, over the scrolling tiles.
engine::SpritePtr headerShadowSprite();
engine::SpritePtr hubBackdropSprite();
