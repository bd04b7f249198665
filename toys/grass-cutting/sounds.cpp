#include "toys/grass-cutting/sounds.h"

#include <cmath>
#include <vector>

#include "engine/audio/synth_dsp.h"

namespace Game_14::sounds {

using namespace engine::synth;

// A single-cylinder engine: each firing a rough burst through the muffler's low
// resonances, a whole number of firings per loop, with the beat a little uneven.
engine::ClipPtr mowerEngineLoop(std::uint32_t seed) {
    Noise noise = takeNoise(700, seed);
    const double seconds = 2.0;
    const long n = framesFor(seconds);
    std::vector<float> s(static_cast<size_t>(n));
    const int firings = 56;  // 28 a second
    for (int k = 0; k < firings; ++k) {
        std::vector<float> e(static_cast<size_t>(framesFor(0.12)));
        const double amp = noise.range(0.75, 1.0);
        addStrike(e, 0, {{jitter(noise, 105, 0.04), 0.03, 1.0}, {jitter(noise, 240, 0.05), 0.018, 0.6},
                         {jitter(noise, 520, 0.05), 0.01, 0.35}, {jitter(noise, 1300, 0.08), 0.004, 0.2}},
                  {0.0015, 0.7, 0.05, amp}, noise);
        addNoiseBurst(e, 0, 0.0005, 0.006, 0.08 * amp, Biquad::bandpass(900, 0.8), noise);
        const long at = framesFor(k * seconds / firings + noise.range(-0.0008, 0.0008));
        mixIn(s, 1, at, e, panGains(0), true);
    }
    // The metal of the deck and the blade: a thin rattle that follows the engine.
    std::vector<float> rattle = whiteRing(n, noise);
    Biquad band = Biquad::bandpass(3200, 1.5);
    filterRing(rattle, [&](float x, size_t i) {
        const double beat = 0.5 + 0.5 * std::cos(kTwoPi * firings * static_cast<double>(i) / static_cast<double>(n));
        return static_cast<float>(band.process(x) * beat * beat);
    });
    for (size_t i = 0; i < s.size(); ++i) s[i] += 0.05f * rattle[i];
    // Heard through the muffler: the edges of each firing rounded off.
    Biquad muffler = Biquad::lowpass(5000);
    filterRing(s, [&](float x, size_t) { return muffler.process(x); });
    highpassRing(s, 1, 40.0);
    normalizeLoudness(s, 0.12f, 0.85f);
    return engine::makeClip("mower engine", 1, std::move(s));
}

}  // namespace Game_14::sounds
