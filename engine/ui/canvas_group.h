#pragma once
// Settings for a whole subtree: its alpha (multiplied into everything drawn below), whether
// its widgets take input, and whether its graphics catch touches at all. A group that
// ignores parent groups starts afresh.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void dumpFields(nlohmann::json& fields) const override;
};

// Whether the groups above (and on) `object` let widgets take input.
bool groupsAllowInteraction(const GameObject* object);

}  // namespace engine
