#include "kit/data/player_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

template <class F>
bool assign(F& field, const DataValue& value) {
    const F* v = std::get_if<F>(&value);
    if (!v) return false;
    field = *v;
    return true;
}

Json mapToJson(const std::shared_ptr<StringMap>& map) {
    if (!map) return nullptr;
    Json j = Json::object();
    for (const auto& [key, value] : *map) j[key] = value;
    return j;
}

// Readers of one member: false when the member is there with another type.
bool readBool(const Json& object, const char* key, bool& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool readDouble(const Json& object, const char* key, double& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number()) return false;
    out = it->get<double>();
    return true;
}

// A whole number; one beyond int is held at its end and `narrowed` set.
bool readInt(const Json& object, const char* key, int& out, bool& narrowed) {
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (it->is_number_unsigned()) {
        auto u = it->get<unsigned long long>();
        narrowed = narrowed || u > static_cast<unsigned long long>(kMax);
        out = u > static_cast<unsigned long long>(kMax) ? kMax : static_cast<int>(u);
    } else if (it->is_number_integer()) {
        long long v = it->get<long long>();
        narrowed = narrowed || v < kMin || v > kMax;
        out = static_cast<int>(std::clamp<long long>(v, kMin, kMax));
    } else if (it->is_number_float()) {
        double d = it->get<double>();
        if (std::isnan(d) || (std::isfinite(d) && d != std::trunc(d))) return false;
        // Compared before any cast: converting a double beyond the range is undefined.
        if (d > kMax || d < kMin) {
            narrowed = true;
            out = d > 0 ? kMax : kMin;
        } else {
            out = static_cast<int>(d);
        }
    } else {
        return false;
    }
    return true;
}

bool readMap(const Json& object, const char* key, std::shared_ptr<StringMap>& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (it->is_null()) return true;  // a null map would stop every reader; read it as empty
    if (!it->is_object()) return false;
    auto map = std::make_shared<StringMap>();
    for (auto e = it->begin(); e != it->end(); ++e) {
        if (!e.value().is_string()) return false;
        map->set(e.key(), e.value().get<std::string>());
    }
    out = map;
    return true;
}

}  // namespace

DataRecord* asRecord(const DataValue& value) {
    if (auto* p = std::get_if<std::shared_ptr<PlayerData>>(&value)) return p->get();
    if (auto* p = std::get_if<std::shared_ptr<PlayerInfo>>(&value)) return p->get();
    if (auto* p = std::get_if<std::shared_ptr<PlayerInventory>>(&value)) return p->get();
    return nullptr;
}

bool PlayerInfo::getField(const std::string& name, DataValue& out) const {
    if (name == "touch") out = touch;
    else if (name == "vibrate") out = vibrate;
    else if (name == "soundnumber") out = soundnumber;
    else if (name == "musicnumber") out = musicnumber;
    else return false;
    return true;
}

bool PlayerInfo::setField(const std::string& name, const DataValue& value) {
    if (name == "touch") return assign(touch, value);
    if (name == "vibrate") return assign(vibrate, value);
    if (name == "soundnumber") return assign(soundnumber, value);
    if (name == "musicnumber") return assign(musicnumber, value);
    return false;
}

bool PlayerInventory::getField(const std::string& name, DataValue& out) const {
    if (name == "potion") out = potion;
    else if (name == "dicFavorites") out = dicFavorites;
    else if (name == "dicRecents") out = dicRecents;
    else return false;
    return true;
}

bool PlayerInventory::setField(const std::string& name, const DataValue& value) {
    if (name == "potion") return assign(potion, value);
    if (name == "dicFavorites") return assign(dicFavorites, value);
    if (name == "dicRecents") return assign(dicRecents, value);
    return false;
}

bool PlayerData::getField(const std::string& name, DataValue& out) const {
    if (name == "info") out = info;
    else if (name == "inventory") out = inventory;
    else return false;
    return true;
}

bool PlayerData::setField(const std::string& name, const DataValue& value) {
    if (name == "info") return assign(info, value);
    if (name == "inventory") return assign(inventory, value);
    return false;
}

std::shared_ptr<PlayerData> makeDefaultPlayerData() {
    auto data = std::make_shared<PlayerData>();
    auto info = std::make_shared<PlayerInfo>();
    info->soundnumber = 1.0;
    info->musicnumber = 1.0;
    info->vibrate = true;
    info->touch = true;
    auto inventory = std::make_shared<PlayerInventory>();
    inventory->potion = 0;
    data->info = info;
    data->inventory = inventory;
    return data;
}

std::string toJsonText(const PlayerData& data) {
    Json root = Json::object();
    if (data.info) {
        Json info = Json::object();
        info["touch"] = data.info->touch;
        info["vibrate"] = data.info->vibrate;
        info["soundnumber"] = data.info->soundnumber;
        info["musicnumber"] = data.info->musicnumber;
        root["info"] = info;
    } else {
        root["info"] = nullptr;
    }
    if (data.inventory) {
        Json inventory = Json::object();
        inventory["potion"] = data.inventory->potion;
        inventory["dicFavorites"] = mapToJson(data.inventory->dicFavorites);
        inventory["dicRecents"] = mapToJson(data.inventory->dicRecents);
        root["inventory"] = inventory;
    } else {
        root["inventory"] = nullptr;
    }
    // Scene names are ours and ASCII; a stray invalid byte is replaced rather than fatal.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::shared_ptr<PlayerData> parsePlayerData(const std::string& text, std::string& error, bool* narrowed) {
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not JSON";
        return nullptr;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto data = std::make_shared<PlayerData>();
    if (auto it = root.find("info"); it != root.end() && !it->is_null()) {
        if (!it->is_object()) {
            error = "\"info\" is not an object";
            return nullptr;
        }
        auto info = std::make_shared<PlayerInfo>();
        if (!readBool(*it, "touch", info->touch) || !readBool(*it, "vibrate", info->vibrate) ||
            !readDouble(*it, "soundnumber", info->soundnumber) || !readDouble(*it, "musicnumber", info->musicnumber)) {
            error = "a member of \"info\" has the wrong type";
            return nullptr;
        }
        data->info = info;
    }
    // Without an inventory every favourites and recents reader would fail: a missing one
    // reads as a new, empty inventory.
    data->inventory = std::make_shared<PlayerInventory>();
    if (auto it = root.find("inventory"); it != root.end() && !it->is_null()) {
        if (!it->is_object()) {
            error = "\"inventory\" is not an object";
            return nullptr;
        }
        auto inventory = std::make_shared<PlayerInventory>();
        bool cut = false;
        if (!readInt(*it, "potion", inventory->potion, cut) || !readMap(*it, "dicFavorites", inventory->dicFavorites) ||
            !readMap(*it, "dicRecents", inventory->dicRecents)) {
            error = "a member of \"inventory\" has the wrong type";
            return nullptr;
        }
        data->inventory = inventory;
        if (narrowed) *narrowed = cut;
    }
    return data;
}
