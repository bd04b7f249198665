/*
 * Converts between the wall clock, stored text and 100 ns tick counts.
 */
#include "games/knife-throw/file_time.h"

#include <charconv>

#include "engine/services/wall_clock.h"

namespace Knife::FileTime {

// A microsecond is ten ticks; the clock's count from 1970 is then shifted to start at 1601.
int64_t now() { return kUnixEpoch + engine::wallclock::nowMicros() * 10; }

std::optional<int64_t> parse(std::string_view text) {
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    // from_chars stops at the first character it can't use, so "12x" parses as 12 and only the end
    // check rejects it.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    if (ticks < 0 || ticks > kLatest) return std::nullopt;
    return ticks;
}

std::string toText(int64_t ticks) { return std::to_string(ticks); }

}  // namespace Knife::FileTime
