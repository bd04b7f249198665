/*
 * Runs the rounds of the odd-square game. Waking reads the stored mode and deals the first round;
 * a right tap deals the next, while a wrong tap or a spent timer goes to FailGame. That sets
 * `over`, which stops both the taps and the clock until the scene is loaded again. The mode and
 * the best score live in the preferences, shared with the menu.
 */
#include "games/colour-squares/Game.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/services/preferences.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "games/colour-squares/scene.h"
#include "kit/kit.h"

namespace Game_8 {

int storedHighscore() { return engine::preferences().getInt(Key_Highscore, 0); }

GameMode storedGameMode() {
    return engine::preferences().getInt(Key_GameMode, 0) == 1 ? GameMode::TIME_RUSH : GameMode::NORMAL;
}

// The range tests use the darkest and brightest channels of the base, so normally all three move
// the same way. At 37 units (27, 31, 51) cannot go down, since 27 < 37, and becomes (64, 68, 88);
// pure red can go neither way as a whole and becomes (218, 37, 37).
engine::Color Game::OddColor(engine::Color base, float units) {
    const float m = std::max(units, kMinDifference) * 0.003921569f;
    float c[3] = {base.r, base.g, base.b};
    const float low = std::min({c[0], c[1], c[2]}), high = std::max({c[0], c[1], c[2]});
    for (float& v : c) {
        if (low - m >= 0) v -= m;
        else if (high + m <= 1) v += m;
        else v = v - m >= 0 ? v - m : v + m;
    }
    return engine::Color(c[0], c[1], c[2], 1);
}

// NewRound picks from colorPalette and colorSquares, so both must be filled before this runs.
void Game::awake() {
    round = 0;
    score = 0;
    gameMode = storedGameMode();
    NewRound();
}

void Game::update() {
    if (over || gameMode != GameMode::TIME_RUSH) return;
    timer += time().deltaTime;
    if (eliminationTime <= timer) FailGame();
}

void Game::NewRound() {
    timer = 0;
    round += 1;
    // Shrinks before use, so round 1 shows 40 / 1.08 = 37.04 units. The value keeps falling;
    // OddColor's floor of 1 takes over from round 48, where it is about 0.99.
    difficultyModifier = difficultyModifier / 1.08f;
    if (!colorPalette.empty())
        curColor = colorPalette[static_cast<size_t>(random().intExclusive(0, static_cast<int>(colorPalette.size())))];
    curOddColor = OddColor(curColor, difficultyModifier);
    oddColorSquare = random().intExclusive(0, static_cast<int>(colorSquares.size()));
    paint();
}

void Game::paint() {
    for (size_t i = 0; i < colorSquares.size(); ++i) {
        engine::GameObject* square = colorSquares[i].get();
        engine::ImageView* image = square ? square->getComponent<engine::ImageView>() : nullptr;
        if (image) image->color = static_cast<int>(i) == oddColorSquare ? curOddColor : curColor;
    }
}

void Game::CheckSquare(engine::GameObject* square) {
    if (over || !square) return;
    // The index is checked before it is used, so with no squares listed a tap counts as a miss.
    const bool odd = oddColorSquare >= 0 && static_cast<size_t>(oddColorSquare) < colorSquares.size() &&
                     colorSquares[static_cast<size_t>(oddColorSquare)].get() == square;
    if (!odd) {
        FailGame();
        return;
    }
    kit::arcade::playEffect(hitClip);
    NewRound();
    score += 10;
}

void Game::FailGame() {
    if (over) return;
    over = true;
    // Read before the write below, because the panel needs the old best to tell a new record. With
    // 50 stored, a score of 70 shows 70 as best and a record; equalling the best is not one.
    const int best = storedHighscore();
    if (best < score) engine::preferences().setInt(Key_Highscore, score);
    kit::arcade::playEffect(failClip);
    kit::vibrate(world());
    // The odd square, ringed, so a miss shows where it was.
    engine::GameObject* ring = reveal.get();
    engine::GameObject* odd = oddColorSquare >= 0 && static_cast<size_t>(oddColorSquare) < colorSquares.size()
                                  ? colorSquares[static_cast<size_t>(oddColorSquare)].get()
                                  : nullptr;
    if (ring && odd) {
        // Parented first, so that the stretch is measured against the odd square: 18 units beyond
        // each of its edges.
        ring->setParent(odd, false);
        engine::rectOf(ring)->stretch({-18, -18}, {18, 18});
        ring->setActive(true);
    }
    if (kit::arcade::GameOverPanel* panel = gameOverPanel.get()) panel->show(score, std::max(best, score), best < score);
}

void Game::LoadMenu() { world().loadScene(0); }

// The mode carries over because the new scene's awake reads it back from the preferences.
void Game::Retry() { world().loadScene(kPlaySceneName); }

void Game::dumpFields(nlohmann::json& fields) const {
    fields["round"] = round;
    fields["score"] = score;
    fields["gameMode"] = static_cast<int>(gameMode);
    fields["oddColorSquare"] = oddColorSquare;
    fields["difficultyModifier"] = difficultyModifier;
    fields["timer"] = timer;
    fields["over"] = over;
    fields["curColor"] = {curColor.r, curColor.g, curColor.b};
    fields["curOddColor"] = {curOddColor.r, curOddColor.g, curOddColor.b};
}

}  // namespace Game_8
