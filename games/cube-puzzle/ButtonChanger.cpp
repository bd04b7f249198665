/*
 * Flips the shared timer and gyroscope settings and relabels the button. GameManager and
 * GyroController read these flags in their own updates, so nothing is notified here.
 */
#include "games/cube-puzzle/ButtonChanger.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text_view.h"
#include "games/cube-puzzle/player_settings.h"

namespace Game_25 {

void ButtonChanger::awake() {
    if (auto* b = getComponent<engine::Button>()) button = b->ref<engine::Button>();
}

void ButtonChanger::writeLabel(const char* text) {
    if (auto* label = gameObject()->getComponentInChildren<engine::TextView>(true)) label->text = text;
}

void ButtonChanger::SwitchTimerButton() {
    PlayerSettings::timerOn = !PlayerSettings::timerOn;
    // Read after the flip, so the label shows the state now in force.
    writeLabel(PlayerSettings::timerOn ? "Timer: ON" : "Timer: OFF");
}

void ButtonChanger::SwitchGyroButton() {
    PlayerSettings::gyroOn = !PlayerSettings::gyroOn;
    writeLabel(PlayerSettings::gyroOn ? "Gyroscope: ON" : "Gyroscope: OFF");
}

}  // namespace Game_25
