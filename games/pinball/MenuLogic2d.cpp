/*
 * Shows one of three screens at a time and fills in its numbers. Each Show method hides the other
 * screens, and the Press methods pass button taps to GameLogic2d, which calls back here to change
 * the screen. Scores are read from GameLogic2d and not kept here, so GameUpdate has to run after
 * each change to the score.
 */
#include "games/pinball/MenuLogic2d.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text_view.h"
#include "games/pinball/DotMatrixScore.h"
#include "games/pinball/GameCamera.h"
#include "games/pinball/GameLogic2d.h"
#include "games/pinball/MusicManager.h"
#include "kit/arcade.h"

namespace Game_49 {

MenuLogic2d* MenuLogic2d::Instance = nullptr;

void MenuLogic2d::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

namespace {
void setShown(engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->setActive(shown);
}
void hideGameOver(engine::Ref<kit::arcade::GameOverPanel>& over) {
    if (kit::arcade::GameOverPanel* p = over.get()) {
        // The panel's own flag is cleared along with its object, so the two agree that it is
        // hidden.
        p->shown = false;
        if (engine::GameObject* g = p->panel.get()) g->setActive(false);
    }
}
}  // namespace

void MenuLogic2d::MenuShow() {
    setShown(gamePanel, false);
    hideGameOver(gameOverPanel);
    setShown(menuPanel, true);
    if (GameCamera::Instance) GameCamera::Instance->ShowBackdrop(true);
    // The best score is read afresh each time the menu appears, and shows as 0 when there is no
    // GameLogic2d.
    if (engine::TextView* t = menuBestScore.get())
        t->text = "BEST " + std::to_string(GameLogic2d::Instance ? GameLogic2d::Instance->GetBestScore() : 0);
}

void MenuLogic2d::GameShow() {
    setShown(menuPanel, false);
    hideGameOver(gameOverPanel);
    setShown(gamePanel, true);
    if (GameCamera::Instance) GameCamera::Instance->ShowBackdrop(false);
    // Replaces the last game's score on the display; GameStart has already reset the count to 0.
    GameUpdate();
}

void MenuLogic2d::GameOverShow() {
    setShown(menuPanel, false);
    setShown(gamePanel, false);
    // The card comes up through the panel's own show call, which takes the numbers with it.
    GameOverUpdate();
}

void MenuLogic2d::GameUpdate() {
    if (DotMatrixScore* s = gameCurrentScore.get())
        s->setValue(GameLogic2d::Instance ? GameLogic2d::Instance->GetCurrentScore() : 0);
}

void MenuLogic2d::GameOverUpdate() {
    GameLogic2d* logic = GameLogic2d::Instance;
    if (!logic) return;
    if (kit::arcade::GameOverPanel* p = gameOverPanel.get())
        p->show(logic->GetCurrentScore(), logic->GetBestScore(), logic->newBest);
}

void MenuLogic2d::PressMenuButtonPlay() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMenuButtonPressed();
    // No panels are switched here, because GameStart calls GameShow, which does it.
    if (GameLogic2d::Instance) GameLogic2d::Instance->GameStart();
}

void MenuLogic2d::PressGameOverButtonRestart() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMenuButtonPressed();
    if (GameLogic2d::Instance) GameLogic2d::Instance->GameRestart();
}

}  // namespace Game_49
