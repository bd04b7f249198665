/*
 * Builds each level from its number alone: the number sets how many clocks there are and how large
 * they may be, and it seeds the generator that places them. makeLevel draws candidate clocks and
 * keeps those that clear the ones already placed, and makeLevelsText joins the results into one
 * JSON object keyed by level.
 */
#include "games/clock-hop/LevelMaker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace Game_9 {

namespace {

// A small generator of its own, so the levels never change with the game's random draws.
struct Lcg {
    uint64_t s;
    explicit Lcg(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next() {
        // The unsigned product wraps at 64 bits, which is the generator's modulus. The high bits
        // are returned because the low bits of such a generator repeat after short cycles.
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(s >> 33);
    }
    // A whole number from a to b, both included.
    int between(int a, int b) { return a + static_cast<int>(next() % static_cast<uint32_t>(b - a + 1)); }
};

int hundredths(float v) { return static_cast<int>(std::lround(v * 100.0f)); }


}  // namespace

// One more clock every 8 levels: levels 1 to 8 have 3, level 9 has 4, and level 57 reaches the cap
// of 10.
int clockCountFor(int level) { return std::min(3 + (level - 1) / 8, 10); }

// There is one hop fewer than clocks. Level 1 with 3 clocks gives 6 + 3 * 2 = 12 seconds; level
// 100 with 10 gives 6 + 2 * 9 = 24.
int timeLimitFor(int level, int clocks) {
    const float perHop = 3.0f - 1.0f * static_cast<float>(std::clamp(level, 1, kLevelCount) - 1) / (kLevelCount - 1);
    return static_cast<int>(std::lround(6.0f + perHop * static_cast<float>(clocks - 1)));
}

std::vector<DataObject> makeLevel(int level) {
    const int count = clockCountFor(level);
    const float t = static_cast<float>(std::clamp(level, 1, kLevelCount) - 1) / (kLevelCount - 1);
    // In hundredths, level 1 draws scales from 85 to 100 and level 100 from 45 to 60.
    const int scaleHigh = hundredths(1.0f - 0.4f * t), scaleLow = scaleHigh - 15;
    for (uint64_t attempt = 0;; ++attempt) {
        // A layout still short of clocks after 4000 tries is dropped and begun again from the next
        // seed.
        Lcg rng(static_cast<uint64_t>(level) * 1000 + attempt);
        std::vector<DataObject> clocks;
        int tries = 0;
        while (static_cast<int>(clocks.size()) < count && tries < 4000) {
            ++tries;
            DataObject c;
            const float s = static_cast<float>(rng.between(scaleLow, scaleHigh)) / 100.0f;
            const float r = kClockRadius * s;
            // Whole hundredths inside the field, the clock's face included.
            const int xMax = static_cast<int>(std::floor((kFieldHalfWidth - r) * 100.0f));
            const int yLow = static_cast<int>(std::ceil((kFieldBottom + r) * 100.0f));
            const int yHigh = static_cast<int>(std::floor((kFieldTop - r) * 100.0f));
            // Braces evaluate left to right, so x is drawn before y; reordering the draws would
            // change the layouts.
            c.position = {static_cast<float>(rng.between(-xMax, xMax)) / 100.0f,
                          static_cast<float>(rng.between(yLow, yHigh)) / 100.0f, 0};
            c.scale = {s, s, 1};
            // Apart enough that a dot can pass between two clocks.
            const bool clear = std::all_of(clocks.begin(), clocks.end(), [&](const DataObject& o) {
                const float gap = kClockRadius * (s + o.scale.x) + 0.4f;
                return (c.position - o.position).length() >= gap;
            });
            if (clear) clocks.push_back(c);
        }
        if (static_cast<int>(clocks.size()) == count) return clocks;
    }
}

std::string makeLevelsText(int count) {
    std::string text = "{\n";
    for (int level = 1; level <= count; ++level) {
        nlohmann::json clocks = nlohmann::json::array();
        for (const DataObject& c : makeLevel(level)) clocks.push_back(clockEntry(c));
        // Keys are joined by hand to keep levels in number order; a json object would sort "10"
        // before "2".
        text += "\"" + std::to_string(level) + "\": " + clocks.dump() + (level < count ? ",\n" : "\n");
    }
    return text + "}\n";
}

}  // namespace Game_9
