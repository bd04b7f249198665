#pragma once
// The app's sound and vibration switches, as the in-game overlay holds them.
namespace Game_11 {

inline bool soundOn() { return true; }
inline bool vibrationOn() { return true; }

}  // namespace Game_11
