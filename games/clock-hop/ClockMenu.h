#pragma once
// The menu scene's controller: the level menu's page, and the survival button.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Game_9 {

class ClockMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> levelMenu;

    void awake() override;
    void ButtonLevelMenu();
    void CloseLevelMenu();
    void SurvivalButton();
};

}  // namespace Game_9
