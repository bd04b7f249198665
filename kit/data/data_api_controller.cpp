/*
 * Forwards the app's reads and writes to the DataBaseModel in `model`, going through loaded() so
 * the tree exists before it is used. Without a model, getters give an empty map, 0 or null, and
 * updaters do nothing. Potion and info writes go through UpdateData, which notifies listeners;
 * favourites and recents go through UpdateDics, which does not.
 */
#include "kit/data/data_api_controller.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "kit/data/data_path.h"

DataBaseModel* DataAPIController::loaded() {
    DataBaseModel* m = model.get();
    if (!m) {
        engine::logError("DataAPIController: no DataBaseModel is set");
        return nullptr;
    }
    if (!m->playerData) m->CreateData();
    return m;
}

void DataAPIController::start() {
    // Skips a tree that is already loaded: loading again would replace it and cut off maps handed
    // out earlier.
    if (DataBaseModel* m = model.get(); m && !m->playerData) m->CreateData();
}

// Loads even when a tree is in memory, so pointers fetched before this call no longer belong to
// the stored tree. Without a model, `callBack` is not called.
void DataAPIController::InitData(const DataBaseModel::CallBack& callBack) {
    if (DataBaseModel* m = model.get()) m->CreateData(callBack);
}

std::shared_ptr<StringMap> DataAPIController::GetListFavorites() {
    DataBaseModel* m = loaded();
    std::shared_ptr<StringMap> map = m ? m->ReadDataDictionary(DataPath::FAVORITE) : nullptr;
    return map ? map : std::make_shared<StringMap>();
}

std::shared_ptr<StringMap> DataAPIController::GetListRecent() {
    DataBaseModel* m = loaded();
    std::shared_ptr<StringMap> map = m ? m->ReadDataDictionary(DataPath::RECENT) : nullptr;
    return map ? map : std::make_shared<StringMap>();
}

void DataAPIController::UpdateFavorite(std::shared_ptr<StringMap> dicsFavorites) {
    if (DataBaseModel* m = loaded()) m->UpdateDics(std::move(dicsFavorites), DataPath::FAVORITE);
}

void DataAPIController::UpdateRecent(std::shared_ptr<StringMap> dicsRecents) {
    if (DataBaseModel* m = loaded()) m->UpdateDics(std::move(dicsRecents), DataPath::RECENT);
}

int DataAPIController::GetPotion() {
    DataBaseModel* m = loaded();
    return m ? m->ReadData<int>(DataPath::POTION) : 0;
}

void DataAPIController::UpdatePotion(int potion) {
    DataBaseModel* m = loaded();
    if (!m) return;
    // Summed wide so a large delta cannot wrap around.
    long long sum = static_cast<long long>(m->ReadData<int>(DataPath::POTION)) + potion;
    // With 5 stored, a delta of -8 sums to -3 and is held at 0.
    int value = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    m->UpdateData(DataPath::POTION, value);
}

// Gives the live record: editing it directly notifies nobody and waits for the next save.
std::shared_ptr<PlayerInfo> DataAPIController::GetPlayerInfo() {
    DataBaseModel* m = loaded();
    return m ? m->ReadData<std::shared_ptr<PlayerInfo>>(DataPath::INFO) : nullptr;
}

void DataAPIController::UpdateInfo(std::shared_ptr<PlayerInfo> playerInfo) {
    if (DataBaseModel* m = loaded()) m->UpdateData(DataPath::INFO, std::move(playerInfo));
}

std::shared_ptr<PlayerInventory> DataAPIController::GetPlayerInventory() {
    DataBaseModel* m = loaded();
    return m ? m->ReadData<std::shared_ptr<PlayerInventory>>(DataPath::INVENTORY) : nullptr;
}

engine::GameObject* ensurePlayerDataHost(engine::World& world) {
    // A controller in an ordinary scene does not count, as it would not outlive that scene.
    for (DataAPIController* c : world.findObjectsOfType<DataAPIController>(true))
        if (c->gameObject()->scene() == &world.persistentScene()) return c->gameObject();
    engine::GameObject* host = world.createObject("DataAPIController");
    auto* model = host->addComponent<DataBaseModel>();
    host->addComponent<DataAPIController>()->model = model->ref<DataBaseModel>();
    world.dontDestroyOnLoad(host);
    return host;
}
