// The quiet toys' sounds: pen clicks, breathing swells and a snow globe's music box.
#include "engine/audio/synth_gentle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_tones.h"

namespace engine::synth {

namespace {

std::vector<Mode> varied(std::vector<Mode> modes, Noise& noise, double spread) {
    const double scale = jitter(noise, 1.0, spread);
    for (Mode& m : modes) {
        m.hz *= scale;
        m.gain = jitter(noise, m.gain, 0.15);
    }
    return modes;
}

// A note of `timbre` scaled by `amp` added into a stereo ring at `start`, wrapping round.
void putNote(std::vector<float>& stereo, long start, const std::vector<float>& note, double amp, double pan) {
    std::vector<float> scaled(note);
    for (float& v : scaled) v = static_cast<float>(v * amp);
    mixIn(stereo, 2, start, scaled, panGains(pan), true);
}

}  // namespace

// Out: the cam snaps over and the tip locks with a bright, hard tick a few milliseconds
// later. In: one rounder, lower knock of the barrel and a short buzz of the spring.
ClipPtr penClick(bool out, std::uint32_t variation) {
    Noise noise = takeNoise(out ? 1710 : 1711, variation);
    std::vector<float> s(static_cast<size_t>(framesFor(out ? 0.09 : 0.14)));
    if (out) {
        const std::vector<Mode> snap = {{2300, 0.004, 0.5}, {3900, 0.003, 1.0}, {5600, 0.0022, 0.8}, {8200, 0.0015, 0.4}};
        addStrike(s, 0, varied(snap, noise, 0.03), {0.0001, 0.5, 0.35, 0.7}, noise);
        addNoiseBurst(s, 0, 0.00005, 0.0007, 0.35, Biquad::bandpass(6000, 0.9), noise);
        const long lock = framesFor(jitter(noise, 0.012, 0.1));
        std::vector<Mode> tick = varied(snap, noise, 0.03);
        for (Mode& m : tick) m.hz *= 1.22;
        addStrike(s, lock, tick, {0.00008, 0.4, 0.4, 1.0}, noise);
        addNoiseBurst(s, lock, 0.00005, 0.0006, 0.3, Biquad::bandpass(7000, 0.9), noise);
    } else {
        const std::vector<Mode> knock = {{420, 0.012, 0.6}, {1250, 0.006, 0.8}, {2100, 0.004, 0.6}, {3300, 0.003, 0.35}};
        addStrike(s, 0, varied(knock, noise, 0.03), {0.0004, 0.45, 0.2, 1.0}, noise);
        addNoiseBurst(s, 0, 0.0002, 0.0016, 0.3, Biquad::bandpass(1800, 0.8), noise);
        // The spring rings on a moment, faint and metallic.
        addStrike(s, framesFor(0.004), varied({{2750, 0.03, 0.05}, {4650, 0.02, 0.03}}, noise, 0.02),
                  {0.0001, 0.0, 0.0, 1.0}, noise);
    }
    return finishOneShot(out ? "pen click (out)" : "pen click (in)", std::move(s), 1, 0.8f);
}

// Three pad notes of an open chord under one slow envelope: up a fifth and brighter on the
// way in, down to the root and darker on the way out.
ClipPtr breathSwell(bool in, double seconds) {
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
        const double level = x < peakAt ? smooth01(x / peakAt) : 1.0 - smooth01((x - peakAt) / (1.0 - peakAt));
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

// Eight bars of six eighths at 60 beats a minute, mostly on the C major pentatonic, the
// last note leading back into the first; each note a plucked tine with a long, clean ring.
ClipPtr musicBoxLoop() {
    const long beat = kRate;
    const long eighth = beat / 2;
    const long frames = 48 * eighth;
    std::vector<float> mix(static_cast<size_t>(frames) * 2);
    Timbre tine = chime();
    tine.decay = 1.1;
    tine.release = 0.3;
    tine.attack = 0.002;
    // (eighth index, midi note): a waltz-like lullaby.
    const int tune[][2] = {{0, 76},  {2, 79},  {4, 84},  {6, 83},  {8, 79},  {10, 76}, {12, 74}, {14, 76},
                           {16, 79}, {18, 76}, {20, 72}, {24, 74}, {26, 76}, {28, 79}, {30, 81}, {32, 79},
                           {34, 76}, {36, 74}, {38, 72}, {40, 74}, {42, 67}, {44, 72}};
    const int bassNotes[] = {48, 45, 41, 43, 48, 45, 43, 43};
    for (const auto& n : tune) {
        const std::vector<float> note = tone(tine, midiToHz(n[1]), 2.4);
        putNote(mix, n[0] * eighth, note, 0.22, n[1] % 2 == 0 ? -0.25 : 0.25);
    }
    for (int b = 0; b < 8; ++b) {
        const std::vector<float> low = tone(tine, midiToHz(bassNotes[b] + 12), 3.0);
        putNote(mix, b * 6 * eighth, low, 0.12, 0);
        const std::vector<float> mid = tone(tine, midiToHz(bassNotes[b] + 19), 2.0);
        putNote(mix, b * 6 * eighth + 3 * eighth, mid, 0.06, 0.3);
    }
    normalizePeak(mix, 0.35f);
    return makeClip("music box", 2, std::move(mix));
}

ClipPtr snowShimmer(std::uint32_t variation) {
    Noise noise = takeNoise(1720, variation);
    const long frames = framesFor(1.6);
    std::vector<float> mix(static_cast<size_t>(frames) * 2);
    Timbre bell = chime();
    bell.decay = 0.35;
    bell.release = 0.1;
    const int notes[] = {84, 86, 88, 91, 93, 96, 98, 100};
    for (int i = 0; i < 9; ++i) {
        const long at = framesFor(noise.range(0.0, 0.7));
        const int note = notes[noise.below(8)];
        std::vector<float> n = tone(bell, midiToHz(note), 0.8);
        for (float& v : n) v = static_cast<float>(v * noise.range(0.08, 0.16));
        mixIn(mix, 2, at, n, panGains(noise.range(-0.6, 0.6)));
    }
    return finishOneShot("snow shimmer", std::move(mix), 2, 0.4f);
}

}  // namespace engine::synth
