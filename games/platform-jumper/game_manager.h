#pragma once
// Hop & Shop's saved record and the state its components share: the best score, the coins,
// the skins owned and the one in use, and the sound switch, kept in "Game_4.GameData.dat" in
// the data directory (a file of its own: no other game's record shares it).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/services/nrbf.h"

namespace Game_4 {

inline constexpr const char* kRecordClass = "Game_4.GameData";
inline constexpr int kSkinCount = 10;
inline constexpr int kStartingCoins = 100;

// The saved record, members in the order the file declares them.
struct GameData {
    bool isGameStartedFirstTime = true;
    bool isMusicOn = true;
    int hiScore = 0;
    int coins = kStartingCoins;
    bool canShowAds = true;
    bool showRate = true;
    std::vector<bool> skinUnlocked = defaultSkins();
    int selectedSkin = 0;

    static std::vector<bool> defaultSkins();

    bool getIsGameStartedFirstTime() const { return isGameStartedFirstTime; }
    void setIsGameStartedFirstTime(bool v) { isGameStartedFirstTime = v; }
    bool getIsMusicOn() const { return isMusicOn; }
    void setIsMusicOn(bool v) { isMusicOn = v; }
    int getHiScore() const { return hiScore; }
    void setHiScore(int v) { hiScore = v; }
    int getPoints() const { return coins; }
    void setPoints(int v) { coins = v; }
    bool getCanShowAds() const { return canShowAds; }
    void setCanShowAds(bool v) { canShowAds = v; }
    bool getShowRate() const { return showRate; }
    void setShowRate(bool v) { showRate = v; }
    const std::vector<bool>& getSkinUnlocked() const { return skinUnlocked; }
    void setSkinUnlocked(std::vector<bool> v) { skinUnlocked = std::move(v); }
    int getSelectedSkin() const { return selectedSkin; }
    void setSelectedSkin(int v) { selectedSkin = v; }

    engine::nrbf::Record toRecord() const;
    // Ten skins whatever the file's array holds; the skin in use is one owned.
    static std::optional<GameData> fromRecord(const engine::nrbf::Record& record);
};

class GameManager : public engine::Component {
public:
    static GameManager* instance;
    // The next load of the scene goes straight into play (set by Restart).
    static bool restart;

    std::optional<GameData> data;
    bool isGameOver = false;
    int currentScore = 0, lastScore = 0, currentCoins = 0;
    int gamesPlayed = 0;
    bool isGameStartedFirstTime = false;
    bool isMusicOn = true;
    int hiScore = 0;
    int coins = kStartingCoins;
    bool canShowAds = true;
    bool showRate = true;
    std::vector<bool> skinUnlocked = GameData::defaultSkins();
    int selectedSkin = 0;

    static std::string savePath();
    static std::optional<GameData> stored();

    void awake() override;
    void onDestroy() override;
    void Load();
    void Save();
    void ResetGameManager();
    void dumpFields(nlohmann::json& fields) const override;

private:
    void InitializeVariables();
    void defaults();
};

}  // namespace Game_4
