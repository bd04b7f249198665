/*
 * Holds the player tree, moves it to and from the preferences as one JSON text, and walks it by
 * path. Reads and writes step through the records with fieldAt; writes also collect the value at
 * each level in lsDataChange. A successful write changes memory first, then runs the callback,
 * then notify(), then SaveData(), so listeners see the new tree and their own changes to it are
 * part of that save. Before CreateData has filled playerData, path walks fail with a logged error.
 */
#include "kit/data/data_base_model.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "kit/data/data_path.h"
#include "kit/data/data_trigger.h"

namespace {

// Joins the first `count` names: {"inventory", "potion"} with 1 gives "inventory", with 2
// "inventory/potion".
std::string joinPath(const std::vector<std::string>& names, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        if (i) out += "/";
        out += names[i];
    }
    return out;
}

// "DataPlayer.<what>", or with "-2", "-3", ... when taken.
std::string freeKey(const engine::Preferences& prefs, const std::string& what) {
    const std::string base = std::string(DataPath::DataKey) + "." + what;
    std::string key = base;
    // Counts past copies kept earlier, so a second damaged text does not overwrite the first.
    for (int n = 2; prefs.hasKey(key); ++n) key = base + "-" + std::to_string(n);
    return key;
}

}  // namespace

// Gives at least one name, even for an empty path. Empty parts are kept: "a//b" becomes "a", "",
// "b", and the empty name then matches no field in the walk.
std::vector<std::string> DataBaseModel::splitPath(const std::string& path) {
    std::vector<std::string> names;
    size_t begin = 0;
    while (true) {
        size_t slash = path.find('/', begin);
        names.push_back(path.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin));
        if (slash == std::string::npos) break;
        begin = slash + 1;
    }
    return names;
}

void DataBaseModel::logBadPath(const std::string& path, const std::string& why) const {
    engine::logError("DataBaseModel: the path '" + path + "' " + why);
}

void DataBaseModel::CreateData(const CallBack& callBack) {
    if (!LoadData()) {
        playerData = makeDefaultPlayerData();
        // Overwrites the main key, which is why LoadData must put an unreadable text aside before
        // it returns false.
        SaveData();
    }
    if (callBack) callBack();
}

bool DataBaseModel::LoadData() {
    engine::Preferences& prefs = engine::preferences();
    if (!prefs.hasKey(DataPath::DataKey)) return false;
    if (!prefs.holdsString(DataPath::DataKey)) {
        // Kept exactly as stored (a number, an object...), not as an empty text.
        std::string aside = freeKey(prefs, "damaged");
        prefs.renameKey(DataPath::DataKey, aside);
        engine::logWarning("DataBaseModel: the stored player data is not a text; kept it under \"" + aside +
                           "\" and started with the defaults");
        return false;
    }
    std::string text = prefs.getString(DataPath::DataKey);
    std::string error;
    bool narrowed = false;
    std::shared_ptr<PlayerData> loaded = parsePlayerData(text, error, &narrowed);
    if (!loaded) {
        std::string aside = freeKey(prefs, "damaged");
        // Copies the text and leaves the main key as it is; the defaults saved by CreateData
        // replace it.
        prefs.setString(aside, text);
        engine::logWarning("DataBaseModel: the stored player data is damaged (" + error + "); kept it under \"" +
                           aside + "\" and started with the defaults");
        return false;
    }
    // For example, a stored potion of 3000000000 is read as 2147483647.
    if (narrowed) {
        // The next save writes the narrowed number; the text as it was stays beside it.
        std::string original = freeKey(prefs, "original");
        prefs.setString(original, text);
        engine::logWarning("DataBaseModel: a number in the stored player data is beyond its range and was held at "
                           "the range's end; kept the text as it was under \"" + original + "\"");
    }
    // Set only once parsing has succeeded, so a failed load leaves the tree in memory as it was.
    playerData = loaded;
    return true;
}

void DataBaseModel::SaveData() {
    // With nothing loaded there is nothing to write, and the stored text must not be touched;
    // onDestroy can come before any load.
    if (!playerData) return;
    engine::preferences().setString(DataPath::DataKey, toJsonText(*playerData));
}

// asRecord gives null for plain values, maps and null pointers. "inventory/potion/x" therefore
// fails at 'x', because the potion is an int and has no fields. `record` is a bare pointer into an
// object that `current` keeps alive.
bool DataBaseModel::fieldAt(const std::vector<std::string>& paths, size_t i, const DataValue& current,
                            DataRecord*& record, DataValue& field) const {
    record = asRecord(current);
    if (record && record->getField(paths[i], field)) return true;
    logBadPath(joinPath(paths, paths.size()), "names no field at '" + paths[i] + "'");
    return false;
}

// An empty list of names yields `dataIn` itself, and on failure `outData` is left alone. Records
// and maps come out as shared pointers into the tree, so changing them changes the store.
bool DataBaseModel::ReadDataByPath(std::vector<std::string> paths, const DataValue& dataIn, DataValue& outData) {
    DataValue current = dataIn;
    for (size_t i = 0; i < paths.size(); ++i) {
        DataRecord* record = nullptr;
        DataValue field;
        if (!fieldAt(paths, i, current, record, field)) return false;
        current = field;
    }
    outData = current;
    return true;
}

std::shared_ptr<StringMap> DataBaseModel::ReadDataDictionary(const std::string& path) {
    return ReadData<std::shared_ptr<StringMap>>(path);
}

std::string DataBaseModel::ReadDataDictionary(const std::string& path, const std::string& key) {
    std::shared_ptr<StringMap> map = ReadDataDictionary(path);
    const std::string* value = map ? map->find(key) : nullptr;
    return value ? *value : std::string();
}

// Walks to the last name and sets the field there. Writing 7 to "inventory/potion" pushes the
// inventory record, then 7, giving one value per name. After a failure the list may already hold
// outer levels, so the caller must discard it.
bool DataBaseModel::UpdateDataByPath(std::vector<std::string> paths, const DataValue& data, const DataValue& dataNew,
                                     std::vector<DataValue>& lsDataChange, const CallBack& callBack) {
    DataValue current = data;
    for (size_t i = 0; i < paths.size(); ++i) {
        DataRecord* record = nullptr;
        DataValue field;
        // The last name is looked up too, so an unknown field is reported here and a refusal by
        // setField below can only mean a wrong type.
        if (!fieldAt(paths, i, current, record, field)) return false;
        if (i + 1 < paths.size()) {
            lsDataChange.push_back(field);
            current = field;
            continue;
        }
        if (!record->setField(paths[i], dataNew)) {
            logBadPath(joinPath(paths, paths.size()), "holds another type than the value written");
            return false;
        }
        lsDataChange.push_back(dataNew);
        // Reached at the last name only, so it runs once, before listeners are told and before the
        // save.
        if (callBack) callBack();
    }
    return true;
}

void DataBaseModel::UpdateData(const std::string& path, const DataValue& dataNew, const CallBack& callBack) {
    std::vector<std::string> paths = splitPath(path);
    std::vector<DataValue> lsDataChange;
    if (!UpdateDataByPath(paths, playerData, dataNew, lsDataChange, callBack)) return;
    notify(paths, lsDataChange);
    SaveData();
}

// Unlike UpdateDataByPath, every name is walked as a field and the map itself must be the last
// one. The list ends up one longer than `paths`: the values along the path, then the new entry.
bool DataBaseModel::UpdateDataDictionaryByPath(std::vector<std::string> paths, const DataValue& data,
                                               const std::string& key, const std::string& dataNew,
                                               std::vector<DataValue>& lsDataChange, const CallBack& callBack) {
    DataValue current = data;
    for (size_t i = 0; i < paths.size(); ++i) {
        DataRecord* record = nullptr;
        DataValue field;
        if (!fieldAt(paths, i, current, record, field)) return false;
        lsDataChange.push_back(field);
        current = field;
    }
    auto* map = std::get_if<std::shared_ptr<StringMap>>(&current);
    if (!map || !*map) {
        logBadPath(joinPath(paths, paths.size()), "is not a map");
        return false;
    }
    (*map)->set(key, dataNew);
    lsDataChange.push_back(dataNew);
    if (callBack) callBack();
    return true;
}

void DataBaseModel::UpdateDictionary(const std::string& path, const std::string& key, const std::string& dataNew,
                                     const CallBack& callBack) {
    std::vector<std::string> paths = splitPath(path);
    std::vector<DataValue> lsDataChange;
    if (!UpdateDataDictionaryByPath(paths, playerData, key, dataNew, lsDataChange, callBack)) return;
    // Added after the walk, since a map is no record and the key would fail as a field name. It
    // pairs with the entry's value: key "7" in "inventory/dicRecents" is announced as
    // "inventory/dicRecents/7".
    paths.push_back(key);
    notify(paths, lsDataChange);
    SaveData();
}

// Pairs value i with the path of its first i + 1 names, outermost first. Outer values are pointers
// to records already changed, so a listener on "inventory" sees the new potion.
void DataBaseModel::notify(const std::vector<std::string>& paths, const std::vector<DataValue>& lsDataChange) {
    for (size_t i = 0; i < paths.size() && i < lsDataChange.size(); ++i)
        DataTrigger::TriggerEventData(lsDataChange[i], joinPath(paths, i + 1));
}

void DataBaseModel::UpdateDics(std::shared_ptr<StringMap> dicsNew, const std::string& paths) {
    // This write bypasses the path walk, so it needs its own check that the inventory exists.
    if (!playerData || !playerData->inventory) {
        logBadPath(paths, "cannot be written before the player data is loaded");
        return;
    }
    if (!dicsNew) {
        logBadPath(paths, "cannot be set to no map");
        return;
    }
    std::string rest = paths;
    const std::string prefix = "inventory/";
    for (size_t at = rest.find(prefix); at != std::string::npos; at = rest.find(prefix, at)) rest.erase(at, prefix.size());
    // Case-sensitive: "inventory/dicRecents" is cut to "dicRecents" and picks the recents, while a
    // text without "Recent" lands in the favourites.
    if (rest.find("Recent") != std::string::npos)
        playerData->inventory->dicRecents = std::move(dicsNew);
    else
        playerData->inventory->dicFavorites = std::move(dicsNew);
    SaveData();
}

// Also catches edits made straight to the live maps with no write after them.
void DataBaseModel::onDestroy() { SaveData(); }

void DataBaseModel::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    // Parsing with exceptions off keeps a dump from throwing.
    fields["playerData"] = playerData ? nlohmann::json::parse(toJsonText(*playerData), nullptr, false) : nullptr;
}
