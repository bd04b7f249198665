#include "toys/slime/sounds.h"

#include <vector>

#include "engine/audio/synth_dsp.h"

namespace Game_20::sounds {

using namespace engine::synth;

namespace {

// Slime pressed and worked: low wet bubbles that rise in pitch as they close, sticky
// smacks of filtered noise, all coming in uneven clumps.
std::vector<float> squish(Noise& noise) {
    const double seconds = 3.0;
    const long n = framesFor(seconds);
    std::vector<float> s(static_cast<size_t>(n));
    std::vector<float> clumps = ringCurve(n, 3, 12, noise);
    int placed = 0;
    while (placed < 90) {
        const long at = static_cast<long>(noise.unit() * static_cast<double>(n));
        if (noise.unit() > 0.15 + 0.85 * clumps[static_cast<size_t>(at)]) continue;
        ++placed;
        std::vector<float> e(static_cast<size_t>(framesFor(0.2)));
        if (noise.chance(0.6)) {
            const double decay = noise.range(0.015, 0.05);
            addGlidingSine(e, 0, noise.logRange(140, 600), noise.range(8, 25), decay, noise.range(0.3, 1.0));
            fadeIn(e, 1, 0.002);
        } else {
            addNoiseBurst(e, 0, noise.range(0.003, 0.01), noise.range(0.01, 0.04), noise.range(0.4, 1.2),
                          Biquad::bandpass(noise.logRange(300, 1400), 2.0), noise);
        }
        mixIn(s, 1, at, e, panGains(0), true);
    }
    std::vector<float> wet = pinkRing(n, noise);
    Biquad low = Biquad::lowpass(700);
    filterRing(wet, [&](float x, size_t i) { return low.process(x) * clumps[i]; });
    for (size_t i = 0; i < s.size(); ++i) s[i] += 0.25f * wet[i];
    return s;
}

}  // namespace

engine::ClipPtr squishLoop(std::uint32_t seed) {
    // The noise's number is the one the squish always had, so it sounds as it did.
    Noise noise = takeNoise(701, seed);
    std::vector<float> s = squish(noise);
    highpassRing(s, 1, 40.0);
    normalizeLoudness(s, 0.12f, 0.85f);
    return engine::makeClip("slime squish", 1, std::move(s));
}

}  // namespace Game_20::sounds
