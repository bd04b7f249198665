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

}  // namespace engine::synth
