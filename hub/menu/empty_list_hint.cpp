/*
 * Shows a hint text while its list has no active child; hidden children count as absent.
 */
#include "hub/menu/empty_list_hint.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"

void EmptyListHint::lateUpdate() {
    engine::RectTransform* l = list.get();
    engine::TextView* t = text.get();
    if (!l || !t) return;
    bool empty = true;
    for (const auto& child : l->gameObject()->children())
        if (child->activeSelf()) empty = false;
    // Checked every frame, so setEnabled is called only on a change.
    if (t->enabled() != empty) t->setEnabled(empty);
}
