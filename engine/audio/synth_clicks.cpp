// Clicks and pops: short strikes of small plastic and metal parts.
#include "engine/audio/synth.h"
#include "engine/audio/synth_dsp.h"

namespace engine::synth {

namespace {

// Plastic is heavily damped: its modes last a few milliseconds, and a short burst of noise
// through the same band gives the clack its grain.
std::vector<float> rockerClick(Noise& noise) {
    std::vector<float> s(static_cast<size_t>(framesFor(0.15)));
    // The contact touching first, then the rocker hitting its stop against the wall plate.
    addStrike(s, 0, vary({{3100, 0.002, 0.5}, {4700, 0.0015, 0.4}}, noise, 0.05), {0.0002, 0.5, 0.2, 0.2}, noise);
    const long snap = framesFor(jitter(noise, 0.007, 0.2));
    addStrike(s, snap,
              vary({{190, 0.02, 0.6}, {1150, 0.010, 0.8}, {1700, 0.006, 0.5}, {2350, 0.006, 0.9}, {3900, 0.004, 0.5},
                    {6300, 0.0025, 0.3}},
                   noise, 0.06),
              {0.0003, 0.4, 0.25, 1.0}, noise);
    addNoiseBurst(s, snap, 0.0002, 0.002, 0.25, Biquad::bandpass(jitter(noise, 2800, 0.1), 0.9), noise);
    return s;
}

std::vector<float> toggleClick(Noise& noise) {
    std::vector<float> s(static_cast<size_t>(framesFor(0.25)));
    addStrike(s, 0,
              vary({{950, 0.010, 0.35}, {2650, 0.006, 0.8}, {4150, 0.008, 0.6}, {5750, 0.010, 0.35}, {8300, 0.006, 0.2}},
                   noise, 0.05),
              {0.00012, 0.3, 0.35, 1.0}, noise);
    addNoiseBurst(s, 0, 0.0001, 0.0015, 0.3, Biquad::bandpass(jitter(noise, 5000, 0.1), 0.8), noise);
    // The spring inside rings on faintly.
    addStrike(s, framesFor(0.001), vary({{3150, 0.05, 0.07}, {7350, 0.035, 0.05}}, noise, 0.04), {0.0001, 0.0, 0.0, 1.0},
              noise);
    return s;
}

std::vector<float> pushButtonClick(Noise& noise) {
    std::vector<float> s(static_cast<size_t>(framesFor(0.08)));
    addStrike(s, 0, vary({{460, 0.010, 0.45}, {1400, 0.005, 0.8}, {2650, 0.0035, 0.5}, {4300, 0.002, 0.2}}, noise, 0.06),
              {0.0004, 0.25, 0.1, 1.0}, noise);
    addNoiseBurst(s, 0, 0.0003, 0.0015, 0.15, Biquad::bandpass(jitter(noise, 2000, 0.1), 0.8), noise);
    return s;
}

}  // namespace

ClipPtr click(ClickStyle style, std::uint32_t variation) {
    Noise noise = takeNoise(100 + static_cast<std::uint32_t>(style), variation);
    switch (style) {
        case ClickStyle::SwitchRocker: return finishOneShot("click (rocker)", rockerClick(noise), 1, 0.8f);
        case ClickStyle::Toggle: return finishOneShot("click (toggle)", toggleClick(noise), 1, 0.8f);
        case ClickStyle::PushButton: return finishOneShot("click (push button)", pushButtonClick(noise), 1, 0.7f);
    }
    return nullptr;
}

// The burst of air is a sharp noise crack with the sheet's ring under it and a low puff;
// the torn plastic then crinkles a few times.
ClipPtr bubblePop(std::uint32_t variation) {
    Noise noise = takeNoise(200, variation);
    std::vector<float> s(static_cast<size_t>(framesFor(0.16)));
    const double size = noise.range(0.0, 1.0);  // 0 small and bright, 1 big and round
    const double ring = 1700 - 700 * size;
    addNoiseBurst(s, 0, 0.0002, jitter(noise, 0.0009, 0.3), 0.9, Biquad::bandpass(jitter(noise, 3000, 0.25), 0.8), noise);
    addStrike(s, 0,
              {{ring, 0.009, 0.6}, {ring * 2.3, 0.006, 0.45}, {ring * 3.9, 0.004, 0.3}, {230 + 110 * (1 - size), 0.016, 0.55}},
              {0.00008, 0.7, 0.5, 1.0}, noise);
    const int crinkles = 1 + noise.below(4);
    for (int i = 0; i < crinkles; ++i) {
        const long at = framesFor(noise.range(0.008, 0.06));
        const double hz = noise.logRange(3500, 8000);
        addStrike(s, at, {{hz, 0.002, 1.0}, {hz * 1.6, 0.0015, 0.5}}, {0.00005, 0.8, 0.3, noise.range(0.04, 0.14)}, noise);
    }
    return finishOneShot("bubble pop", std::move(s), 1, 0.85f);
}

}  // namespace engine::synth
