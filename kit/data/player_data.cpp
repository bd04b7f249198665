#include "kit/data/player_data.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// The document is read into plain JSON (its objects sorted maps), and the order of the two
// maps' entries is taken from the text as it is parsed: an insertion-ordered JSON object
// searches its members on every insert, which made a map of many entries quadratic.
using Json = nlohmann::json;

// The maps' keys in the order the text gives them ("inventory" / "dicFavorites" or
// "dicRecents", members at depth 3).
struct MapOrder {
    std::string keyAt[3];
    std::vector<std::string> favorites, recents;

    std::vector<std::string>* listFor(int depth) {
        if (depth != 3 || keyAt[1] != "inventory") return nullptr;
        if (keyAt[2] == "dicFavorites") return &favorites;
        if (keyAt[2] == "dicRecents") return &recents;
        return nullptr;
    }
    bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key) {
            if (depth < 3 && parsed.is_string()) keyAt[depth] = parsed.get_ref<const std::string&>();
            if (auto* list = listFor(depth)) list->push_back(parsed.get<std::string>());
        } else if (event == Json::parse_event_t::object_start) {
            // A repeated member replaces the earlier one, so its order starts again.
            if (auto* list = listFor(depth + 1)) list->clear();
        }
        return true;
    }
};

// One string as JSON (a stray invalid byte replaced rather than fatal).
void appendQuoted(std::string& out, const std::string& s) {
    out += Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class F>
bool assign(F& field, const DataValue& value) {
    const F* v = std::get_if<F>(&value);
    if (!v) return false;
    field = *v;
    return true;
}

void appendMap(std::string& out, const std::shared_ptr<StringMap>& map) {
    if (!map) {
        out += "null";
        return;
    }
    out += '{';
    bool first = true;
    for (const auto& [key, value] : *map) {
        if (!first) out += ',';
        first = false;
        appendQuoted(out, key);
        out += ':';
        appendQuoted(out, value);
    }
    out += '}';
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

bool readMap(const Json& object, const char* key, const std::vector<std::string>& order,
             std::shared_ptr<StringMap>& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (it->is_null()) return true;  // a null map would stop every reader; read it as empty
    if (!it->is_object()) return false;
    auto map = std::make_shared<StringMap>();
    for (const std::string& name : order) {
        auto e = it->find(name);
        if (e == it->end()) continue;
        if (!e->is_string()) return false;
        map->set(name, e->get<std::string>());
    }
    if (map->size() != it->size()) return false;  // the order seen does not match the object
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

// Written piece by piece, in field order, so the text costs time linear in its size.
std::string toJsonText(const PlayerData& data) {
    auto number = [](const Json& v) { return v.dump(); };
    std::string out = "{\"info\":";
    if (data.info) {
        out += "{\"touch\":" + number(data.info->touch) + ",\"vibrate\":" + number(data.info->vibrate) +
               ",\"soundnumber\":" + number(data.info->soundnumber) +
               ",\"musicnumber\":" + number(data.info->musicnumber) + "}";
    } else {
        out += "null";
    }
    out += ",\"inventory\":";
    if (data.inventory) {
        out += "{\"potion\":" + number(data.inventory->potion) + ",\"dicFavorites\":";
        appendMap(out, data.inventory->dicFavorites);
        out += ",\"dicRecents\":";
        appendMap(out, data.inventory->dicRecents);
        out += "}";
    } else {
        out += "null";
    }
    out += "}";
    return out;
}

std::shared_ptr<PlayerData> parsePlayerData(const std::string& text, std::string& error, bool* narrowed) {
    MapOrder order;
    Json root = Json::parse(text, std::ref(order), false);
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
        if (!readInt(*it, "potion", inventory->potion, cut) || !readMap(*it, "dicFavorites", order.favorites, inventory->dicFavorites) ||
            !readMap(*it, "dicRecents", order.recents, inventory->dicRecents)) {
            error = "a member of \"inventory\" has the wrong type";
            return nullptr;
        }
        data->inventory = inventory;
        if (narrowed) *narrowed = cut;
    }
    return data;
}
