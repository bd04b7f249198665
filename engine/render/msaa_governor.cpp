#include "engine/render/msaa_governor.h"

#include <cstddef>

namespace engine {

void MsaaGovernor::frameDrawn(double now, double work, double budget) {
    if (fixed_ >= 0 || budget <= 0) return;
    // A pause in drawing (a still scene) starts a fresh second; a frame that is merely
    // slow is not a pause: it began right after the last one ended.
    if (windowStart_ < 0 || now - work - lastFrame_ > 0.5) {
        windowStart_ = now;
        workSum_ = budgetSum_ = 0;
        frames_ = 0;
    }
    lastFrame_ = now;
    workSum_ += work;
    budgetSum_ += budget;
    ++frames_;
    if (now - windowStart_ < 1.0 || frames_ < 3) return;

    double load = workSum_ / budgetSum_;
    const int top = static_cast<int>(kLevels.size()) - 1;
    if (load > kTooSlow && level_ > 0) {
        tooSlowAt_[static_cast<size_t>(level_)] = now;
        --level_;
    } else if (load > kTooSlow) {
        tooSlowAt_[0] = now;
    } else if (load < kRoomy && level_ < top && now - tooSlowAt_[static_cast<size_t>(level_ + 1)] > kRemember) {
        ++level_;
    }
    windowStart_ = now;
    workSum_ = budgetSum_ = 0;
    frames_ = 0;
}

}  // namespace engine
