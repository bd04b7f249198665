/*
 * Synthesises the two sounds sample by sample, on the first request; later calls return the same
 * clip. Each starts from a silent buffer, adds its layers on top of one another and hands the sum
 * to finishOneShot.
 */
#include "toys/crocodile-teeth/sounds.h"

#include <cmath>

#include "engine/audio/synth_dsp.h"

namespace Game_50::sounds {

using namespace engine::synth;

engine::ClipPtr toothClick() {
    static const engine::ClipPtr clip = [] {
        Noise noise = takeNoise(5001, 0);
        std::vector<float> s(static_cast<size_t>(framesFor(0.12)));
        // A hollow plastic tick, then the tooth seating a hair later.
        addStrike(s, 0, {{1450, 0.02, 1.0}, {2900, 0.012, 0.5}, {4700, 0.006, 0.3}}, {0.0002, 0.3, 0.1, 1.0}, noise);
        // Starts 18 ms in, while the 120 ms buffer still has room for its decay.
        addStrike(s, framesFor(0.018), {{980, 0.015, 0.5}, {2100, 0.01, 0.3}}, {0.0004, 0.3, 0.1, 0.6}, noise);
        return finishOneShot("tooth click", std::move(s), 1, 0.5f);
    }();
    return clip;
}

engine::ClipPtr bite() {
    static const engine::ClipPtr clip = [] {
        Noise noise = takeNoise(5002, 0);
        const long frames = framesFor(0.75);
        std::vector<float> s(static_cast<size_t>(frames));
        // The snap: the hollow head slamming on the jaw.
        addStrike(s, 0, {{260, 0.06, 1.0}, {610, 0.04, 0.7}, {1380, 0.025, 0.5}, {2900, 0.012, 0.3}},
                  {0.0003, 0.4, 0.2, 1.2}, noise);
        addNoiseBurst(s, 0, 0.0002, 0.01, 0.4, Biquad::bandpass(2500, 0.8), noise);
        // The squeal: a squeaky toy's rising and falling "eek", with a little warble.
        const long start = framesFor(0.09);
        // Phase is summed step by step because the pitch keeps changing; computing it from hz * t
        // would make the tone jump.
        double phase = 0;
        for (long i = start; i < frames; ++i) {
            const double t = static_cast<double>(i - start) / kRate;
            // Rises from 1100 to 1800 Hz in 0.12 s, then falls to 900 Hz over 0.45 s; at t = 0.345
            // it is 1350. The min holds it at 900 for the remaining samples.
            const double sweep = t < 0.12 ? 1100 + 700 * (t / 0.12) : 1800 - 900 * std::min(1.0, (t - 0.12) / 0.45);
            const double hz = sweep * (1.0 + 0.02 * std::sin(kTwoPi * 14 * t));
            phase += kTwoPi * hz / kRate;
            const double env = attackRelease(t, 0.02, 0.4, 0.22);
            const double voice = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
            s[static_cast<size_t>(i)] += static_cast<float>(0.45 * env * voice);
        }
        return finishOneShot("crocodile bite", std::move(s), 1, 0.75f);
    }();
    return clip;
}

}  // namespace Game_50::sounds
