#pragma once
// An on/off switch: a click flips isOn, `graphic` (the check mark) shows only while on,
// and onValueChanged gets the new state. Toggles in one ToggleGroup are exclusive:
// turning one on turns the others off; unless the group allows it, a click does not
// turn off the one that is on.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    // The toggles of this group that are on.
    std::vector<Toggle*> activeToggles() const;
    bool anyTogglesOn() const { return !activeToggles().empty(); }
    void setAllTogglesOff();

private:
    friend class Toggle;
    void add(Toggle* t);
    void remove(Toggle* t);
    void turnedOn(Toggle* t);
    std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void onEnable() override;
    void onPointerClick(const PointerEvent& e) override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void set(bool on, bool notify);
    void showGraphic();
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
