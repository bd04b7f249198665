/*
 * Turns the level text into clock layouts, and a clock back into an entry. levelClocks parses the
 * text on first use through parseLevels, which reads each entry with readClockEntry; clockEntry
 * goes the other way. Numbers pass through splitHundredths and joinHundredths, so a layout is kept
 * to the nearest hundredth.
 */
#include "games/clock-hop/LevelData.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Game_9 {

void splitHundredths(float v, int& whole, int& hundredths) {
    const long total = std::lround(static_cast<double>(v) * 100.0);
    whole = static_cast<int>(total / 100);
    // Division truncates toward zero and the remainder keeps the sign: -1.25 becomes -125, then -1
    // and -25, while -0.5 becomes 0 and -50.
    hundredths = static_cast<int>(total % 100);
}

float joinHundredths(int whole, int hundredths) {
    return static_cast<float>(static_cast<double>(whole) + static_cast<double>(hundredths) / 100.0);
}

nlohmann::json clockEntry(const DataObject& clock) {
    int v[8];
    splitHundredths(clock.position.x, v[0], v[1]);
    splitHundredths(clock.position.y, v[2], v[3]);
    splitHundredths(clock.scale.x, v[4], v[5]);
    splitHundredths(clock.scale.y, v[6], v[7]);
    // z is not stored; reading sets it to 0 for the position and 1 for the scale.
    return {{"p", {v[0], v[1], v[2], v[3]}}, {"s", {v[4], v[5], v[6], v[7]}}};
}

bool readClockEntry(const nlohmann::json& entry, DataObject& clock) {
    int v[8];
    const char* keys[2] = {"p", "s"};
    if (!entry.is_object()) return false;
    for (int k = 0; k < 2; ++k) {
        auto it = entry.find(keys[k]);
        if (it == entry.end() || !it->is_array() || it->size() != 4) return false;
        for (int i = 0; i < 4; ++i) {
            const nlohmann::json& n = (*it)[static_cast<size_t>(i)];
            if (!n.is_number_integer()) return false;
            const auto value = n.get<long long>();
            // The range is checked as long long, before the narrowing to int.
            if (value < -100000 || value > 100000) return false;
            v[k * 4 + i] = static_cast<int>(value);
        }
    }
    // Written only after all eight numbers pass, so a failed read leaves clock unchanged.
    clock.position = {joinHundredths(v[0], v[1]), joinHundredths(v[2], v[3]), 0};
    clock.scale = {joinHundredths(v[4], v[5]), joinHundredths(v[6], v[7]), 1};
    return true;
}

std::vector<std::vector<DataObject>> parseLevels(const std::string& text) {
    std::vector<std::vector<DataObject>> levels;
    // With false the parser does not throw; malformed text gives a discarded value, which is not
    // an object.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_object()) {
        engine::logWarning("clock levels: the level file is not a JSON object; no levels");
        return levels;
    }
    for (int level = 1;; ++level) {
        auto it = file.find(std::to_string(level));
        // Levels must be numbered without gaps: with keys 1, 2 and 4 only the first two are read.
        if (it == file.end()) break;
        std::vector<DataObject> clocks;
        bool ok = it->is_array() && it->size() >= 2;
        if (ok)
            for (const nlohmann::json& entry : *it) {
                DataObject clock;
                if (!readClockEntry(entry, clock)) {
                    ok = false;
                    break;
                }
                clocks.push_back(clock);
            }
        if (!ok) {
            engine::logWarning("clock levels: level " + std::to_string(level) + " is damaged; the levels end before it");
            break;
        }
        levels.push_back(std::move(clocks));
    }
    return levels;
}

const std::vector<DataObject>* levelClocks(int level) {
    // Parsed once and const, so the returned pointers stay valid while the game runs.
    static const std::vector<std::vector<DataObject>> levels = parseLevels(kLevelsText);
    if (level < 1 || level > static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<size_t>(level - 1)];
}

}  // namespace Game_9
