/*
 * Carries the game manager's record onto the screens and button presses back into it. UIManager
 * and ShopManager publish themselves through a static instance in awake, which is how they reach
 * each other. UIManager::start clears the run's counters, fills the widgets from the record and
 * may go straight into play; GameOver ends the run, shows the result and saves. A missing manager
 * or widget is skipped rather than treated as an error.
 */
#include "games/platform-jumper/ui.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "games/platform-jumper/art.h"
#include "games/platform-jumper/game_manager.h"
#include "games/platform-jumper/jumper.h"
#include "games/platform-jumper/scene.h"
#include "kit/arcade.h"
#include "kit/arcade_coins.h"
#include "kit/arcade_shop.h"
#include "kit/kit.h"

namespace Game_4 {

UIManager* UIManager::instance = nullptr;

void UIManager::awake() { instance = this; }

void UIManager::onDestroy() {
    // Clears the pointer only if it is still ours: when a reload awakes the new object before the
    // old one is destroyed, instance already names the new one and must survive.
    if (instance == this) instance = nullptr;
}

void UIManager::start() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    // Goes up at each start of the scene, so opening the menu and leaving counts as much as a run.
    ++gm->gamesPlayed;
    gm->isGameOver = false;
    time().timeScale = 1;
    gm->currentScore = 0;
    gm->currentCoins = 0;
    // The saved switch, coins and skins, as the manager read them.
    if (kit::arcade::Session* s = kit::arcade::session()) s->gameSound = gm->isMusicOn;
    if (kit::arcade::CoinCounter* c = coins.get()) c->reset(gm->coins);
    if (ShopManager* shop = ShopManager::instance)
        if (kit::arcade::ShopPage* page = shop->shop.get()) {
            // Bounded by both lists: with 6 items and 4 saved flags, items 0 to 3 are set and the
            // other two keep the owned value they had.
            for (size_t i = 0; i < page->items.size() && i < gm->skinUnlocked.size(); ++i)
                page->items[i].owned = gm->skinUnlocked[i];
            page->selected = gm->selectedSkin;
            page->refresh();
        }
    showScore();
    showSound();
    showSkin();
    if (engine::TextView* t = menuBest.get()) t->text = "BEST " + std::to_string(gm->hiScore);
    // Must stay last: PlayBtn hides the menu just filled in and clears the flag, so the next
    // ordinary load stops at the menu.
    if (GameManager::restart) PlayBtn();
}

void UIManager::update() {
    const GameManager* gm = GameManager::instance;
    // Evaluated every frame, so the music follows isGameOver without GameOver touching the source;
    // no manager counts as nothing to play for.
    if (engine::AudioSource* a = music.get()) kit::arcade::keepMusic(*a, gm && !gm->isGameOver);
}

void UIManager::ClickSound() { kit::arcade::playEffect(btnClick); }

void UIManager::PlayBtn() {
    ClickSound();
    if (engine::GameObject* p = mainMenuPanel.get()) p->setActive(false);
    if (engine::GameObject* p = gameMenuPanel.get()) p->setActive(true);
    if (engine::GameObject* p = pauseCanvas.get()) p->setActive(true);
    // The saved total is hidden during a run, where inGameCoinText shows the run's own coins.
    if (engine::GameObject* c = coins.get() ? coins->gameObject() : nullptr) c->setActive(false);
    if (LevelController* l = LevelController::instance) l->gameStarted = true;
    GameManager::restart = false;
}

// The game's own switch, applied to this game's sounds (never the app's master volume).
void UIManager::SounBtn() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    gm->isMusicOn = !gm->isMusicOn;
    if (kit::arcade::Session* s = kit::arcade::session()) s->gameSound = gm->isMusicOn;
    showSound();
    gm->Save();
    // Comes after the session has the new setting, so the click is played under that one and not
    // the old.
    ClickSound();
}

void UIManager::showSound() {
    const GameManager* gm = GameManager::instance;
    const bool on = !gm || gm->isMusicOn;
    if (engine::ImageView* i = soundBtnImg.get()) i->sprite = kit::iconSprite(on ? kit::Icon::SoundOn : kit::Icon::SoundOff);
}

void UIManager::showSkin() {
    const GameManager* gm = GameManager::instance;
    // Skin 0 stands in when there is no manager. The menu picture and the player in the scene are
    // updated together so they cannot differ.
    if (engine::ImageView* i = menuSkin.get()) i->sprite = art::skinSprite(gm ? gm->selectedSkin : 0);
    if (PlayerController* p = PlayerController::instance) p->ChangeSprite();
}

void UIManager::HomeBtn() {
    ClickSound();
    world().loadScene(0);
}

void UIManager::RestartBtn() {
    ClickSound();
    // The flag is static and so outlives the reload; it has to be set before the load for the new
    // scene's start to find it.
    GameManager::restart = true;
    world().loadScene(kSceneName);
}

void UIManager::showScore() {
    const GameManager* gm = GameManager::instance;
    if (!gm) return;
    if (engine::TextView* t = inGameScore.get()) t->text = std::to_string(gm->currentScore);
    if (engine::TextView* t = inGameCoinText.get()) t->text = std::to_string(gm->currentCoins);
}

void UIManager::GameOver() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    gm->isGameOver = true;
    gm->lastScore = gm->currentScore;
    // Compared before hiScore is raised, and strictly: with a best of 40, a score of 40 is no new
    // best and 41 is. A second call for the same run would therefore report false.
    const bool newBest = gm->hiScore < gm->currentScore;
    if (newBest) gm->hiScore = gm->currentScore;
    if (engine::GameObject* p = gameMenuPanel.get()) p->setActive(false);
    if (engine::GameObject* p = pauseCanvas.get()) p->setActive(false);
    if (kit::arcade::GameOverPanel* over = gameOverPanel.get()) {
        over->show(gm->currentScore, gm->hiScore, newBest);
        // Set after show, so nothing show writes to these two texts can replace the labelled
        // lines.
        if (engine::TextView* t = over->scoreText.get()) t->text = "Score: " + std::to_string(gm->currentScore);
        if (engine::TextView* t = over->bestText.get()) t->text = "Best: " + std::to_string(gm->hiScore);
    }
    // Runs after lastScore and hiScore are updated, and even when there is no panel to show them.
    gm->Save();
}

// ---- ShopManager ------------------------------------------------------------------------

ShopManager* ShopManager::instance = nullptr;

void ShopManager::awake() { instance = this; }

void ShopManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

void ShopManager::OpenShop() {
    GameManager* gm = GameManager::instance;
    kit::arcade::ShopPage* s = shop.get();
    if (!gm || !s) return;
    if (UIManager* ui = UIManager::instance) ui->ClickSound();
    // Ownership and selection are read again at every opening, before the page opens, so it
    // reflects the manager's present record.
    for (size_t i = 0; i < s->items.size() && i < gm->skinUnlocked.size(); ++i) s->items[i].owned = gm->skinUnlocked[i];
    s->selected = gm->selectedSkin;
    s->open();
}

void ShopManager::CloseShop() {
    if (UIManager* ui = UIManager::instance) ui->ClickSound();
    if (kit::arcade::ShopPage* s = shop.get()) s->close();
}

}  // namespace Game_4
