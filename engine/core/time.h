#pragma once
// Frame time. During fixed steps `deltaTime` reads as the fixed step, as game code expects.
#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;          // scaled, capped at maximumDeltaTime
    float unscaledDeltaTime = 0;
    double time = 0;              // scaled seconds since the world started
    double unscaledTime = 0;
    double fixedTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    // A long stall is cut to this many seconds, so the fixed steps it causes stay few.
    float maximumDeltaTime = 0.25f;
    int64_t frameCount = 0;
    int targetFrameRate = -1;     // -1: the platform's default pacing
    bool inFixedStep = false;
};

// The drawable area in pixels; the platform keeps it current as the window changes.
struct Screen {
    int width = 540;
    int height = 960;
    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace engine
