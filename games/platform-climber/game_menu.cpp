/*
 * Runs the menu, the score display and the end of a run, using the GameManager's flags as the
 * shared state. PlayBtn() hides the panel and sets startGame, update() then shows the score and
 * saves a new best, and gameOver starts a delayed reload of the scene. The static lastRun carries
 * the finished score across that reload to the next menu's start().
 */
#include "games/platform-climber/game_menu.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "games/platform-climber/game_manager.h"
#include "games/platform-climber/scene.h"
#include "kit/arcade.h"
#include "kit/kit.h"

namespace Game_3 {

GameMenu* GameMenu::instance = nullptr;
int GameMenu::lastRun = -1;

void GameMenu::awake() { instance = this; }

void GameMenu::onDestroy() {
    if (instance == this) instance = nullptr;
}

void GameMenu::start() {
    if (engine::TextView* t = bestText.get()) t->text = "Best";
    if (GameManager* gm = GameManager::instance)
        if (engine::TextView* t = bestScore.get()) t->text = std::to_string(gm->bestScore);
    if (engine::TextView* t = lastRunText.get()) {
        // Zero is a real score and is shown; -1 hides the line, so the text set next is not seen.
        t->gameObject()->setActive(lastRun >= 0);
        t->text = "Score " + std::to_string(lastRun);
    }
    // The medal needs the score, so this comes before lastRun is cleared.
    MedalColor(lastRun);
    lastRun = -1;  // shown once, on the menu the run's end brings
    showSound();
}

void GameMenu::click() { kit::arcade::playEffect(buttonSound); }

void GameMenu::PlayBtn() {
    GameManager* gm = GameManager::instance;
    // A press counts only between runs; during a climb or the wait after it, the score must not be
    // reset.
    if (!gm || gm->startGame || gm->gameOver) return;
    click();
    gm->currentScore = 0;
    if (engine::GameObject* p = gamePanel.get()) p->setActive(false);
    if (engine::TextView* t = scoreText.get()) {
        t->gameObject()->setActive(true);
        t->text = "0";
    }
    gm->startGame = true;
}

// The game's own switch: the session mutes this game's sounds, never the whole app.
void GameMenu::SoundBtn() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    gm->isMusicOn = !gm->isMusicOn;
    if (kit::arcade::Session* s = kit::arcade::session()) s->gameSound = gm->isMusicOn;
    showSound();
    gm->Save();
    click();
}

void GameMenu::HomeBtn() {
    click();
    world().loadScene(0);
}

void GameMenu::showSound() {
    const GameManager* gm = GameManager::instance;
    // With no manager the icon shows sound on, which is also the manager's default.
    const bool on = !gm || gm->isMusicOn;
    if (engine::ImageView* i = soundIcon.get()) i->sprite = kit::iconSprite(on ? kit::Icon::SoundOn : kit::Icon::SoundOff);
}

void GameMenu::MedalColor(int score) {
    engine::ImageView* m = medal.get();
    if (!m) return;
    const int tier = kit::arcade::medalTier(score);
    m->gameObject()->setActive(tier >= 0);
    if (tier >= 0) m->color = kit::arcade::medalColor(tier);
}

void GameMenu::update() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    if (engine::AudioSource* a = music.get()) kit::arcade::keepMusic(*a, !gm->gameOver);
    if (gm->startGame) {
        if (engine::TextView* t = scoreText.get()) t->text = std::to_string(gm->currentScore);
        // The best is saved the moment it is passed, not at the run's end. With a best of 12,
        // reaching 13 writes the file, and 14 writes it again.
        if (gm->currentScore > gm->bestScore) {
            gm->bestScore = gm->currentScore;
            gm->Save();
        }
    }
    // The routine starts once per run; the reload it ends with brings the menu back.
    if (gm->gameOver && gameOverRoutines == 0) {
        ++gameOverRoutines;
        engine::World* w = &world();
        // The callback captures the world rather than this menu and looks the manager up again,
        // since half a second later it may be gone. The flags are cleared before the reload is
        // asked for.
        after(0.5f, [w] {
            GameManager* g = GameManager::instance;
            if (!g) return;
            lastRun = g->currentScore;
            g->gameRestarted = true;
            g->startGame = false;
            g->gameOver = false;
            g->scoreEffect = 0;
            w->loadScene(kSceneName);
        });
    }
}

void GameMenu::dumpFields(nlohmann::json& fields) const {
    fields["gameOverRoutines"] = gameOverRoutines;
    fields["lastRun"] = lastRun;
}

}  // namespace Game_3
