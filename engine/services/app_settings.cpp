#include "engine/services/app_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"

namespace engine::settings {

// Read at each call: it is asked rarely (a button press) and may be edited between runs.
std::string getString(const std::string& key, const std::string& fallback) {
    const std::string path = dataFile("settings.json");
    std::string text;
    if (!files::readText(path, text)) return fallback;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        std::string aside = files::setAside(path);
        logWarning("settings: " + path + " is damaged; kept it as " + (aside.empty() ? "(could not rename)" : aside) +
                   " and used the defaults");
        return fallback;
    }
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

}  // namespace engine::settings
