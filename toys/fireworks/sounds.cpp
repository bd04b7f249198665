/*
 * Synthesises the firework's boom as a four-second stereo clip. A mono boom is built in its own
 * buffer and panned into the mix, 160 tiny crackles are scattered after it, and a room effect is
 * laid over the whole. One noise source feeds every step, so adding or reordering draws changes
 * the sound of each variation.
 */
#include "toys/fireworks/sounds.h"

#include <cmath>
#include <vector>

#include "engine/audio/synth_ambience.h"
#include "engine/audio/synth_dsp.h"

namespace Game_13::sounds {

using namespace engine::synth;

// Far up and wide: a crack, a low boom that rolls on in the open air, then the stars
// crackling as they fall and fade, scattered left and right.
engine::ClipPtr fireworkBurst(std::uint32_t variation) {
    Noise noise = takeNoise(360, variation);
    const long frames = framesFor(4.0);
    std::vector<float> s(static_cast<size_t>(frames * 2));
    std::vector<float> boom(static_cast<size_t>(framesFor(1.5)));
    addNoiseBurst(boom, 0, 0.004, 0.3, 1.0, Biquad::lowpass(jitter(noise, 220, 0.15), 0.8), noise);
    double phase = 0;
    for (size_t i = 0; i < boom.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Phase is summed sample by sample because the pitch glides: 83 Hz at the start, about 55
        // Hz after 0.12 s, settling towards 38 Hz.
        phase += kTwoPi * (38 + 45 * std::exp(-t / 0.12)) / kRate;
        boom[i] += static_cast<float>(0.5 * attackDecay(t, 0.005, 0.35) * std::sin(phase));
    }
    addNoiseBurst(boom, 0, 0.0003, 0.01, 0.35, Biquad::bandpass(1800, 0.6), noise);
    mixIn(s, 2, 0, boom, panGains(noise.range(-0.3, 0.3)));
    for (int i = 0; i < 160; ++i) {
        // The power crowds crackles towards the start: a draw of 0.5 lands at about 1.0 s, not at
        // the middle, 1.25 s.
        const double at = 0.25 + 2.0 * std::pow(noise.unit(), 1.4);
        std::vector<float> e(static_cast<size_t>(framesFor(0.02)));
        const double hz = noise.logRange(2000, 8000);
        addStrike(e, 0, {{hz, noise.range(0.0006, 0.002), 1.0}, {hz * 1.7, 0.0008, 0.4}},
                  {0.00004, 0.8, 0.5, noise.range(0.05, 0.3) * std::exp(-(at - 0.25) / 1.2)}, noise);
        mixIn(s, 2, framesFor(at), e, panGains(noise.range(-0.9, 0.9)));
    }
    addRoom(s, 0.35, 1.6, false);
    return finishOneShot("firework burst", std::move(s), 2, 0.85f);
}

}  // namespace Game_13::sounds
