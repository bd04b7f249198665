/*
 * Keeps one live score counter reachable through a static pointer. Points come in through
 * AddScore, which reports the total and writes a beaten best to the preferences at once, so a run
 * cut short keeps it. Reset reads that stored value back, and awake runs it for the instance that
 * takes the pointer.
 */
#include "games/lane-dodger/ScoreManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/preferences.h"

namespace Game_6 {

ScoreManager* ScoreManager::Instance = nullptr;
std::function<void(int)> ScoreManager::ScoreUpdated = [](int) {};
std::function<void(int)> ScoreManager::HighscoreUpdated = [](int) {};

void ScoreManager::awake() {
    if (Instance && Instance != this) {
        world().destroy(gameObject());
        return;
    }
    Instance = this;
    Reset();
}

void ScoreManager::onDestroy() {
    // A duplicate destroyed by awake also ends up here, and it must not clear the first instance's
    // pointer.
    if (Instance == this) Instance = nullptr;
}

void ScoreManager::Reset() {
    Score = 0;
    HighScore = engine::preferences().getInt(HIGHSCORE, 0);
    HasNewHighScore = false;
}

void ScoreManager::AddScore(int n) {
    Score += n;
    ScoreUpdated(Score);
    // Strictly greater: with a best of 10, reaching 10 changes nothing and 11 is stored.
    if (Score > HighScore) {
        HighScore = Score;
        engine::preferences().setInt(HIGHSCORE, HighScore);
        HasNewHighScore = true;
        HighscoreUpdated(HighScore);
    }
}

void ScoreManager::dumpFields(nlohmann::json& fields) const {
    fields["Score"] = Score;
    fields["HighScore"] = HighScore;
    fields["HasNewHighScore"] = HasNewHighScore;
}

}  // namespace Game_6
