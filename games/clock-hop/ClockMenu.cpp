/*
 * Handles the menu: waking selects the highest unlocked level and loads the survival best, and the
 * buttons show or hide the level page or start survival.
 */
#include "games/clock-hop/ClockMenu.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "games/clock-hop/GameManagerData.h"
#include "games/clock-hop/scene.h"
#include "kit/kit.h"

namespace Game_9 {

void ClockMenu::awake() {
    gameData().currenLevel = gameData().levelUnlock;
    loadHighScore();
}

void ClockMenu::ButtonLevelMenu() {
    if (engine::GameObject* o = levelMenu.get()) o->setActive(true);
}

void ClockMenu::CloseLevelMenu() {
    if (engine::GameObject* o = levelMenu.get()) o->setActive(false);
}

void ClockMenu::SurvivalButton() {
    // Set before the scene change; gameData() outlives the scene, so the choice carries over.
    gameData().playSurvival = true;
    kit::arcade::playEffect(gameData().pointClip);
    world().loadScene(kPlaySceneName);
}

}  // namespace Game_9
