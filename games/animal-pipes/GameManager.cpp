/*
 * Carries the player's progress between a record on disk and the working fields that the scenes
 * read and change. awake claims the shared instance, loads the record and either copies it into
 * the fields or writes a first one. From then on the fields lead: Save rebuilds data from them
 * before writing, so a change made to data alone is lost at the next Save.
 */
#include "games/animal-pipes/GameManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/save_record.h"
#include "kit/arcade.h"

namespace Game_2 {

engine::nrbf::Record GameData::toRecord() const {
    engine::nrbf::Record r = engine::saves::newRecord(kRecordClass);
    r.addBool("isGameStartedFirstTime", isGameStartedFirstTime).addBool("isMusicOn", isMusicOn);
    r.addInt32("hiScore", hiScore).addInt32("points", points).addInt32("textureStyle", textureStyle);
    r.addBoolArray("textureUnlocked", textureUnlocked).addBool("canShowAds", canShowAds).addBool("showRate", showRate);
    return r;
}

// A single getter that yields nothing refuses the whole record, so no half-filled GameData comes
// out. The braces fill by position: hiScore, points and textureStyle are all ints, and swapping
// them would still compile.
std::optional<GameData> GameData::fromRecord(const engine::nrbf::Record& r) {
    auto first = r.getBool("isGameStartedFirstTime");
    auto music = r.getBool("isMusicOn");
    auto hi = r.getInt32("hiScore");
    auto points = r.getInt32("points");
    auto style = r.getInt32("textureStyle");
    auto unlocked = r.getBoolArray("textureUnlocked");
    auto ads = r.getBool("canShowAds");
    auto rate = r.getBool("showRate");
    if (!first || !music || !hi || !points || !style || !unlocked || !ads || !rate) return std::nullopt;
    return GameData{*first, *music, *hi, *points, *style, *unlocked, *ads, *rate};
}

std::string GameManager::savePath() { return engine::saves::pathFor(kRecordClass); }

GameData GameManager::stored() {
    if (auto data = kit::arcade::loadRecord<GameData>(savePath()))
        if (!data->isGameStartedFirstTime) return *data;
    GameData fresh;
    fresh.isGameStartedFirstTime = false;
    return fresh;
}

void GameManager::awake() {
    // A second manager removes its own object and returns before it loads or saves anything.
    if (instance && instance.get() != this && !instance->isDestroyed()) {
        world().destroy(gameObject());
        return;
    }
    instance = ref<GameManager>();
    Load();
    if (data && !data->isGameStartedFirstTime) {
        isGameStartedFirstTime = false;
        isMusicOn = data->isMusicOn;
        hiScore = data->hiScore;
        points = data->points;
        textureStyle = data->textureStyle;
        textureUnlocked = data->textureUnlocked;
        canShowAds = data->canShowAds;
        showRate = data->showRate;
        return;
    }
    // Save copies these fields, so they are set before it runs. With the flag stored as false, the
    // next awake takes the branch above.
    isGameStartedFirstTime = false;
    hiScore = points = textureStyle = 0;
    textureUnlocked = {true, false, false, false};
    isMusicOn = canShowAds = showRate = true;
    data = GameData{};
    Save();
    // Reads the file back, so data holds what was really stored.
    Load();
}

void GameManager::onDestroy() {
    // A duplicate destroyed by awake must not clear the instance of the manager that stays.
    if (instance.get() == this) instance.reset();
}

void GameManager::Load() {
    data = kit::arcade::loadRecord<GameData>(savePath());
}

void GameManager::Save() {
    if (!data) data = GameData{};
    *data = GameData{isGameStartedFirstTime, isMusicOn, hiScore, points, textureStyle, textureUnlocked, canShowAds, showRate};
    kit::arcade::saveRecord(savePath(), *data);
    ++saves;
}

void GameManager::dumpFields(nlohmann::json& fields) const {
    fields["isGameOver"] = isGameOver;
    fields["currentScore"] = currentScore;
    fields["hiScore"] = hiScore;
    fields["points"] = points;
    fields["isMusicOn"] = isMusicOn;
}

}  // namespace Game_2
