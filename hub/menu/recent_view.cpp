/*
 * Finds the tiles of recently opened games among those already built under transGame and moves
 * them into order; no tile is created here. start fills btnUIs first, because ReturnBtnContent
 * searches that list.
 */
#include "hub/menu/recent_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "kit/data/data_api_controller.h"
#include "hub/menu/button_ui.h"
#include "hub/menu/favorite_view.h"

void RecentView::start() {
    DataAPIController* data = DataAPIController::Instance();
    if (!data || !transGame || !allContent) return;
    std::shared_ptr<StringMap> recents = data->GetListRecent();
    btnUIs.clear();
    for (const auto& child : transGame->gameObject()->children())
        if (ButtonUI* b = child->getComponent<ButtonUI>()) btnUIs.push_back(b->ref<ButtonUI>());
    if (recents)
        for (const auto& [key, value] : *recents) {
            if (ButtonUI* tile = ReturnBtnContent(key)) {
                tile->gameObject()->setActive(true);
                // Each match becomes the last sibling in turn, so the matches end up in map order:
                // with keys A then B, A goes last and then B goes after it.
                tile->gameObject()->setSiblingIndex(tile->gameObject()->parent()->childCount() - 1);
            }
        }
    // A null map counts as zero entries, and the height is still set for that case.
    int n = recents ? static_cast<int>(recents->size()) : 0;
    allContent->setSizeWithCurrentAnchors(engine::Axis::Vertical, hubContentHeight(n));
}

ButtonUI* RecentView::ReturnBtnContent(const std::string& nameCheck) const {
    for (const auto& b : btnUIs)
        if (b && b->nameChange == nameCheck) return b.get();
    return nullptr;
}
