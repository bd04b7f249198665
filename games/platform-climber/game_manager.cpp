/*
 * Keeps the climber's progress between scene loads by copying it between the manager's live
 * fields, a GameData and a record on disk. On waking, the manager loads the record and copies it
 * into its live fields, or writes a fresh one on a first start. Code that changes a live field
 * must call Save() afterwards, which copies the fields into data and writes that out. Load() alone
 * refreshes data and leaves the live fields as they were.
 */
#include "games/platform-climber/game_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/save_record.h"
#include "kit/arcade.h"

namespace Game_3 {

GameManager* GameManager::instance = nullptr;

engine::nrbf::Record GameData::toRecord() const {
    engine::nrbf::Record r = engine::saves::newRecord(kRecordClass);
    r.addBool("isGameStartedFirstTime", isGameStartedFirstTime).addBool("isMusicOn", isMusicOn);
    r.addBool("fbBtnClicked", fbBtnClicked).addBool("twitterBtnClicked", twitterBtnClicked);
    r.addInt32("bestScore", bestScore).addInt32("lastScore", lastScore);
    r.addBoolArray("achievements", achievements);
    return r;
}

std::optional<GameData> GameData::fromRecord(const engine::nrbf::Record& record) {
    auto first = record.getBool("isGameStartedFirstTime");
    auto music = record.getBool("isMusicOn");
    auto fb = record.getBool("fbBtnClicked");
    auto twitter = record.getBool("twitterBtnClicked");
    auto best = record.getInt32("bestScore");
    auto last = record.getInt32("lastScore");
    auto stored = record.getBoolArray("achievements");
    // The six plain values are required, so a record lacking one of them is refused whole; only
    // the achievements may be absent.
    if (!first || !music || !fb || !twitter || !best || !last) return std::nullopt;
    GameData d{*first, *music, *fb, *twitter, *best, *last, {}};
    // Any length may be stored (or none): the first five count, the rest start false.
    std::vector<bool> a = stored ? *stored : std::vector<bool>{};
    // Two stored flags gain three false ones, and seven are cut to five.
    a.resize(kAchievements, false);
    d.achievements = std::move(a);
    return d;
}

std::string GameManager::savePath() { return engine::saves::pathFor(kRecordClass); }

std::optional<GameData> GameManager::stored() { return kit::arcade::loadRecord<GameData>(savePath()); }

void GameManager::awake() {
    // A second manager leaves before it reads the file or takes over instance. The check in
    // onDestroy() then keeps its removal from clearing the pointer to the first.
    if (instance && instance != this && !instance->isDestroyed()) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    ++gamesPlayed;
    Load();
    // A default GameData carries true here, while Save() writes the live flag, which starts false.
    // A record that still says true is therefore treated as a first start and its values are not
    // used.
    if (data && !data->isGameStartedFirstTime) {
        isMusicOn = data->isMusicOn;
        fbBtnClicked = data->fbBtnClicked;
        twitterBtnClicked = data->twitterBtnClicked;
        bestScore = data->bestScore;
        lastScore = data->lastScore;
        achievements = data->achievements;
        return;
    }
    // A first start (also after a missing, damaged or foreign file, which load() set aside).
    resetValues();
    data = GameData{};
    Save();
    Load();
}

void GameManager::resetValues() {
    isMusicOn = true;
    isGameStartedFirstTime = false;
    bestScore = 0;
    lastScore = 0;
    achievements.assign(kAchievements, false);
    fbBtnClicked = false;
    twitterBtnClicked = false;
}

void GameManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

void GameManager::Load() {
    data = stored();
}

void GameManager::Save() {
    // data is empty when the last Load() found no usable record, and the lines below need an
    // object to write into.
    if (!data) data = GameData{};
    data->isGameStartedFirstTime = isGameStartedFirstTime;
    data->isMusicOn = isMusicOn;
    data->fbBtnClicked = fbBtnClicked;
    data->twitterBtnClicked = twitterBtnClicked;
    data->bestScore = bestScore;
    data->lastScore = lastScore;
    data->achievements = achievements;
    kit::arcade::saveRecord(savePath(), *data);
}

void GameManager::ResetGameManager() {
    resetValues();
    data = GameData{};
    Save();
    Load();
    engine::logInfo("GameManager Reset");
}

void GameManager::dumpFields(nlohmann::json& fields) const {
    fields["gameOver"] = gameOver;
    fields["startGame"] = startGame;
    fields["currentScore"] = currentScore;
    fields["bestScore"] = bestScore;
    fields["isMusicOn"] = isMusicOn;
    fields["scoreEffect"] = scoreEffect;
}

}  // namespace Game_3
