/*
 * Narrows a full set of tiles to the favourites, matched by scene name, and fits the scroll height
 * to their number.
 */
#include "hub/menu/favorite_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "kit/data/data_api_controller.h"
#include "hub/menu/button_ui.h"

float hubContentHeight(int count) {
    // An odd last tile takes a whole row: 5 tiles give 2 + 1 = 3 rows, and 434 + 3 * 470 - 140 +
    // 350 = 2054.
    int rows = count / 2 + count % 2;
    return kGridTop + static_cast<float>(rows) * (kTileHeight + kRowGap) - kRowGap + kGridFoot;
}

void FavoriteView::start() {
    DataAPIController* data = DataAPIController::Instance();
    if (!data || !transGame || !allContent) return;
    std::shared_ptr<StringMap> favorites = data->GetListFavorites();
    for (const auto& child : transGame->gameObject()->children()) {
        ButtonUI* tile = child->getComponent<ButtonUI>();
        // A null map hides every tile.
        if (tile && !(favorites && favorites->contains(tile->nameChange))) child->setActive(false);
    }
    int n = favorites ? static_cast<int>(favorites->size()) : 0;
    allContent->setSizeWithCurrentAnchors(engine::Axis::Vertical, hubContentHeight(n));
}
