/*
 * Dumps a group's settings and walks up the parents to decide whether widgets take input.
 */
#include "engine/ui/canvas_group.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/ui_parts.h"

namespace engine {

void CanvasGroup::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["alpha"] = alpha;
    fields["interactable"] = interactable;
    fields["blocksRaycasts"] = blocksRaycasts;
}

// The nearest group is asked first. One that ignores its parents ends the walk, so a blocking
// group above it has no say; with no live groups the answer is true.
bool groupsAllowInteraction(const GameObject* object) {
    UIParts scratch;
    for (const GameObject* o = object; o; o = o->parent())
        for (CanvasGroup* g : uiPartsOf(*o, scratch).groups) {
            if (!isLive(g)) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    return true;
}

}  // namespace engine
