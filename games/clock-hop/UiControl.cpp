/*
 * Switches the play scene between play, win, game over and the final screen. start picks a level
 * or a survival run from gameData(); after that the flow is driven by WinGame, which moves on to
 * the next level, and by ShowGameOver, which settles what RetryBtn will do. The level object is
 * turned off and on along with the screens, and the current level, star stock and unlocked level
 * are shared through gameData().
 */
#include "games/clock-hop/UiControl.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/services/preferences.h"
#include "engine/ui/text_view.h"
#include "games/clock-hop/GameManagerData.h"
#include "games/clock-hop/LevelControl.h"
#include "games/clock-hop/Pont.h"
#include "games/clock-hop/scene.h"
#include "kit/kit.h"

namespace Game_9 {

void UiControl::start() {
    showStars();
    if (gameData().playSurvival) ShowSuvival(true);
    else LoadGamePlay();
}

void UiControl::showStars() {
    if (engine::TextView* t = Star.get()) t->text = "\xE2\x98\x85 " + std::to_string(gameData().star);
}

void UiControl::setBackground(engine::Color color) {
    if (engine::Camera* c = backGround.get()) c->backgroundColor = color;
    if (engine::Camera* c = backGroundBand.get()) c->backgroundColor = color;
}

void UiControl::ShowGamePlay(bool b) {
    if (engine::GameObject* o = playLabels.get()) o->setActive(b);
    LevelControl* level = control.get();
    if (level) level->gameObject()->setActive(b);
    if (b && level) {
        level->AddScore(0);
        setBackground(gameData().background(gameData().currenLevel));
    }
}

void UiControl::LoadGamePlay() {
    if (engine::TextView* t = addStar.get()) t->gameObject()->setActive(false);
    ShowGamePlay(true);
    LevelControl* level = control.get();
    // A false result from LoadScene is taken as no level left to play, and leads to the final
    // screen.
    if (level && !level->LoadScene()) ShowFinal();
}

void UiControl::ShowFinal() {
    ShowGamePlay(false);
    if (engine::TextView* t = finalText.get())
        t->text = "All " + std::to_string(gameData().levelCount()) + " levels done!\n\xE2\x98\x85 " + std::to_string(gameData().star);
    if (engine::GameObject* o = finalScreen.get()) o->setActive(true);
}

// With true it settles the best score and the kind of retry before the panel is shown; with false
// it only hides the panel and brings the labels back.
void UiControl::ShowGameOver(bool b) {
    if (engine::GameObject* o = playLabels.get()) o->setActive(!b);
    if (!b) {
        if (kit::arcade::GameOverPanel* p = gameOver.get()) {
            p->shown = false;
            if (engine::GameObject* view = p->panel.get()) view->setActive(false);
        }
        return;
    }
    LevelControl* level = control.get();
    const int score = level ? level->score : 0;
    GameManagerData& data = gameData();
    int best = 0;
    bool newBest = false;
    // Each mode keeps its own best.
    if (level && level->suvival) {
        // The comparison is strict, so equalling the best does not count as a new one.
        newBest = data.highScore < score;
        if (newBest) {
            data.highScore = score;
            engine::preferences().setInt(level->highScoreKey, score);
        }
        best = data.highScore;
        retry = Retry::Survival;
    } else {
        // The levels' best is read from preferences each time, while survival's is held in
        // gameData() and written through to preferences.
        best = engine::preferences().getInt(Key_LevelHighScore, 0);
        newBest = best < score;
        if (newBest) {
            best = score;
            engine::preferences().setInt(Key_LevelHighScore, score);
        }
        const int price = level ? level->restartStar : 5;
        // Exactly enough stars still buys a retry: at a price of 5, a stock of 5 gives PaidRetry
        // and 4 gives StartOver.
        retry = data.star < price ? Retry::StartOver : Retry::PaidRetry;
    }
    if (engine::TextView* t = retryText.get())
        t->text = retry == Retry::PaidRetry ? "RETRY -" + std::to_string(level ? level->restartStar : 5) + " \xE2\x98\x85"
                  : retry == Retry::StartOver ? "START OVER"
                                               : "RETRY";
    if (engine::TextView* t = StarOver.get()) {
        t->gameObject()->setActive(retry != Retry::Survival);
        t->text = "+" + std::to_string(star) + " \xE2\x98\x85";
    }
    if (kit::arcade::GameOverPanel* p = gameOver.get()) p->show(score, best, newBest);
    kit::arcade::playEffect(data.gameoverClup);
}

void UiControl::WinGame() {
    LevelControl* level = control.get();
    const int won = level ? level->star : 1;
    // Taken before currenLevel moves on below, since both the unlock and the last-level test need
    // the level just won.
    const int finished = level ? level->Level : gameData().currenLevel;
    star += won;
    showStars();
    // Turned off for the second that the win message shows; LoadGamePlay turns it on again through
    // ShowGamePlay.
    if (level) level->gameObject()->setActive(false);
    if (engine::TextView* t = addStar.get()) {
        t->text = "+" + std::to_string(won) + " \xE2\x98\x85";
        t->gameObject()->setActive(true);
    }
    kit::arcade::playEffect(gameData().winClip);
    GameManagerData& data = gameData();
    // A win opens the next level for good.
    data.levelUnlock = std::max(data.levelUnlock, finished + 1);
    if (finished >= data.levelCount()) {
        after(1.0f, [this] { ShowFinal(); });
        return;
    }
    // Set before the timer runs out, because ShowGamePlay picks the background from it.
    data.currenLevel = finished + 1;
    after(1.0f, [this] { LoadGamePlay(); });
}

void UiControl::ResetStarButton() {
    LevelControl* level = control.get();
    // The stock is checked again here, so a press that can't be paid for changes nothing.
    if (!level || gameData().star < level->restartStar) return;
    gameData().star -= level->restartStar;
    // Each paid retry doubles the next price, from 5 to 10 to 20, until ResetButton puts it back
    // to 5.
    level->restartStar *= 2;
    showStars();
    ReStartGame();
    level->RestartScene();
}

// Starts over from level 1. The values are reset before ReStartGame, which shows the score and the
// background from them. Only this screen's tally of stars is cleared here, not the stock in
// gameData().
void UiControl::ResetButton() {
    LevelControl* level = control.get();
    if (!level) return;
    level->score = 0;
    star = 0;
    level->Level = 1;
    gameData().currenLevel = 1;
    level->restartStar = 5;
    ReStartGame();
    if (!level->LoadScene()) ShowFinal();
}

void UiControl::ReStartGame() {
    ShowGameOver(false);
    ShowGamePlay(true);
}

// Only true has an effect; hiding survival is left to the other screens.
void UiControl::ShowSuvival(bool b) {
    if (!b) return;
    if (engine::TextView* t = addStar.get()) t->gameObject()->setActive(false);
    if (engine::GameObject* o = playLabels.get()) o->setActive(true);
    if (LevelControl* level = control.get()) level->SuvivalGame();
}

void UiControl::RetryBtn() {
    // Follows the choice ShowGameOver stored, so the button does what its label promised even if
    // the stock has changed since.
    switch (retry) {
        case Retry::PaidRetry: ResetStarButton(); break;
        case Retry::StartOver: ResetButton(); break;
        case Retry::Survival:
            ShowGameOver(false);
            ShowSuvival(true);
            break;
    }
}

void UiControl::LoaHome() { world().loadScene(kMenuSceneName); }

void UiControl::HomeBtn() { world().loadScene(0); }

void UiControl::dumpFields(nlohmann::json& fields) const {
    fields["star"] = star;
    fields["retry"] = static_cast<int>(retry);
}

}  // namespace Game_9
