#pragma once
// The knife game's settings panel: its own sound and vibration switches.
#include "engine/core/component.h"
#include "engine/ui/toggle.h"

namespace Knife {

class SettingUI : public engine::Component {
public:
    static engine::Ref<SettingUI> intance;

    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> vibrationToggle;
    engine::Ref<engine::GameObject> UIParent;

    void showUI();
    void hideUI();
    void updateUI();

    void awake() override;
    void start() override;
};

}  // namespace Knife
