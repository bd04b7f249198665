#pragma once
// The player data store: the tree in memory, loaded once from the preference key
// "DataPlayer" (or created with the defaults and saved), read and written by path, and
// written back whole after every change and when the app quits.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "kit/data/player_data.h"

class DataBaseModel : public engine::Component {
public:
    using CallBack = std::function<void()>;

    // Empty until the first load or creation.
    std::shared_ptr<PlayerData> playerData;

    // Load, or create and save the defaults; then call `callBack`.
    void CreateData(const CallBack& callBack = {});
    // False when there is no usable stored text. A text that does not parse, or parses to
    // another shape, is kept aside under "DataPlayer.damaged" with one log line.
    bool LoadData();
    void SaveData();

    // Reads by path ("inventory/potion"); a path that names no field, or a value of
    // another type, logs an error and gives T{}.
    template <class T>
    T ReadData(const std::string& path);
    std::shared_ptr<StringMap> ReadDataDictionary(const std::string& path);
    // The entry `key` of the map at `path` ("" when it has none).
    std::string ReadDataDictionary(const std::string& path, const std::string& key);
    // The walk of every read: from `dataIn`, field by field.
    bool ReadDataByPath(std::vector<std::string> paths, const DataValue& dataIn, DataValue& outData);

    // Writes by path, notifies every prefix of the path from the outermost (DataTrigger)
    // and saves. A path that names no field, or a value of another type, changes nothing.
    void UpdateData(const std::string& path, const DataValue& dataNew, const CallBack& callBack = {});
    bool UpdateDataByPath(std::vector<std::string> paths, const DataValue& data, const DataValue& dataNew,
                          std::vector<DataValue>& lsDataChange, const CallBack& callBack);
    // Sets one entry of the map at `path`; notifies the prefixes and then path + "/" + key.
    void UpdateDictionary(const std::string& path, const std::string& key, const std::string& dataNew,
                          const CallBack& callBack = {});
    bool UpdateDataDictionaryByPath(std::vector<std::string> paths, const DataValue& data, const std::string& key,
                                    const std::string& dataNew, std::vector<DataValue>& lsDataChange,
                                    const CallBack& callBack);
    // Makes `dicsNew` (not a copy) the recents map when `paths` names the recents, else
    // the favourites; saves; no notification.
    void UpdateDics(std::shared_ptr<StringMap> dicsNew, const std::string& paths);

    // The app is quitting (or the store's object goes): write the tree once more.
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;

    static std::vector<std::string> splitPath(const std::string& path);

private:
    void notify(const std::vector<std::string>& paths, const std::vector<DataValue>& lsDataChange);
    void logBadPath(const std::string& path, const std::string& why) const;
    // One step of a path walk: the record `current` is and its field `paths[i]`; false (and
    // one error line) when `current` is no record or has no such field.
    bool fieldAt(const std::vector<std::string>& paths, size_t i, const DataValue& current, DataRecord*& record,
                 DataValue& field) const;
};

template <class T>
T DataBaseModel::ReadData(const std::string& path) {
    DataValue out;
    if (!ReadDataByPath(splitPath(path), playerData, out)) return T{};
    if (const T* v = std::get_if<T>(&out)) return *v;
    logBadPath(path, "holds another type");
    return T{};
}
