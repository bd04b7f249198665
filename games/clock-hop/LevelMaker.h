#pragma once
// Makes the shipped levels: more and smaller clocks as the levels go on, and less time
// for each hop. The same call always gives the same levels; tools/clock_hop_levels writes
// them to levels.json in the game's folder.
#include <string>
#include <vector>

#include "games/clock-hop/LevelData.h"

namespace Game_9 {

inline constexpr int kLevelCount = 100;
// Where clocks may stand (world units; the view is 6 units from the centre to the top).
inline constexpr float kFieldHalfWidth = 2.85f, kFieldTop = 3.3f, kFieldBottom = -5.2f;
// A clock's face radius at scale 1.
inline constexpr float kClockRadius = 0.75f;

int clockCountFor(int level);
// Seconds for a level of `clocks` clocks: six to spare for three stars, and a little
// less for each hop as the levels go on.
int timeLimitFor(int level, int clocks);
std::vector<DataObject> makeLevel(int level);
// The whole level file's text, one level a line.
std::string makeLevelsText(int count = kLevelCount);

}  // namespace Game_9
