/*
 * Produces repeatable noise by hashing integer lattice points and blending between them. sample()
 * does the work for at(), periodic() and fbm(), and a period of zero means no wrapping. The result
 * depends only on position, period and seed, so changing a hash constant changes every pattern
 * drawn from it.
 */
#include "engine/art/noise.h"

#include <cmath>

namespace engine {

namespace {

// Quintic fade: continuous slope and curvature across cells, so no grid lines show.
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The remainder of a negative number is negative in C++, so the period is added back: -1 with
// period 4 gives 3.
int wrap(int v, int period) { return period > 0 ? ((v % period) + period) % period : v; }

}  // namespace

uint32_t hashCell(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 13)) * 0xC2B2AE35u;
    h ^= static_cast<uint32_t>(y) * 0x27D4EB2Fu;
    h = (h ^ (h >> 15)) * 0x85EBCA6Bu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    return h;
}

// Keeps the top 24 bits, which a float holds exactly, so the result stays below 1 instead of
// rounding up to it.
float hashUnit(int x, int y, uint32_t seed) { return static_cast<float>(hashCell(x, y, seed) >> 8) / 16777216.0f; }

float ValueNoise::sample(float x, float y, int periodX, int periodY, uint32_t seed) const {
    // Floor, unlike a plain cast, is right for negatives: -0.25 lies in cell -1 at fraction 0.75.
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = fade(x - fx), ty = fade(y - fy);
    // Wrapping the neighbour as well joins the ends: with period 4, cell 3 blends into cell 0.
    int x0 = wrap(ix, periodX), x1 = wrap(ix + 1, periodX);
    int y0 = wrap(iy, periodY), y1 = wrap(iy + 1, periodY);
    float a = hashUnit(x0, y0, seed), b = hashUnit(x1, y0, seed);
    float c = hashUnit(x0, y1, seed), d = hashUnit(x1, y1, seed);
    float top = a + (b - a) * tx;
    float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float ValueNoise::at(float x, float y) const { return sample(x, y, 0, 0, seed_); }

float ValueNoise::periodic(float x, float y, int periodX, int periodY) const {
    return sample(x, y, periodX, periodY, seed_);
}

float ValueNoise::fbm(float x, float y, int octaves, float lacunarity, float gain) const {
    float sum = 0, amplitude = 1, total = 0, frequency = 1;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed and a shift so lattice points do not line up at the origin.
        float shift = static_cast<float>(o) * 17.31f;
        sum += amplitude * sample(x * frequency + shift, y * frequency - shift, 0, 0, seed_ + static_cast<uint32_t>(o) * 101u);
        total += amplitude;
        amplitude *= gain;
        frequency *= lacunarity;
    }
    // Dividing by the summed amplitudes keeps the range of a single octave; three octaves at gain
    // 0.5 divide by 1.75. With no octaves the result is 0.
    return total > 0 ? sum / total : 0.0f;
}

}  // namespace engine
