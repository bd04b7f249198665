#pragma once
// The climber's saved record and the state its components share: the best score, the
// sound switch and a few stored flags, kept in "Game_3.GameData.dat" in the data directory.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/services/nrbf.h"

namespace Game_3 {

inline constexpr const char* kRecordClass = "Game_3.GameData";
inline constexpr int kAchievements = 5;

// The saved record, members in the order the file declares them.
struct GameData {
    bool isGameStartedFirstTime = true;
    bool isMusicOn = true;
    bool fbBtnClicked = false;
    bool twitterBtnClicked = false;
    int bestScore = 0;
    int lastScore = 0;
    std::vector<bool> achievements = std::vector<bool>(kAchievements, false);

    int getBestScore() const { return bestScore; }
    void setBestScore(int v) { bestScore = v; }
    bool getMusicOn() const { return isMusicOn; }
    void setMusicOn(bool v) { isMusicOn = v; }
    bool getFbClick() const { return fbBtnClicked; }
    void setFbClick(bool v) { fbBtnClicked = v; }
    bool getTwitterClick() const { return twitterBtnClicked; }
    void setTwitterClick(bool v) { twitterBtnClicked = v; }
    int getLastScore() const { return lastScore; }
    void setLastScore(int v) { lastScore = v; }
    bool getIsGameStartedFirstTime() const { return isGameStartedFirstTime; }
    void setIsGameStartedFirstTime(bool v) { isGameStartedFirstTime = v; }
    const std::vector<bool>& getAchievementsUnlocked() const { return achievements; }
    void setAchievementsUnlocked(std::vector<bool> v) { achievements = std::move(v); }

    engine::nrbf::Record toRecord() const;
    // The stored achievements are read up to five and padded with false to five.
    static std::optional<GameData> fromRecord(const engine::nrbf::Record& record);
};

// One per scene; the first made is `instance` (a later copy destroys its object). It reads
// the file when it wakes, so every load of the scene sees the last save.
class GameManager : public engine::Component {
public:
    static GameManager* instance;

    std::optional<GameData> data;
    bool gameOver = false;
    bool startGame = false;
    bool gameRestarted = false;
    int currentScore = 0;
    int gamesPlayed = 0;
    int scoreEffect = 0;
    bool fbBtnClicked = false;
    bool twitterBtnClicked = false;
    bool isMusicOn = true;
    bool isGameStartedFirstTime = false;
    int bestScore = 0;
    int lastScore = 0;
    std::vector<bool> achievements = std::vector<bool>(kAchievements, false);

    static std::string savePath();
    // The record as saved (none for a missing, damaged or foreign file), without setting
    // anything aside twice: for the menu's first look before the manager wakes.
    static std::optional<GameData> stored();

    void awake() override;
    void onDestroy() override;
    void Load();
    void Save();
    void ResetGameManager();
    void dumpFields(nlohmann::json& fields) const override;

private:
    void resetValues();
};

}  // namespace Game_3
