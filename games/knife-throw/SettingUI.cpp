/*
 * Connects the two switches of the settings panel to the values GameManager stores, and shows or
 * hides the panel. Stored values flow to the switches through updateUI(), and the player's changes
 * flow back through the listeners.
 */
#include "games/knife-throw/SettingUI.h"

#include "engine/core/game_object.h"
#include "games/knife-throw/GameManager.h"
#include "games/knife-throw/SoundManager.h"

namespace Knife {

engine::Ref<SettingUI> SettingUI::intance;

void SettingUI::awake() {
    if (!intance) intance = ref<SettingUI>();
}

void SettingUI::start() {
    engine::Toggle* sound = soundToggle.get();
    engine::Toggle* vibration = vibrationToggle.get();
    // Old listeners go first and new ones are added after updateUI(), so filling in the stored
    // values neither writes them back nor makes a sound.
    if (sound) sound->onValueChanged.removeAllListeners();
    if (vibration) vibration->onValueChanged.removeAllListeners();
    updateUI();
    if (sound)
        sound->onValueChanged.addListener([](bool on) {
            // Stored before the click is played, because PlaySingle() checks this same setting.
            GameManager::setSound(on);
            if (on) playButtonClick();
        });
    if (vibration)
        vibration->onValueChanged.addListener([](bool on) {
            GameManager::setVibration(on);
            if (on) playVibrate();
        });
}

void SettingUI::updateUI() {
    if (engine::Toggle* t = soundToggle.get()) t->setIsOnWithoutNotify(GameManager::Sound());
    if (engine::Toggle* t = vibrationToggle.get()) t->setIsOnWithoutNotify(GameManager::Vibration());
}

void SettingUI::showUI() {
    if (engine::GameObject* panel = UIParent.get()) panel->setActive(true);
}

void SettingUI::hideUI() {
    if (engine::GameObject* panel = UIParent.get()) panel->setActive(false);
}

}  // namespace Knife
