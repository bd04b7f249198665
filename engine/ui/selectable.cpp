/*
 * Two lists of finger ids, those that went down here and those now over the object, decide the
 * pressed look. Down and up re-tint at once; enter, exit and changes to the interactable flag or a
 * canvas group show at the next lateUpdate.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_parts.h"

namespace engine {

namespace {

void addOnce(std::vector<int>& list, int id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}
void removeAll(std::vector<int>& list, int id) { list.erase(std::remove(list.begin(), list.end(), id), list.end()); }

}  // namespace

bool Selectable::isInteractable() const { return interactable && groupsAllowInteraction(gameObject()); }

// A finger must be in both lists. Finger 2 pressed and slid off is only in pressing_, giving
// false; sliding back gives true without a new press.
bool Selectable::isPressed() const {
    for (int id : pressing_)
        if (std::find(inside_.begin(), inside_.end(), id) != inside_.end()) return true;
    return false;
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    UIParts scratch;
    for (Graphic* g : uiPartsOf(*gameObject(), scratch).graphics)
        if (!g->isDestroyed()) return g;
    return nullptr;
}

void Selectable::applyTint() {
    Graphic* g = graphic();
    if (!g) return;
    if (!isInteractable())
        g->setTint(colors.disabled);
    else if (isPressed())
        g->setTint(colors.pressed);
    else
        g->setTint(colors.normal);
}

void Selectable::lateUpdate() { applyTint(); }

// Forgets held fingers, so an old press does not show after re-enabling.
void Selectable::onDisable() {
    pressing_.clear();
    inside_.clear();
    if (Graphic* g = graphic()) g->setTint(colors.normal);
}

void Selectable::onPointerDown(const PointerEvent& e) {
    addOnce(pressing_, e.fingerId);
    // Down counts as inside even if no enter came first; addOnce avoids a second entry if one did.
    addOnce(inside_, e.fingerId);
    applyTint();
}

void Selectable::onPointerUp(const PointerEvent& e) {
    removeAll(pressing_, e.fingerId);
    applyTint();
}

void Selectable::onPointerEnter(const PointerEvent& e) { addOnce(inside_, e.fingerId); }

void Selectable::onPointerExit(const PointerEvent& e) { removeAll(inside_, e.fingerId); }

void Selectable::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["interactable"] = interactable;
}

}  // namespace engine
