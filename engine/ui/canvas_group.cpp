#include "engine/ui/canvas_group.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace engine {

void CanvasGroup::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["alpha"] = alpha;
    fields["interactable"] = interactable;
    fields["blocksRaycasts"] = blocksRaycasts;
}

bool groupsAllowInteraction(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent())
        for (CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    return true;
}

}  // namespace engine
