/*
 * Keeps the player's progress and settings and moves them between memory and the save file. Other
 * code reads and changes GameManager's members directly; Save copies them into a GameData and
 * writes it, and awake loads the record back into them. When no usable record is found, the
 * defaults are set and saved at once. A change to a member reaches the file at the next Save.
 */
#include "games/platform-jumper/game_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/save_record.h"
#include "kit/arcade.h"
#include "kit/arcade_shop.h"

namespace Game_4 {

GameManager* GameManager::instance = nullptr;
bool GameManager::restart = false;

std::vector<bool> GameData::defaultSkins() {
    std::vector<bool> v(kSkinCount, false);
    // The first skin is owned from the start, so there is one to fall back on when the selected
    // skin turns out not to be owned.
    v[0] = true;
    return v;
}

engine::nrbf::Record GameData::toRecord() const {
    engine::nrbf::Record r = engine::saves::newRecord(kRecordClass);
    r.addBool("isGameStartedFirstTime", isGameStartedFirstTime).addBool("isMusicOn", isMusicOn);
    r.addInt32("hiScore", hiScore).addInt32("coins", coins);
    r.addBool("canShowAds", canShowAds).addBool("showRate", showRate);
    r.addBoolArray("skinUnlocked", skinUnlocked).addInt32("selectedSkin", selectedSkin);
    return r;
}

std::optional<GameData> GameData::fromRecord(const engine::nrbf::Record& record) {
    auto first = record.getBool("isGameStartedFirstTime");
    auto music = record.getBool("isMusicOn");
    auto hi = record.getInt32("hiScore");
    auto coins = record.getInt32("coins");
    auto ads = record.getBool("canShowAds");
    auto rate = record.getBool("showRate");
    auto skins = record.getBoolArray("skinUnlocked");
    auto selected = record.getInt32("selectedSkin");
    // One missing field rejects the whole record. The skins array is the exception: without it the
    // default ownership is used.
    if (!first || !music || !hi || !coins || !ads || !rate || !selected) return std::nullopt;
    GameData d{*first, *music, *hi, *coins, *ads, *rate, skins ? *skins : defaultSkins(), *selected};
    // Must come before the ownership check, which looks at this list. An array of three is padded
    // to ten with locked skins, and a longer one is cut.
    d.skinUnlocked.resize(kSkinCount, false);
    d.selectedSkin = kit::arcade::ownedOrFirst(d.skinUnlocked, d.selectedSkin);
    return d;
}

std::string GameManager::savePath() { return engine::saves::pathFor(kRecordClass); }

std::optional<GameData> GameManager::stored() { return kit::arcade::loadRecord<GameData>(savePath()); }

void GameManager::awake() {
    // A second manager removes itself before loading, so the values held by the first stay in
    // force.
    if (instance && instance != this && !instance->isDestroyed()) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    InitializeVariables();
}

void GameManager::InitializeVariables() {
    Load();
    if (data && !data->isGameStartedFirstTime) {
        isGameStartedFirstTime = data->isGameStartedFirstTime;
        isMusicOn = data->isMusicOn;
        hiScore = data->hiScore;
        coins = data->coins;
        canShowAds = data->canShowAds;
        showRate = data->showRate;
        skinUnlocked = data->skinUnlocked;
        selectedSkin = data->selectedSkin;
        return;
    }
    // A first start (also after a missing, damaged or foreign file, which load() set aside).
    defaults();
    data = GameData{};
    // Save writes isGameStartedFirstTime as false, which defaults() has just set, so the next
    // start takes the branch above.
    Save();
    Load();
}

void GameManager::defaults() {
    isGameStartedFirstTime = false;
    isMusicOn = true;
    canShowAds = true;
    showRate = true;
    hiScore = 0;
    coins = kStartingCoins;
    skinUnlocked = GameData::defaultSkins();
    selectedSkin = 0;
}

void GameManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

void GameManager::Load() { data = stored(); }

void GameManager::Save() {
    if (!data) data = GameData{};
    *data = GameData{isGameStartedFirstTime, isMusicOn, hiScore, coins, canShowAds, showRate, skinUnlocked, selectedSkin};
    kit::arcade::saveRecord(savePath(), *data);
}

void GameManager::ResetGameManager() {
    defaults();
    data = GameData{};
    Save();
    Load();
    engine::logInfo("GameManager Reset");
}

void GameManager::dumpFields(nlohmann::json& fields) const {
    fields["isGameOver"] = isGameOver;
    fields["currentScore"] = currentScore;
    fields["hiScore"] = hiScore;
    fields["coins"] = coins;
    fields["selectedSkin"] = selectedSkin;
    fields["isMusicOn"] = isMusicOn;
}

}  // namespace Game_4
