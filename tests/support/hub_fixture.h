#pragma once
// Helpers shared by the hub and kit tests: a data directory seeded before a launch, the stored
// preference file read back, and log capture.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace hubtest {

inline const std::string kDefaultText =
    R"({"info":{"touch":true,"vibrate":true,"soundnumber":1.0,"musicnumber":1.0},)"
    R"("inventory":{"potion":0,"dicFavorites":{},"dicRecents":{}}})";

// A temporary data directory, removed with the fixture.
struct DataDir {
    std::string path = engine::files::makeTempDirectory("calmbox-hub");
    DataDir() = default;
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;
    ~DataDir() { engine::files::removeAll(path); }

    std::string prefsFile() const { return engine::files::join(path, "preferences.json"); }
    // The preference file as the last run left it (an empty object when there is none).
    nlohmann::json prefs() const {
        std::string text;
        if (!engine::files::readText(prefsFile(), text)) return nlohmann::json::object();
        return nlohmann::json::parse(text, nullptr, false);
    }
    void writePrefs(const nlohmann::json& doc) const { engine::files::writeAtomic(prefsFile(), doc.dump(2)); }
};

struct LogCapture {
    std::vector<std::string> lines;
    std::vector<engine::LogLevel> levels;
    LogCapture() {
        engine::setLogSink([this](engine::LogLevel level, std::string_view m) {
            lines.emplace_back(m);
            levels.push_back(level);
        });
    }
    ~LogCapture() { engine::setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    int count(engine::LogLevel level) const {
        int n = 0;
        for (auto l : levels) n += l == level;
        return n;
    }
};

}  // namespace hubtest
