#pragma once
// Chooses how many samples per pixel the window draws with. Fixed when the player or
// the command line says so; otherwise it starts at the highest level, steps down when
// the frames drawn over the last second left no headroom, and steps back up when they
// leave plenty, unless the level above was seen to be too slow not long ago.
#include <array>

namespace engine {

class MsaaGovernor {
public:
    static constexpr int kAutomatic = -1;
    // `fixed`: 0, 2 or 4, or kAutomatic.
    explicit MsaaGovernor(int fixed = kAutomatic) : fixed_(fixed) {}

    // One drawn frame at `now` (seconds) that took `work` seconds of a `budget`-second frame.
    void frameDrawn(double now, double work, double budget);
    int samples() const { return fixed_ >= 0 ? fixed_ : kLevels[level_]; }
    bool automatic() const { return fixed_ < 0; }

    static constexpr std::array<int, 3> kLevels{0, 2, 4};
    // Share of the frame budget above which a second counts as too slow, and below which
    // the next level up is tried.
    static constexpr double kTooSlow = 0.9;
    static constexpr double kRoomy = 0.5;
    // How long a level seen to be too slow is not tried again.
    static constexpr double kRemember = 30.0;

private:
    int fixed_;
    int level_ = static_cast<int>(kLevels.size()) - 1;
    double windowStart_ = -1, lastFrame_ = -1;
    double workSum_ = 0, budgetSum_ = 0;
    int frames_ = 0;
    std::array<double, kLevels.size()> tooSlowAt_{-1e9, -1e9, -1e9};
};

}  // namespace engine
