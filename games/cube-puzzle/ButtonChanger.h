#pragma once
// One switch of the settings panel (timer or gyroscope): flips its setting and writes
// the new state into the first text label under the button.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace engine {
class Button;
}

namespace Game_25 {

class ButtonChanger : public engine::Component {
public:
    std::vector<engine::SpritePtr> buttonFaces;
    engine::Ref<engine::Button> button;

    void awake() override;

    void SwitchTimerButton();
    void SwitchGyroButton();
    void SwitchRotationButtons() {}

private:
    void writeLabel(const char* text);
};

}  // namespace Game_25
