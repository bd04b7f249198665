#pragma once
// The player data tree the hub keeps between launches. Every field is stored; the JSON
// keys are the field names, in this order. The path walks of DataBaseModel reach the
// fields by name through DataRecord.
#include <memory>
#include <string>
#include <variant>

#include "kit/data/string_map.h"

struct PlayerData;
struct PlayerInfo;
struct PlayerInventory;

// Any value a path can reach (std::monostate: nothing).
using DataValue = std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<PlayerData>,
                               std::shared_ptr<PlayerInfo>, std::shared_ptr<PlayerInventory>,
                               std::shared_ptr<StringMap>>;

class DataRecord {
public:
    virtual ~DataRecord() = default;
    // False when the record has no field of that exact name.
    virtual bool getField(const std::string& name, DataValue& out) const = 0;
    // False when there is no such field or `value` is of another type; nothing changes then.
    virtual bool setField(const std::string& name, const DataValue& value) = 0;
};

// The record a value holds, or null (numbers, strings, maps, empty records).
DataRecord* asRecord(const DataValue& value);

// Nothing in the app reads these four; they are kept for the stored form.
struct PlayerInfo : DataRecord {
    bool touch = false;
    bool vibrate = false;
    double soundnumber = 0;
    double musicnumber = 0;

    bool getField(const std::string& name, DataValue& out) const override;
    bool setField(const std::string& name, const DataValue& value) override;
};

struct PlayerInventory : DataRecord {
    int potion = 0;
    // Scene name to scene name; only the keys are looked at.
    std::shared_ptr<StringMap> dicFavorites = std::make_shared<StringMap>();
    std::shared_ptr<StringMap> dicRecents = std::make_shared<StringMap>();

    bool getField(const std::string& name, DataValue& out) const override;
    bool setField(const std::string& name, const DataValue& value) override;
};

// Both parts start empty; the store fills them on load or creation.
struct PlayerData : DataRecord {
    std::shared_ptr<PlayerInfo> info;
    std::shared_ptr<PlayerInventory> inventory;

    bool getField(const std::string& name, DataValue& out) const override;
    bool setField(const std::string& name, const DataValue& value) override;
};

// The tree a first launch stores.
std::shared_ptr<PlayerData> makeDefaultPlayerData();

// The stored form: compact JSON, keys in field order, doubles with a decimal point,
// maps as objects in their order, empty records as null.
std::string toJsonText(const PlayerData& data);
// Reads the stored form. Missing members keep the constructors' values; a text that does
// not parse or has another shape gives null and the reason in `error`. A number beyond
// its field's range is held at the range's end and sets `narrowed`.
std::shared_ptr<PlayerData> parsePlayerData(const std::string& text, std::string& error, bool* narrowed = nullptr);
