/*
 * Answers a settings lookup by reading and parsing the JSON file afresh, with the caller's default
 * wherever no string is found. getString() deals with the file and its failures, while
 * lookupString() works on the text alone.
 */
#include "engine/services/app_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"

namespace engine::settings {

bool lookupString(const std::string& text, const std::string& key, const std::string& fallback, std::string& out) {
    // Set first, so every return below, also a false one, leaves a usable value.
    out = fallback;
    // The false argument turns parse exceptions off: a syntax error yields a discarded value,
    // tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    auto it = doc.find(key);
    if (it != doc.end() && it->is_string()) out = it->get<std::string>();
    return true;
}

// Read at each call: it is asked rarely (a button press) and may be edited between runs.
std::string getString(const std::string& key, const std::string& fallback) {
    const std::string path = dataFile("settings.json");
    if (path.empty()) return fallback;
    std::string text, value;
    files::ReadResult read = files::readStoredFile(path, text);
    if (read == files::ReadResult::Missing) return fallback;
    std::string why;
    if (read != files::ReadResult::Ok)
        why = files::describe(read);
    else if (!lookupString(text, key, fallback, value))
        why = "is damaged";
    else
        return value;
    // Once renamed, the file reads as Missing on later calls, which then return defaults without
    // logging again.
    std::string aside = files::setAside(path);
    logWarning("settings: " + path + " " + why + "; kept it as " + (aside.empty() ? "(could not rename)" : aside) +
               " and used the defaults");
    return fallback;
}

}  // namespace engine::settings
