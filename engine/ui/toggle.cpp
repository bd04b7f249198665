/*
 * Clicks and setters end in Toggle::set, which stores the state, updates the graphic, has the
 * group switch the others off and then notifies. The group does so by calling setIsOn(false) on
 * them, so set runs again for other toggles before the first call returns.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ui/graphic.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::setAllTogglesOff() {
    bool saved = allowSwitchOff;
    // Without this, set() would refuse to turn off the last toggle that is on.
    allowSwitchOff = true;
    for (Toggle* t : activeToggles()) t->setIsOn(false);
    allowSwitchOff = saved;
}

void ToggleGroup::add(Toggle* t) {
    for (const auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.push_back(t->ref<Toggle>());
}

void ToggleGroup::remove(Toggle* t) {
    // Also drops references that have become empty.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Ref<Toggle>& r) { return !r || r.get() == t; }),
                   toggles_.end());
}

void ToggleGroup::turnedOn(Toggle* on) {
    // Walks a copy, since listeners run by setIsOn may add or remove toggles.
    for (const auto& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.get(); t && t != on && t->isOn()) t->setIsOn(false);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->remove(this);
    group_ = group ? group->ref<ToggleGroup>() : Ref<ToggleGroup>();
    if (group) {
        group->add(this);
        if (isOn_) group->turnedOn(this);
    }
}

void Toggle::set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    // The last toggle on in a group that must keep one on stays on.
    if (!on && isOn_ && g && !g->allowSwitchOff && g->activeToggles().size() <= 1) on = true;
    if (on == isOn_) {
        showGraphic();
        return;
    }
    // Stored before turnedOn: the old and new toggles then both count as on, so the size check in
    // set() lets the old one go off.
    isOn_ = on;
    showGraphic();
    if (on && g) g->turnedOn(this);
    if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::onEnable() { showGraphic(); }

void Toggle::onPointerClick(const PointerEvent&) {
    if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn_);
}

void Toggle::dumpFields(nlohmann::json& fields) const {
    Selectable::dumpFields(fields);
    fields["isOn"] = isOn_;
}

}  // namespace engine
