/*
 * Reads the system clock in microseconds unless a pinned value stands in for it.
 */
#include "engine/services/wall_clock.h"

#include <chrono>

namespace engine::wallclock {
namespace {
bool g_pinned = false;
int64_t g_pinnedAt = 0;
}  // namespace

int64_t nowMicros() {
    if (g_pinned) return g_pinnedAt;
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(since).count();
}

void pin(int64_t micros) {
    g_pinned = true;
    g_pinnedAt = micros;
}

void advance(int64_t micros) {
    // A running clock is pinned at the present first, so after advance() it no longer moves by
    // itself.
    if (!g_pinned) pin(nowMicros());
    g_pinnedAt += micros;
}

void unpin() { g_pinned = false; }

bool pinned() { return g_pinned; }

}  // namespace engine::wallclock
