#include "toys/breathing/sounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/synth_dsp.h"

namespace Game_37::sounds {

using namespace engine::synth;

// Three pad notes of an open chord under one slow envelope: up a fifth and brighter on the
// way in, down to the root and darker on the way out.
engine::ClipPtr breathSwell(bool in, double seconds) {
    seconds = std::clamp(seconds, 1.0, 12.0);
    const long frames = framesFor(seconds);
    std::vector<float> s(static_cast<size_t>(frames));
    const double root = midiToHz(in ? 57 : 52);  // A3 breathing in, E3 breathing out
    const double ratios[3] = {1.0, 1.5, in ? 2.0 : 1.25};
    const double gains[3] = {0.5, 0.3, 0.2};
    OnePole tone;
    for (long i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = static_cast<double>(i) / static_cast<double>(frames);
        const double peakAt = in ? 0.85 : 0.15;
        const double level =
            x < peakAt ? smooth01(x / peakAt) : 1.0 - smooth01((x - peakAt) / (1.0 - peakAt));
        tone.setLowpass(in ? 500 + 1200 * x : 1500 - 1100 * x);
        double v = 0;
        for (int k = 0; k < 3; ++k) {
            const double hz = root * ratios[k];
            v += gains[k] * (std::sin(kTwoPi * hz * t) + 0.5 * std::sin(kTwoPi * hz * 1.003 * t + k) +
                             0.18 * std::sin(kTwoPi * hz * 2.0 * t));
        }
        s[static_cast<size_t>(i)] = static_cast<float>(tone.lowpass(v) * level);
    }
    return finishOneShot(in ? "breath swell (in)" : "breath swell (out)", std::move(s), 1, 0.35f);
}

// Air through the mouth and nose: noise through two soft formants and a thin hiss. A breath
// in swells slowly and its formants rise a little; a breath out comes sooner, sits lower and
// fades long.
engine::ClipPtr breath(bool in, double seconds, std::uint32_t variation) {
    Noise noise = takeNoise(in ? 410 : 411, variation);
    seconds = std::clamp(seconds, 0.5, 12.0);
    const long frames = framesFor(seconds);
    std::vector<float> s(static_cast<size_t>(frames));
    const double peakAt = in ? 0.6 : 0.25;
    const double low = in ? jitter(noise, 850, 0.05) : jitter(noise, 620, 0.05);
    const double high = in ? jitter(noise, 1900, 0.05) : jitter(noise, 1450, 0.05);
    Biquad first, second, hiss = Biquad::bandpass(4500, 0.7);
    OnePole flutter;
    flutter.setLowpass(6);
    for (long i = 0; i < frames; ++i) {
        const double x = static_cast<double>(i) / frames;
        const double level = x < peakAt ? smooth01(x / peakAt) : 1.0 - smooth01((x - peakAt) / (1.0 - peakAt));
        if (i % 32 == 0) {
            const double shift = in ? 1.0 + 0.12 * x : 1.05 - 0.1 * x;
            first.setBandpass(low * shift, 1.4);
            second.setBandpass(high * shift, 1.8);
        }
        const double w = noise.white();
        const double air = first.process(w) + 0.6 * second.process(w) + 0.25 * hiss.process(w);
        s[static_cast<size_t>(i)] = static_cast<float>(air * level * (0.85 + 0.6 * flutter.lowpass(noise.white())));
    }
    return finishOneShot(in ? "breath in" : "breath out", std::move(s), 1, 0.6f);
}

}  // namespace Game_37::sounds
