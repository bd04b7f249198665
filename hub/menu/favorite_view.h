#pragma once
// The Favorite tab's panel: on its first frame it hides the tiles that are not
// favourites (keeping the authored order) and sizes the scrolling content.
#include "engine/core/component.h"

namespace engine {
class RectTransform;
}

// Height of a tab's scrolling content for `count` tiles in two columns.
float hubContentHeight(int count);

class FavoriteView : public engine::Component {
public:
    engine::Ref<engine::RectTransform> transGame;
    engine::Ref<engine::RectTransform> allContent;
    void start() override;
};
