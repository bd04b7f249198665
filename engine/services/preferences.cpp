#include "engine/services/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace engine {

Preferences& preferences() {
    static Preferences store;
    return store;
}

void Preferences::open(const std::string& path) {
    path_ = path;
    values_.clear();
    dirty_ = false;
    std::string text;
    if (!files::readText(path, text)) return;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        std::string aside = files::setAside(path);
        logWarning("preferences: " + path + " is damaged; kept it as " + (aside.empty() ? "(could not rename)" : aside) +
                   " and started with defaults");
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        if (v.is_number_integer()) {
            values_[it.key()] = static_cast<int>(v.get<long long>());
        } else if (v.is_number_float()) {
            values_[it.key()] = v.get<float>();
        } else if (v.is_string()) {
            values_[it.key()] = v.get<std::string>();
        }
    }
}

int Preferences::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float Preferences::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const float* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void Preferences::setInt(const std::string& key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && std::holds_alternative<int>(it->second) && std::get<int>(it->second) == value) return;
    values_[key] = value;
    dirty_ = true;
}

void Preferences::setFloat(const std::string& key, float value) {
    auto it = values_.find(key);
    if (it != values_.end() && std::holds_alternative<float>(it->second) && std::get<float>(it->second) == value)
        return;
    values_[key] = value;
    dirty_ = true;
}

void Preferences::setString(const std::string& key, const std::string& value) {
    auto it = values_.find(key);
    if (it != values_.end() && std::holds_alternative<std::string>(it->second) &&
        std::get<std::string>(it->second) == value)
        return;
    values_[key] = value;
    dirty_ = true;
}

void Preferences::deleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

void Preferences::deleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

std::string Preferences::serialize() const {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            doc[key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            doc[key] = *f;
        else
            doc[key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a key or value is replaced rather than failing the whole save.
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool Preferences::save() {
    if (!dirty_ || path_.empty()) return true;
    if (!files::writeAtomic(path_, serialize())) {
        logError("preferences: could not write " + path_);
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
