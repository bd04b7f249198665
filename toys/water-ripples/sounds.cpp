#include "toys/water-ripples/sounds.h"

#include <vector>

#include "engine/audio/synth_dsp.h"

namespace water_ripples::sounds {

using namespace engine::synth;

// A drop traps a small bubble whose ring glides upward as it closes (the "plip"), after a
// short, soft splash; a lower second bubble follows a little later.
engine::ClipPtr drop(std::uint32_t take) {
    Noise noise = takeNoise(0xD20F, take);
    const long n = framesFor(0.45);
    std::vector<float> s(static_cast<size_t>(n));
    addNoiseBurst(s, 0, 0.002, 0.012, 0.12, Biquad::bandpass(2600.0, 0.9), noise);
    const double hz = jitter(noise, 820.0, 0.15);
    addGlidingSine(s, framesFor(0.004), hz, 2.6, 0.045, 0.7);
    addGlidingSine(s, framesFor(0.07), hz * 0.62, 1.8, 0.06, 0.25);
    return finishOneShot("Water Drop", std::move(s), 1, 0.5f);
}

}  // namespace water_ripples::sounds
