/*
 * Runs the game's states and turns touches into flipper movement. While a game is on, update reads
 * the touches into two flags; fixedUpdate passes those flags to the flippers in every state.
 * GameStart, AddScore and GameOver change the score and state here and tell the menu, ball, star
 * and sound singletons, skipping those that are absent.
 */
#include "games/pinball/GameLogic2d.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/services/preferences.h"
#include "games/pinball/BallGenerator2d.h"
#include "games/pinball/Flipper2d.h"
#include "games/pinball/MenuLogic2d.h"
#include "games/pinball/MusicManager.h"
#include "games/pinball/StarGenerator2d.h"
#include "kit/kit.h"

namespace Game_49 {

GameLogic2d* GameLogic2d::Instance = nullptr;

void GameLogic2d::awake() {
    Instance = this;
    // The middle of the column the table is drawn in (the window's middle on a phone).
    const engine::Rect area = world().playArea();
    // This is an x position, not a width: an area starting at 200 and 400 wide gives 400.
    screenHalfWidth = area.x + area.width * 0.5f;
}

void GameLogic2d::start() {
    state = STATE::Menu;
    if (MenuLogic2d::Instance) MenuLogic2d::Instance->MenuShow();
}

void GameLogic2d::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameLogic2d::update() {
    if (state == STATE::Game) HandlePlayerInput();
}

// The flippers are pushed by forces, so they are driven on the physics step; the flags carry the
// last touch reading over from update.
void GameLogic2d::fixedUpdate() { HandleFlippers(); }

void GameLogic2d::HandlePlayerInput() {
    // Both flags are rebuilt on each reading, so a lifted finger releases its side, and a finger
    // on each half raises both flippers.
    isLeftScreenPressed = false;
    isRightScreenPressed = false;
    for (const engine::Touch& t : kit::sceneTouches(world())) {
        if (t.phase != engine::TouchPhase::Began && t.phase != engine::TouchPhase::Moved &&
            t.phase != engine::TouchPhase::Stationary)
            continue;
        // A touch exactly on the middle presses neither side.
        if (t.position.x < screenHalfWidth) isLeftScreenPressed = true;
        if (t.position.x > screenHalfWidth) isRightScreenPressed = true;
    }
}

void GameLogic2d::HandleFlippers() {
    if (Flipper2d* f = flipperLeft.get()) isLeftScreenPressed ? f->FlipUp() : f->FlipDown();
    if (Flipper2d* f = flipperRight.get()) isRightScreenPressed ? f->FlipUp() : f->FlipDown();
}

void GameLogic2d::GameStart() {
    // Cleared before GameShow, which draws the score straight away.
    currentScore = 0;
    newBest = false;
    if (MenuLogic2d::Instance) MenuLogic2d::Instance->GameShow();
    if (BallGenerator2d::Instance) BallGenerator2d::Instance->OnGameStart();
    if (StarGenerator2d::Instance) StarGenerator2d::Instance->OnGameStart();
    state = STATE::Game;
}

void GameLogic2d::GameOver() {
    // The old best is read before saving, because newBest compares against it. Equalling the best
    // does not count as beating it.
    const int best = GetBestScore();
    newBest = best < currentScore;
    if (newBest) SaveBestScore(currentScore);
    if (StarGenerator2d::Instance) StarGenerator2d::Instance->OnGameOver();
    if (MusicManager::Instance) MusicManager::Instance->PlayDrain();
    kit::vibrate(world());
    ++gamesOver;
    // The card reads newBest and the stored best, so both must be settled before this call.
    if (MenuLogic2d::Instance) MenuLogic2d::Instance->GameOverShow();
    state = STATE::GameOver;
}

void GameLogic2d::AddScore(int score) {
    // Added before GameUpdate, which reads the total back from here.
    currentScore += score;
    if (MenuLogic2d::Instance) MenuLogic2d::Instance->GameUpdate();
    if (StarGenerator2d::Instance) StarGenerator2d::Instance->SpawnStar();
}

int GameLogic2d::GetBestScore() const { return engine::preferences().getInt(Key_BestScore, 0); }

void GameLogic2d::SaveBestScore(int score) { engine::preferences().setInt(Key_BestScore, score); }

void GameLogic2d::dumpFields(nlohmann::json& fields) const {
    fields["state"] = static_cast<int>(state);
    fields["isLeftScreenPressed"] = isLeftScreenPressed;
    fields["isRightScreenPressed"] = isRightScreenPressed;
    fields["screenHalfWidth"] = screenHalfWidth;
    fields["currentScore"] = currentScore;
    fields["gamesOver"] = gamesOver;
}

}  // namespace Game_49
