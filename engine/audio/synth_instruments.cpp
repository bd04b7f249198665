// Instrument notes to be played as samples across a keyboard.
#include <algorithm>

#include "engine/audio/synth.h"
#include "engine/audio/synth_dsp.h"

namespace engine::synth {

namespace {

ClipPtr finishNote(const char* name, std::vector<float> s, double releaseSeconds) {
    removeDc(s, 1);
    fadeOut(s, 1, releaseSeconds);
    normalizePeak(s, 0.7f);
    return makePitchedClip(name, 1, std::move(s));
}

// Adds a sine that keeps its level (the phasor without decay).
void addSteadySine(std::vector<float>& s, double hz, double amp, double phase) {
    const double w = kTwoPi * hz / kRate, c = std::cos(w), sn = std::sin(w);
    double re = amp * std::cos(phase), im = amp * std::sin(phase);
    for (float& v : s) {
        v += static_cast<float>(im);
        const double nextRe = re * c - im * sn;
        im = re * sn + im * c;
        re = nextRe;
    }
}

}  // namespace

// Stiff strings: partial n sits at n f sqrt(1 + B n^2). Three slightly detuned strings per
// note beat against each other; each partial falls fast and then rings on slowly (the
// piano's two-stage decay), higher partials sooner. The felt hammer softens the top and the
// strike point one 7.5th along the string thins the partials near 7 and 8.
ClipPtr piano(int midiNote) {
    Noise noise = takeNoise(500, static_cast<std::uint32_t>(midiNote));
    const double f0 = midiToHz(midiNote);
    std::vector<float> s(static_cast<size_t>(framesFor(6.0)));
    const double stiffness = 0.00025 * std::pow(2.0, (midiNote - 48) / 24.0);
    const double detuneCents[3] = {-0.9, 0.15, 1.1};
    for (int n = 1; n <= 60; ++n) {
        const double fn = n * f0 * std::sqrt(1.0 + stiffness * n * n);
        if (fn > 18000) break;
        const double comb = 0.35 + 0.65 * std::fabs(std::sin(std::numbers::pi * n / 7.5));
        const double felt = 1.0 / (1.0 + (fn / 3000.0) * (fn / 3000.0));
        const double amp = comb * felt / n;
        const double slow = 3.4 / (1.0 + fn / 1300.0);
        const double fast = slow / 6.0;
        for (double cents : detuneCents) {
            const double f = fn * std::pow(2.0, cents / 1200.0);
            const double phase = noise.range(0, kTwoPi);
            addDampedSine(s, 0, f, fast, amp * 0.7 / 3.0, phase);
            addDampedSine(s, 0, f, slow, amp * 0.3 / 3.0, phase);
        }
    }
    fadeIn(s, 1, 0.0015);
    addNoiseBurst(s, 0, 0.0005, 0.004, 0.12, Biquad::lowpass(1800), noise);
    addStrike(s, 0, {{100, 0.06, 0.05}, {190, 0.04, 0.04}, {310, 0.03, 0.03}}, {0.002, 0.2, 0.0, 1.0}, noise);
    return finishNote("piano", std::move(s), 0.5);
}

// Two-operator FM: the index starts high for the bark of the attack and settles to a round
// tone; a brief high partial gives the tine's ping; a second carrier a hair sharp adds shimmer.
ClipPtr electricPiano(int midiNote) {
    Noise noise = takeNoise(510, static_cast<std::uint32_t>(midiNote));
    const double f0 = midiToHz(midiNote);
    std::vector<float> s(static_cast<size_t>(framesFor(5.0)));
    double carrier = noise.range(0, kTwoPi), shimmer = carrier, modulator = 0, tine = 0;
    const double shimmerHz = f0 * std::pow(2.0, 1.5 / 1200.0);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double index = 0.35 + 0.35 * std::exp(-t / 1.5) + 2.0 * std::exp(-t / 0.12);
        const double level = attackDecay(t, 0.002, 1.0) * 0.75 + attackDecay(t, 0.002, 4.0) * 0.25;
        const double mod = index * std::sin(modulator);
        double y = level * (std::sin(carrier + mod) + 0.5 * std::sin(shimmer + mod));
        y += 0.12 * std::exp(-t / 0.025) * std::sin(tine);
        s[i] = static_cast<float>(y);
        carrier += kTwoPi * f0 / kRate;
        shimmer += kTwoPi * shimmerHz / kRate;
        modulator += kTwoPi * f0 / kRate;
        tine += kTwoPi * f0 * 14.0 / kRate;
    }
    return finishNote("electric piano", std::move(s), 0.4);
}

// Drawbars at 8', 4', 2 2/3', 2', 1 1/3' and 1', a decaying third-harmonic percussion and a
// key click; it holds its level until the end of the sample.
ClipPtr organ(int midiNote) {
    Noise noise = takeNoise(520, static_cast<std::uint32_t>(midiNote));
    const double f0 = midiToHz(midiNote);
    std::vector<float> s(static_cast<size_t>(framesFor(4.0)));
    const struct { int harmonic; double level; } drawbars[] = {{1, 1.0}, {2, 0.75}, {3, 0.55}, {4, 0.5}, {6, 0.25}, {8, 0.2}};
    for (const auto& d : drawbars)
        if (d.harmonic * f0 < 0.45 * kRate) addSteadySine(s, d.harmonic * f0, d.level, noise.range(0, kTwoPi));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] *= static_cast<float>(attackRelease(static_cast<double>(i) / kRate, 0.006, 3.7, 0.3));
    addDampedSine(s, 0, 3 * f0, 0.2, 0.5, 0.0);
    addNoiseBurst(s, 0, 0.0003, 0.0015, 0.25, Biquad::bandpass(2500, 0.7), noise);
    return finishNote("organ", std::move(s), 0.02);
}

// Five detuned band-limited saws under a slowly opening low-pass, an octave-down sine
// beneath, a slow swell in and a long fade out.
ClipPtr softPad(int midiNote) {
    Noise noise = takeNoise(530, static_cast<std::uint32_t>(midiNote));
    const double f0 = midiToHz(midiNote);
    std::vector<float> s(static_cast<size_t>(framesFor(6.0)));
    for (double cents : {-10.0, -4.0, 0.0, 4.5, 9.5}) {
        const double f = f0 * std::pow(2.0, cents / 1200.0);
        for (int n = 1; n <= 30 && n * f < 8000; ++n) addSteadySine(s, n * f, 0.2 / n, noise.range(0, kTwoPi));
    }
    Biquad lowpass;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        if (i % 32 == 0) lowpass.setLowpass(700 + 1400 * smooth01(t / 1.5) + 200 * std::sin(kTwoPi * 0.23 * t), 0.8);
        s[i] = static_cast<float>(lowpass.process(s[i]));
    }
    addSteadySine(s, f0 * 0.5, 0.3, 0.0);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] *= static_cast<float>(attackRelease(static_cast<double>(i) / kRate, 0.7, 4.6, 1.4));
    return finishNote("soft pad", std::move(s), 0.01);
}

// Karplus-Strong: a burst of noise circulating in a delay line one period long, averaged a
// little each pass so the top dies first; an all-pass trims the period to the exact pitch.
ClipPtr pluckedString(int midiNote) {
    Noise noise = takeNoise(540, static_cast<std::uint32_t>(midiNote));
    const double f0 = midiToHz(midiNote);
    const double period = kRate / f0;
    const int length = std::max(2, static_cast<int>(std::floor(period - 0.5 - 0.1)));
    const double fraction = period - 0.5 - length;  // in [0.1, 1.1)
    const double allpass = (1.0 - fraction) / (1.0 + fraction);
    const double loss = std::pow(10.0, -3.0 / (3.5 * f0));  // about 3.5 s to fall 60 dB

    // The string starts in the shape the finger pulled it to, a triangle peaking a fifth of
    // the way along (partial n at sin(n pi / 5) / n^2), roughened with a little noise.
    std::vector<double> line(static_cast<size_t>(length));
    OnePole soften;
    soften.setLowpass(f0 * 4.0);
    const double apex = 0.2;
    for (int i = 0; i < length; ++i) {
        const double x = (i + 0.5) / length;
        const double shape = x < apex ? x / apex : (1.0 - x) / (1.0 - apex);
        line[static_cast<size_t>(i)] = shape + 0.25 * soften.lowpass(noise.white());
    }
    double mean = 0;
    for (double v : line) mean += v / static_cast<double>(line.size());
    for (double& v : line) v -= mean;

    std::vector<float> s(static_cast<size_t>(framesFor(4.0)));
    size_t at = 0;
    double previous = 0, apIn = 0, apOut = 0;
    for (float& v : s) {
        const double out = line[at];
        const double averaged = loss * 0.5 * (out + previous);
        previous = out;
        const double tuned = allpass * averaged + apIn - allpass * apOut;
        apIn = averaged;
        apOut = tuned;
        line[at] = tuned;
        at = (at + 1) % line.size();
        v = static_cast<float>(out);
    }
    Biquad air = Biquad::peak(2800, 1.2, 3.0);
    for (float& v : s) v = static_cast<float>(air.process(v));
    fadeIn(s, 1, 0.0015);  // the line starts displaced: without this the note opens with a step
    return finishNote("plucked string", std::move(s), 0.3);
}

}  // namespace engine::synth
