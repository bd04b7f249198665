/*
 * Gives drawn elements their shared defaults: the lookup of their rectangle, their layout inputs
 * and their dumped fields.
 */
#include "engine/ui/graphic.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/layout_state.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->getComponent<RectTransform>(); }

void Graphic::saveLayoutInputs(LayoutState& out) const {
    // Goes through the virtual getters, so a subclass that overrides only the sizes has its own
    // values recorded.
    out.add(preferredWidth());
    out.add(preferredHeight());
}

void Graphic::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["color"] = {color.r, color.g, color.b, color.a};
    fields["raycastTarget"] = raycastTarget;
}

}  // namespace engine
