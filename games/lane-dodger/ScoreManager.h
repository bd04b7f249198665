#pragma once
// The run's score and the best one, stored under "HIGHSCORE".
#include <functional>

#include "engine/core/component.h"

namespace Game_6 {

class ScoreManager : public engine::Component {
public:
    static constexpr const char* HIGHSCORE = "HIGHSCORE";
    static ScoreManager* Instance;
    static std::function<void(int)> ScoreUpdated;
    static std::function<void(int)> HighscoreUpdated;

    int Score = 0;
    int HighScore = 0;
    bool HasNewHighScore = false;

    void awake() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;
    void Reset();
    void AddScore(int n);
};

}  // namespace Game_6
