#pragma once
// Gift times are kept as the decimal text of a Windows file time (100 ns ticks since
// 1601-01-01 UTC), the form earlier releases stored under "LastBonusTime".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Knife {

namespace FileTime {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
// 1970-01-01 as a file time.
inline constexpr int64_t kUnixEpoch = 116'444'736'000'000'000;
// The last tick of 9999-12-31, the end of the calendar a file time may name.
inline constexpr int64_t kLatest = 2'650'467'743'999'999'999;

int64_t now();
// The ticks a text names, or nothing when it is not a decimal 64-bit integer within
// [0, kLatest].
std::optional<int64_t> parse(std::string_view text);
std::string toText(int64_t ticks);

}  // namespace FileTime

// A span of 100 ns ticks, read the way a clock shows it.
struct TimeSpan {
    int64_t ticks = 0;

    static TimeSpan fromMinutes(int minutes) { return {int64_t{minutes} * 60 * FileTime::kTicksPerSecond}; }
    double totalSeconds() const { return static_cast<double>(ticks) / FileTime::kTicksPerSecond; }
    // Whole components, truncated toward zero: all the hours, then minutes and seconds
    // within them (a wait of 25 hours reads 25:00:00, not 01:00:00).
    int64_t totalHours() const { return ticks / (3600 * FileTime::kTicksPerSecond); }
    int minutes() const { return static_cast<int>(ticks / (60 * FileTime::kTicksPerSecond) % 60); }
    int seconds() const { return static_cast<int>(ticks / FileTime::kTicksPerSecond % 60); }
};

}  // namespace Knife
