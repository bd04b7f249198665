/*
 * Switches the menu's pages and passes the player's choice to the play scene through the
 * preferences. The best score is read once at the start, so a reset has to rewrite the label as
 * well.
 */
#include "games/colour-squares/Menu.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/preferences.h"
#include "engine/ui/text_view.h"
#include "games/colour-squares/Game.h"
#include "games/colour-squares/scene.h"
#include "kit/kit.h"

namespace Game_8 {

void Menu::start() {
    if (engine::TextView* t = highscoreText.get()) t->text = "Highscore: " + std::to_string(storedHighscore());
    SetPage("Menu");
}

// The name is checked before any page is touched, so an unknown one cannot leave the menu blank.
void Menu::SetPage(const std::string& page) {
    const bool menu = page == "Menu", play = page == "Play", options = page == "Options";
    if (!menu && !play && !options) return;
    if (engine::GameObject* o = mainMenuPage.get()) o->setActive(menu);
    if (engine::GameObject* o = playPage.get()) o->setActive(play);
    if (engine::GameObject* o = optionsPage.get()) o->setActive(options);
}

void Menu::PlayGame(int gameMode) {
    // Stored before the scene loads, since Game::awake takes its mode from here.
    engine::preferences().setInt(Key_GameMode, gameMode == 1 ? 1 : 0);
    kit::arcade::playEffect(pressClip);
    world().loadScene(kPlaySceneName);
}

void Menu::ResetHighscore() {
    engine::preferences().setInt(Key_Highscore, 0);
    if (engine::TextView* t = highscoreText.get()) t->text = "Highscore: 0";
}

void Menu::dumpFields(nlohmann::json& fields) const {
    auto active = [](const engine::Ref<engine::GameObject>& o) { return o.get() && o->activeSelf(); };
    // The first active page wins; the result is empty when none is active.
    fields["page"] = active(mainMenuPage) ? "Menu" : active(playPage) ? "Play" : active(optionsPage) ? "Options" : "";
}

}  // namespace Game_8
