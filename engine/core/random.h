#pragma once
// The one shared, seedable generator (xoshiro128**). Range helpers say in their name
// whether the upper end can be drawn, so a call site reads like the rule it implements.
#include <cstdint>

#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);

    uint32_t nextU32();
    // Uniform in [0, 1], both ends included.
    float value();
    // Integer from a to b, both ends included (b < a swaps them).
    int intInclusive(int a, int b);
    // Integer from a up to but not including b; returns a when b <= a.
    int intExclusive(int a, int b);
    // Real from a to b, both ends included.
    float floatInclusive(float a, float b);
    bool chance(float probability) { return value() < probability; }
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    Quat rotation();

private:
    uint32_t s_[4] = {};
};

}  // namespace engine
