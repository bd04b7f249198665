#pragma once
// Seeded value noise and fractal sums of it. Pure integer hashing, so the same
// seed gives the same texture on every platform and standard library.
#include <cstdint>

namespace engine {

// A well-mixed 32-bit hash of a lattice point and a seed.
uint32_t hashCell(int x, int y, uint32_t seed);
// The same hash mapped to [0, 1).
float hashUnit(int x, int y, uint32_t seed);

class ValueNoise {
public:
    explicit ValueNoise(uint32_t seed = 0) : seed_(seed) {}

    // Smooth noise in [0, 1] with one random value per integer lattice point.
    float at(float x, float y) const;
    // Repeats every `periodX` by `periodY` lattice cells, for textures that tile.
    float periodic(float x, float y, int periodX, int periodY) const;
    // Sum of `octaves` layers, each `lacunarity` times finer and `gain` times fainter,
    // normalised back into [0, 1].
    float fbm(float x, float y, int octaves = 5, float lacunarity = 2.0f, float gain = 0.5f) const;

    uint32_t seed() const { return seed_; }

private:
    float sample(float x, float y, int periodX, int periodY, uint32_t seed) const;
    uint32_t seed_;
};

}  // namespace engine
