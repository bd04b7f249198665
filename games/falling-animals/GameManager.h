#pragma once
// The game's saved record and the state its scenes share: the best score and the music
// switch, kept in "Game_1.GameData.dat" in the data directory.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/services/nrbf.h"

namespace Game_1 {

inline constexpr const char* kRecordClass = "Game_1.GameData";

// The saved record, members in the order the file declares them.
struct GameData {
    bool isGameStartedFirstTime = true;
    bool isMusicOn = true;
    int hiScore = 0;

    void setHighScore(int v) { hiScore = v; }
    int getHighScore() const { return hiScore; }
    void setIsGameStartedFirstTime(bool v) { isGameStartedFirstTime = v; }
    bool getIsGameStartedFirstTime() const { return isGameStartedFirstTime; }
    void setIsMusicOn(bool v) { isMusicOn = v; }
    bool getIsMusicOn() const { return isMusicOn; }

    engine::nrbf::Record toRecord() const;
    static std::optional<GameData> fromRecord(const engine::nrbf::Record& record);
};

// One per scene; the first made this frame is `singleton` (a later copy destroys its
// object). It reads the file when it is created, so every scene sees the last save.
class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> singleton;

    std::optional<GameData> data;
    bool isGameOver = false;
    int currentScore = 0;
    int hiScore = 0;
    std::string currentBox = "Elephant";
    bool isMusicOn = true;
    bool isGameStartedFirstTime = false;

    static std::string savePath();

    void awake() override;
    void onDestroy() override;
    void Load();
    void Save();
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_1
