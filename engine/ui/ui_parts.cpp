/*
 * Sorts an object's components into typed lists and keeps the result until the component list
 * changes. uiPartsOf reads the lists kept by the object's RectTransform; an object without one is
 * collected afresh into the caller's scratch, which must then outlive the returned reference.
 */
#include "engine/ui/ui_parts.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool isLive(const Component* c) { return c && c->enabled() && !c->isDestroyed(); }

UIParts collectUIParts(const GameObject& o) {
    UIParts p;
    for (const auto& c : o.components()) {
        Component* raw = c.get();
        // Separate ifs, not an else chain: a component of two of these types goes into both lists.
        if (auto* g = dynamic_cast<Graphic*>(raw)) p.graphics.push_back(g);
        if (auto* g = dynamic_cast<CanvasGroup*>(raw)) p.groups.push_back(g);
        if (auto* m = dynamic_cast<RectMask2D*>(raw)) p.masks.push_back(m);
        if (auto* l = dynamic_cast<LayoutGroup*>(raw)) p.layoutGroups.push_back(l);
        if (auto* f = dynamic_cast<ContentSizeFitter*>(raw)) p.fitters.push_back(f);
        if (auto* e = dynamic_cast<LayoutElement*>(raw)) p.layoutElements.push_back(e);
    }
    return p;
}

const UIParts& UIPartsCache::get(const GameObject& o) const {
    const auto& list = o.components();
    bool same = valid_ && list.size() == seen_.size();
    for (size_t i = 0; same && i < list.size(); ++i) {
        const Component& c = *list[i];
        // The type is compared too: a new component may sit at the address of a removed one, and
        // the lists would then hold pointers cast for the old type.
        same = seen_[i].first == &c && seen_[i].second == &typeid(c);
    }
    if (!same) {
        seen_.clear();
        for (const auto& owned : list) {
            const Component& c = *owned;
            seen_.emplace_back(&c, &typeid(c));
        }
        parts_ = collectUIParts(o);
        valid_ = true;
    }
    return parts_;
}

const UIParts& uiPartsOf(const GameObject& o, UIParts& scratch) {
    if (const RectTransform* r = o.getComponent<RectTransform>()) return r->parts();
    scratch = collectUIParts(o);
    return scratch;
}

}  // namespace engine
