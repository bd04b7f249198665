// Moving air.
#include <algorithm>

#include "engine/audio/synth.h"
#include "engine/audio/synth_dsp.h"

namespace engine::synth {

// Noise through a band-pass whose centre rises and falls with the speed of the object,
// louder at the middle of the pass and panned across it.
ClipPtr swoosh(double seconds, std::uint32_t variation) {
    Noise noise = takeNoise(400, variation);
    seconds = std::clamp(jitter(noise, seconds, 0.08), 0.05, 4.0);
    const long frames = framesFor(seconds);
    std::vector<float> s(static_cast<size_t>(frames * 2));
    const double lowHz = jitter(noise, 450, 0.2), highHz = jitter(noise, 2400, 0.2);
    const double peakAt = jitter(noise, 0.58, 0.1);
    Biquad band, body = Biquad::lowpass(jitter(noise, 380, 0.2), 0.9), soften = Biquad::lowpass(7000);
    PinkFilter pink;
    for (long i = 0; i < frames; ++i) {
        const double x = static_cast<double>(i) / frames;
        const double speed = x < peakAt ? smooth01(x / peakAt) : 1.0 - smooth01((x - peakAt) / (1.0 - peakAt));
        band.setBandpass(lowHz + (highHz - lowHz) * speed * speed, 2.2);
        const double w = noise.white();
        const double y = soften.process(1.4 * band.process(w) + 0.6 * body.process(pink.process(w))) * speed * speed;
        const Pan pan = panGains(-0.6 + 1.2 * x);
        s[static_cast<size_t>(2 * i)] = static_cast<float>(y * pan.left);
        s[static_cast<size_t>(2 * i + 1)] = static_cast<float>(y * pan.right);
    }
    return finishOneShot("swoosh", std::move(s), 2, 0.75f);
}

// Air through the mouth and nose: noise through two soft formants and a thin hiss. A breath
// in swells slowly and its formants rise a little; a breath out comes sooner, sits lower and
// fades long.
ClipPtr breath(bool in, double seconds, std::uint32_t variation) {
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

}  // namespace engine::synth
