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

}  // namespace Game_37::sounds
