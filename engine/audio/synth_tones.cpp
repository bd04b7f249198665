/*
 * Renders notes as sums of decaying sine partials, one fresh mono buffer per note. A timbre is
 * first expanded into voices for the note's pitch, the voices are summed, and the attack and
 * release envelope is multiplied in last. Fixed-pitch notes loop voice by voice with a recurrence;
 * gliding notes loop sample by sample because every voice follows one moving phase.
 */
#include "engine/audio/synth_tones.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth_dsp.h"

namespace engine::synth {

namespace {

// The partials with their detuned twins, each with its own decay.
struct Voice {
    double ratio, amp, decay;
};

std::vector<Voice> voicesOf(const Timbre& t, double hz) {
    std::vector<Voice> out;
    for (const Partial& p : t.partials) {
        // Partials above 16 kHz are dropped, so high notes have fewer voices.
        if (hz * p.ratio > 16000) continue;
        // Higher partials die sooner: chime's 4.2 partial gets 0.6 / (1 + 0.6 * 3.2), about 0.21
        // s.
        const double decay = t.decay / (1.0 + t.brightFall * (p.ratio - 1.0));
        if (t.detuneCents > 0) {
            // Dividing by 2400 gives half the spread in octaves, one half up and one down. At 3
            // cents a 440 Hz partial becomes about 440.4 and 439.6 Hz.
            const double d = std::pow(2.0, t.detuneCents / 2400.0);
            out.push_back({p.ratio * d, p.amp * 0.5, decay});
            out.push_back({p.ratio / d, p.amp * 0.5, decay});
        } else {
            out.push_back({p.ratio, p.amp, decay});
        }
    }
    return out;
}

void shape(std::vector<float>& s, const Timbre& t) {
    const long n = static_cast<long>(s.size());
    // A note shorter than its release fades over its whole length.
    const long release = std::min(n, framesFor(t.release));
    for (long i = 0; i < n; ++i) {
        const double time = static_cast<double>(i) / kRate;
        double g = t.attack > 0 ? smooth01(time / t.attack) : 1.0;
        if (i >= n - release) g *= smooth01(static_cast<double>(n - 1 - i) / static_cast<double>(std::max(1L, release)));
        s[static_cast<size_t>(i)] *= static_cast<float>(g);
    }
}

}  // namespace

std::vector<float> tone(const Timbre& timbre, double hz, double seconds) {
    std::vector<float> s(static_cast<size_t>(std::max(1L, framesFor(seconds))), 0.0f);
    // Each partial is a rotating, shrinking phasor: cheap enough for whole loops of notes.
    for (const Voice& v : voicesOf(timbre, hz)) {
        const double w = kTwoPi * hz * v.ratio / kRate;
        const double fall = std::exp(-1.0 / (v.decay * kRate));
        const double c = std::cos(w) * fall, sn = std::sin(w) * fall;
        // The output is the imaginary part, so each partial starts at zero.
        double re = v.amp, im = 0;
        for (float& x : s) {
            x += static_cast<float>(im);
            const double nextRe = re * c - im * sn;
            im = re * sn + im * c;
            re = nextRe;
        }
    }
    shape(s, timbre);
    return s;
}

std::vector<float> glideTone(const Timbre& timbre, double fromHz, double toHz, double glide, double seconds) {
    std::vector<float> s(static_cast<size_t>(std::max(1L, framesFor(seconds))), 0.0f);
    double phase = 0;
    const std::vector<Voice> voices = voicesOf(timbre, std::max(fromHz, toHz));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = glide > 0 ? std::min(1.0, t / glide) : 1.0;
        // Quadratic ease-out: halfway through a 400 to 800 Hz glide the pitch is already 700 Hz.
        const double hz = fromHz + (toHz - fromHz) * (1.0 - (1.0 - x) * (1.0 - x));
        double y = 0;
        for (const Voice& v : voices) y += v.amp * std::exp(-t / v.decay) * std::sin(phase * v.ratio);
        s[i] = static_cast<float>(y);
        // Accumulating phase keeps the wave continuous while the pitch moves.
        phase += kTwoPi * hz / kRate;
    }
    shape(s, timbre);
    return s;
}

Timbre softTone() { return {{{1, 1.0}, {2, 0.22}, {3, 0.07}}, 0.004, 0.12, 1.0, 0.02, 0}; }
Timbre pluck() { return {{{1, 1.0}, {2, 0.45}, {3, 0.18}, {4, 0.1}, {5, 0.04}}, 0.004, 0.7, 1.2, 0.05, 0}; }
Timbre chime() { return {{{1, 1.0}, {2, 0.3}, {3, 0.12}, {4.2, 0.06}}, 0.003, 0.6, 0.6, 0.05, 3}; }
Timbre pad() { return {{{1, 1.0}, {2, 0.3}, {3, 0.1}, {4, 0.04}}, 0.9, 12.0, 0.3, 1.2, 9}; }
Timbre bass() { return {{{1, 1.0}, {2, 0.3}, {3, 0.08}}, 0.006, 0.35, 0.8, 0.04, 0}; }
Timbre lead() { return {{{1, 1.0}, {2, 0.08}, {3, 0.16}, {5, 0.05}, {7, 0.02}}, 0.006, 0.45, 0.6, 0.04, 4}; }

}  // namespace engine::synth
