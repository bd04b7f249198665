#pragma once
// The calendar clock (the time a phone's clock shows), for waits that must hold across
// launches, such as a daily gift. Tests pin it, so "eight hours later" takes no time.
#include <cstdint>

namespace engine::wallclock {

// Microseconds since 1970-01-01 00:00 UTC.
int64_t nowMicros();

// Pins the clock at `micros` until unpin(); advance() moves a pinned clock on.
void pin(int64_t micros);
void advance(int64_t micros);
void unpin();
bool pinned();

}  // namespace engine::wallclock
