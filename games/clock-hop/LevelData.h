#pragma once
// The level file: for each level (keyed "1", "2", ...) an array with one entry per clock,
// {"p": [px, pf, py, pg], "s": [sx, sf, sy, sg]}: the clock stands at (px + pf/100,
// py + pg/100) with scale (sx + sf/100, sy + sg/100). Values are whole hundredths.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/vec.h"

namespace Game_9 {

struct DataObject {
    engine::Vec3 position;
    engine::Vec3 scale{1, 1, 1};
};

// A value as the file's two integers: its whole part and its hundredths, rounded to the
// nearest hundredth (so 0.29 is 0 and 29, not 0 and 28), both carrying the value's sign.
void splitHundredths(float v, int& whole, int& hundredths);
float joinHundredths(int whole, int hundredths);

// One clock's entry, and back; a malformed entry reads as nothing.
nlohmann::json clockEntry(const DataObject& clock);
bool readClockEntry(const nlohmann::json& entry, DataObject& clock);

// The clocks of level `level` from the shipped level file, or null when there is no such
// level (or it is damaged: logged once).
const std::vector<DataObject>* levelClocks(int level);
// Parses a whole level file's text; levels stop at the first missing or damaged one.
std::vector<std::vector<DataObject>> parseLevels(const std::string& text);

// The shipped level file's text (levels.json in the game's folder, built in).
extern const char* const kLevelsText;

}  // namespace Game_9
