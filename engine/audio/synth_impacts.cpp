// Things struck or broken: wood, soft landings, glass, metal, hard balls and bells.
#include <algorithm>

#include "engine/audio/synth.h"
#include "engine/audio/synth_ambience.h"
#include "engine/audio/synth_dsp.h"

namespace engine::synth {

// A wooden block's few inharmonic modes, a knuckle's soft contact, a low body underneath.
ClipPtr woodKnock(std::uint32_t variation) {
    Noise noise = takeNoise(300, variation);
    std::vector<float> s(static_cast<size_t>(framesFor(0.35)));
    const double f = jitter(noise, 540, 0.12);
    addStrike(s, 0,
              {{f * 0.42, 0.045, 0.35}, {f, 0.06, 1.0}, {f * 2.54, jitter(noise, 0.03, 0.2), 0.55},
               {f * 4.1, 0.018, 0.3}, {f * 5.9, 0.011, 0.18}},
              {jitter(noise, 0.0006, 0.25), 0.25, 0.15, 1.0}, noise);
    return finishOneShot("wood knock", std::move(s), 1, 0.8f);
}

// A falling pitch under a dull puff, no bright edge: something soft and heavy landing.
ClipPtr thud(std::uint32_t variation) {
    Noise noise = takeNoise(310, variation);
    std::vector<float> s(static_cast<size_t>(framesFor(0.5)));
    const double start = jitter(noise, 115, 0.15);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double hz = start * (0.5 + 0.5 * std::exp(-t / 0.05));
        phase += kTwoPi * hz / kRate;
        s[i] += static_cast<float>(attackDecay(t, 0.003, 0.075) * std::sin(phase));
    }
    addNoiseBurst(s, 0, 0.002, 0.035, 0.9, Biquad::lowpass(jitter(noise, 480, 0.2), 0.8), noise);
    addStrike(s, 0, {{jitter(noise, 350, 0.1), 0.03, 0.35}, {jitter(noise, 820, 0.1), 0.015, 0.12}},
              {0.003, 0.3, 0.0, 1.0}, noise);
    removeDc(s, 1, 35.0);
    return finishOneShot("thud", std::move(s), 1, 0.85f);
}

// A crack and the bulb's brief ring, then shards landing: many tiny bright rings whose
// number thins out over a second, spread across the stereo field.
ClipPtr glassBreak(std::uint32_t variation) {
    Noise noise = takeNoise(320, variation);
    const long frames = framesFor(1.5);
    std::vector<float> s(static_cast<size_t>(frames * 2));
    std::vector<float> crack(static_cast<size_t>(framesFor(0.3)));
    addNoiseBurst(crack, 0, 0.0003, 0.006, 0.8, Biquad::highpass(1800, 0.7), noise);
    addStrike(crack, 0,
              {{jitter(noise, 1850, 0.08), 0.04, 0.5}, {jitter(noise, 2950, 0.08), 0.035, 0.45},
               {jitter(noise, 4400, 0.08), 0.03, 0.4}, {jitter(noise, 6100, 0.08), 0.025, 0.3}},
              {0.0001, 0.5, 0.2, 1.0}, noise);
    mixIn(s, 2, 0, crack, panGains(0));

    auto shard = [&](double at, double lowHz, double highHz, double amp) {
        std::vector<float> e(static_cast<size_t>(framesFor(0.2)));
        const double hz = noise.logRange(lowHz, highHz);
        addStrike(e, 0,
                  {{hz, noise.range(0.008, 0.04), 1.0}, {hz * noise.range(1.3, 1.9), noise.range(0.006, 0.025), 0.6},
                   {hz * noise.range(2.1, 2.9), 0.008, 0.3}},
                  {0.00005, 0.6, 0.2, amp}, noise);
        mixIn(s, 2, framesFor(at), e, panGains(noise.range(-0.8, 0.8)));
    };
    for (int i = 0; i < 8; ++i) shard(noise.range(0.01, 0.25), 1200, 3200, noise.range(0.3, 0.7));
    for (int i = 0; i < 80; ++i) {
        const double at = std::min(1.3, 0.02 - 0.2 * std::log(1.0 - noise.unit()));
        shard(at, 2600, 11000, noise.range(0.1, 0.6) * std::exp(-at / 0.45));
    }
    return finishOneShot("glass break", std::move(s), 2, 0.85f);
}

// A steel shell: inharmonic modes, some in close pairs that beat slowly.
ClipPtr metalHit(std::uint32_t variation) {
    Noise noise = takeNoise(330, variation);
    std::vector<float> s(static_cast<size_t>(framesFor(1.4)));
    const double f = noise.logRange(300, 520);
    std::vector<Mode> modes;
    const double ratios[] = {1.0, 1.73, 2.51, 3.22, 4.17, 5.43, 6.9, 8.6};
    for (int i = 0; i < 8; ++i) {
        const double decay = 0.42 / (1.0 + 0.35 * i);
        const double gain = 1.0 / (1.0 + 0.25 * i);
        modes.push_back({f * jitter(noise, ratios[i], 0.01), decay, gain});
        modes.push_back({f * ratios[i] * 1.004, decay * 0.8, gain * 0.5});
    }
    addStrike(s, 0, modes, {0.0003, 0.3, 0.1, 1.0}, noise);
    addNoiseBurst(s, 0, 0.0002, 0.004, 0.3, Biquad::bandpass(5000, 0.8), noise);
    return finishOneShot("metal hit", std::move(s), 1, 0.8f);
}

// Hard and brief: almost all of it is in the first ten milliseconds.
ClipPtr ballClick(std::uint32_t variation) {
    Noise noise = takeNoise(340, variation);
    std::vector<float> s(static_cast<size_t>(framesFor(0.12)));
    const double f = jitter(noise, 2500, 0.08);
    addStrike(s, 0,
              {{f, 0.007, 1.0}, {f * 1.55, 0.005, 0.7}, {f * 2.25, 0.004, 0.5}, {f * 3.1, 0.003, 0.3},
               {jitter(noise, 900, 0.1), 0.01, 0.25}},
              {0.00008, 0.2, 0.3, 1.0}, noise);
    return finishOneShot("ball click", std::move(s), 1, 0.8f);
}

// Risset's bell: partials at fixed ratios of the strike note, the lower ones ringing the
// longest, two of them in detuned pairs for the slow beating of a real bell.
ClipPtr bell(double hz, std::uint32_t variation) {
    Noise noise = takeNoise(350, variation);
    const double seconds = 5.0;
    std::vector<float> s(static_cast<size_t>(framesFor(seconds)));
    struct Partial { double ratio, offsetHz, amp, length; };
    const Partial partials[] = {{0.56, 0, 1.0, 1.0},  {0.56, 1.0, 0.67, 0.9}, {0.92, 0, 1.0, 0.65},
                                {0.92, 1.7, 1.8, 0.55}, {1.19, 0, 2.67, 0.325}, {1.7, 0, 1.67, 0.35},
                                {2.0, 0, 1.46, 0.25},  {2.74, 0, 1.33, 0.2},  {3.0, 0, 1.33, 0.15},
                                {3.76, 0, 1.0, 0.1},   {4.07, 0, 1.33, 0.075}};
    for (const Partial& p : partials) {
        const double f = hz * p.ratio + p.offsetHz;
        if (f >= 0.45 * kRate) continue;
        addDampedSine(s, 0, f, seconds * p.length / 4.0, p.amp, noise.range(0, kTwoPi));
    }
    fadeIn(s, 1, 0.001);
    addNoiseBurst(s, 0, 0.0002, 0.002, 0.4, Biquad::highpass(3000), noise);
    fadeOut(s, 1, 0.3);
    return finishOneShot("bell", std::move(s), 1, 0.7f);
}

}  // namespace engine::synth
