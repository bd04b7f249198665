#pragma once
// The hub menu's pictures, painted in code once per process: tile faces, the frame for
// each entry's icon, the tab icons and backgrounds, the title bar and the backdrop.
#include <string>

#include "engine/art/image.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"

enum class HubTab { Home, Favorite, Recent };

engine::SpritePtr tileFaceSprite(int colorIndex);
// A row's tile icon as its entry paints it (a lettered medallion for rows without a painter).
engine::SpritePtr tileIconSprite(const engine::SceneInfo& row);
engine::Image paintTileIcon(const engine::SceneInfo& row, int size);
engine::SpritePtr tabIconSprite(HubTab tab, bool on);
engine::SpritePtr tabBackgroundSprite(bool active);
engine::SpritePtr titleBarSprite();
// A soft shade under the header, over the scrolling tiles.
engine::SpritePtr headerShadowSprite();
engine::SpritePtr hubBackdropSprite();
