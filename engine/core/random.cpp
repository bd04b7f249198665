/*
 * Expands one seed into four state words and derives every draw from nextU32, so the same seed and
 * the same order of calls replay the same values. The shape helpers build on value, and each uses
 * up more than one draw.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must stay within 1 to 31, as a shift by 32 is undefined.
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::setSeed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = splitmix(x), b = splitmix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    // From an all-zero state the xors and shifts would yield zero forever.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::nextU32() {
    uint32_t result = rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

// Twenty-four bits fit a float exactly, and the largest draw divides to exactly 1.
float Random::value() { return static_cast<float>(nextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

int Random::intInclusive(int a, int b) {
    if (b < a) std::swap(a, b);
    // Widened before subtracting, so the full int range gives 2^32 without overflow.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    // Lemire's multiply-shift keeps the draw unbiased without a loop in the common case.
    uint64_t m = static_cast<uint64_t>(nextU32()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    // For 1 to 6 the span is 6 and the threshold 4, so a low part of 0 to 3 is redrawn to even out
    // the six results.
    if (low < span) {
        uint32_t threshold = static_cast<uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            m = static_cast<uint64_t>(nextU32()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<int64_t>(m >> 32));
}

int Random::intExclusive(int a, int b) {
    if (b <= a) return a;
    return intInclusive(a, b - 1);
}

float Random::floatInclusive(float a, float b) { return a + (b - a) * value(); }

Vec2 Random::insideUnitCircle() {
    float angle = value() * 2.0f * kPi;
    // The root spreads points evenly by area; without it they would crowd the centre.
    float r = std::sqrt(value());
    return {std::cos(angle) * r, std::sin(angle) * r};
}

Vec3 Random::onUnitSphere() {
    // An even z gives even area on the sphere.
    float z = floatInclusive(-1, 1);
    float angle = value() * 2.0f * kPi;
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vec3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quat Random::rotation() { return Quat::euler(value() * 360.0f, value() * 360.0f, value() * 360.0f); }

}  // namespace engine
