#pragma once
// The game's saved record and working copies, kept in "Game_2.GameData.dat" in the data
// directory (a file of its own: the platform jumper's record has another class).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/services/nrbf.h"

namespace Game_2 {

inline constexpr const char* kRecordClass = "Game_2.GameData";

struct GameData {
    bool isGameStartedFirstTime = true;
    bool isMusicOn = true;
    int hiScore = 0;
    int points = 0;
    int textureStyle = 0;
    std::vector<bool> textureUnlocked = {true, false, false, false};
    bool canShowAds = true;
    bool showRate = true;

    int getHiScore() const { return hiScore; }
    void setHiScore(int v) { hiScore = v; }
    int getPoints() const { return points; }
    void setPoints(int v) { points = v; }
    int getTexture() const { return textureStyle; }
    void setTexture(int v) { textureStyle = v; }

    engine::nrbf::Record toRecord() const;
    static std::optional<GameData> fromRecord(const engine::nrbf::Record& record);
};

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> instance;

    std::optional<GameData> data;
    bool isGameOver = false;
    int currentScore = 0;
    bool isGameStartedFirstTime = false;
    bool isMusicOn = true;
    int hiScore = 0;
    int points = 0;
    int textureStyle = 0;
    bool canShowAds = true;
    bool showRate = true;
    std::vector<bool> textureUnlocked = {true, false, false, false};
    int saves = 0;  // writes this scene made (a test sees a frame-by-frame rewrite)

    static std::string savePath();
    // The stored record's values, or the first start's, without writing anything.
    static GameData stored();

    void awake() override;
    void onDestroy() override;
    void Load();
    void Save();
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_2
