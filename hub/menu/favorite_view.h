#pragma once
// The Favorite tab's panel: on its first frame it hides the tiles that are not
// favourites (keeping the authored order) and sizes the scrolling content.
#include "engine/core/component.h"

namespace engine {
class RectTransform;
}

// The tile grid in the 1080x1920 reference layout: at 540x960 and taller, two whole rows
// of tiles under the header and a third with its labels fit, and the fourth row peeks in
// to show that the grid scrolls.
inline constexpr float kTileWidth = 440, kTileHeight = 330, kRowGap = 140;
inline constexpr float kGridTop = 434, kGridFoot = 350;  // below the 404 header; above the foot
// Height of a tab's scrolling content for `count` tiles in two columns.
float hubContentHeight(int count);

class FavoriteView : public engine::Component {
public:
    engine::Ref<engine::RectTransform> transGame;
    engine::Ref<engine::RectTransform> allContent;
    void start() override;
};
