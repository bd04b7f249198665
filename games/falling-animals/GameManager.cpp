#include "games/falling-animals/GameManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/save_record.h"
#include "kit/arcade.h"

namespace Game_1 {

engine::nrbf::Record GameData::toRecord() const {
    engine::nrbf::Record r = engine::saves::newRecord(kRecordClass);
    r.addBool("isGameStartedFirstTime", isGameStartedFirstTime).addBool("isMusicOn", isMusicOn).addInt32("hiScore", hiScore);
    return r;
}

std::optional<GameData> GameData::fromRecord(const engine::nrbf::Record& record) {
    auto first = record.getBool("isGameStartedFirstTime");
    auto music = record.getBool("isMusicOn");
    auto hi = record.getInt32("hiScore");
    if (!first || !music || !hi) return std::nullopt;
    return GameData{*first, *music, *hi};
}

// The data directory and the record's own file name, joined with a separator (a file
// name appended bare would land beside the directory, where another game's save lives).
std::string GameManager::savePath() { return engine::saves::pathFor(kRecordClass); }

void GameManager::awake() {
    if (singleton && singleton.get() != this && !singleton->isDestroyed()) {
        world().destroy(gameObject());
        return;
    }
    singleton = ref<GameManager>();
    Load();
    if (data && !data->isGameStartedFirstTime) {
        isMusicOn = data->isMusicOn;
        hiScore = data->hiScore;
        return;
    }
    // A first start (also after a missing, damaged or foreign file, which load() set aside).
    hiScore = 0;
    isMusicOn = true;
    isGameStartedFirstTime = false;
    data = GameData{};
    Save();
    Load();
}

void GameManager::onDestroy() {
    if (singleton.get() == this) singleton.reset();
}

void GameManager::Load() {
    data = kit::arcade::loadRecord<GameData>(savePath());
}

void GameManager::Save() {
    if (!data) data = GameData{};
    data->isGameStartedFirstTime = isGameStartedFirstTime;
    data->isMusicOn = isMusicOn;
    data->hiScore = hiScore;
    kit::arcade::saveRecord(savePath(), *data);
}

void GameManager::dumpFields(nlohmann::json& fields) const {
    fields["isGameOver"] = isGameOver;
    fields["currentScore"] = currentScore;
    fields["hiScore"] = hiScore;
    fields["currentBox"] = currentBox;
    fields["isMusicOn"] = isMusicOn;
}

}  // namespace Game_1
