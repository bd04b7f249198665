#pragma once
// The keyboard's fixed tables. Keys 0-51 are the white keys from A0 to C8, keys 52-87 the
// black keys from A#0 to A#7.
#include <array>

namespace Game_17 {

inline constexpr int kKeyCount = 88;
inline constexpr int kWhiteKeyCount = 52;
inline constexpr int kBlackKeyCount = 36;
// A black key is drawn this share of a white key's width, as on a piano; its touch zone is
// still the two half white keys it sits between.
inline constexpr float kBlackKeyShare = 0.58f;

// Semitone number of each key: its MIDI note minus 45 (A2 is 0, A4 is 24). The last entry
// is never used.
inline constexpr std::array<int, 89> pitches1 = {
    // white keys
    -24, -22, -21, -19, -17, -16, -14, -12, -10, -9, -7, -5, -4, -2, 0, 2, 3, 5, 7, 8, 10, 12, 14, 15, 17,
    19, 20, 22, 24, 26, 27, 29, 31, 32, 34, 36, 38, 39, 41, 43, 44, 46, 48, 50, 51, 53, 55, 56, 58, 60,
    62, 63,
    // black keys
    -23, -20, -18, -15, -13, -11, -8, -6, -3, -1, 1, 4, 6, 9, 11, 13, 16, 18, 21, 23, 25, 28, 30, 33, 35,
    37, 40, 42, 45, 47, 49, 52, 54, 57, 59, 61,
    64};

// For black key 52 + b: the white key to its left.
inline constexpr std::array<int, kBlackKeyCount> values1 = {
    0, 2, 3, 5, 6, 7, 9, 10, 12, 13, 14, 16, 17, 19, 20, 21, 23, 24,
    26, 27, 28, 30, 31, 33, 34, 35, 37, 38, 40, 41, 42, 44, 45, 47, 48, 49};

// For white key i: the left edge of its upper touch zone in white-key widths. i + 0.5 when
// a black key covers its left side only, i when it has none on its left, -10 (off the
// screen, no upper zone) when black keys cover both sides.
inline constexpr std::array<float, kWhiteKeyCount> values2 = {
    0, 1.5f, 2, -10, 4.5f, 5, -10, -10, 8.5f, 9, -10, 11.5f, 12, -10, -10, 15.5f, 16, -10,
    18.5f, 19, -10, -10, 22.5f, 23, -10, 25.5f, 26, -10, -10, 29.5f, 30, -10, 32.5f, 33, -10, -10,
    36.5f, 37, -10, 39.5f, 40, -10, -10, 43.5f, 44, -10, 46.5f, 47, -10, -10, 50.5f, 51};

}  // namespace Game_17
