// Water loops: the sea, rain and a brook.
#include "engine/audio/synth_ambience.h"

namespace engine::synth {

namespace {

// How loud a wave is `dt` seconds after it starts to build: a slow rise to the break, then
// a long wash back.
double waveShape(double dt) {
    const double crest = 2.4;
    if (dt < crest) {
        double x = dt / crest;
        return x * x * (3 - 2 * x) * x;
    }
    return std::exp(-(dt - crest) / 1.9);
}

// The bright burst of foam at the break: a quick rise and a slower fizzing out.
double foamShape(double dt) {
    const double peak = 2.6;
    if (dt < peak) {
        const double x = (dt - peak) / 0.3;
        return std::exp(-x * x);
    }
    return std::exp(-(dt - peak) / 1.1);
}

}  // namespace

// Waves on a beach: each builds as darker, louder noise, breaks bright and washes out;
// the right channel hears each wave a moment after the left.
std::vector<float> seaLoop(Noise& noise) {
    const double seconds = 16.0;
    const long n = framesFor(seconds);
    std::vector<float> s(static_cast<size_t>(n * 2));
    struct Wave { double at, size; };
    std::vector<Wave> waves;
    for (int k = 0; k < 3; ++k) waves.push_back({k * seconds / 3 + noise.range(-0.7, 0.7), noise.range(0.65, 1.0)});

    for (int c = 0; c < 2; ++c) {
        const double lag = c == 0 ? 0.0 : 0.35;
        std::vector<float> swell(static_cast<size_t>(n)), foam(static_cast<size_t>(n));
        for (long i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            double sw = 0, fo = 0;
            for (const Wave& w : waves) {
                const double dt = std::fmod(t - w.at - lag + 2 * seconds, seconds);
                sw += w.size * waveShape(dt);
                fo += w.size * foamShape(dt);
            }
            swell[static_cast<size_t>(i)] = static_cast<float>(sw);
            foam[static_cast<size_t>(i)] = static_cast<float>(fo);
        }
        std::vector<float> body = pinkRing(n, noise), fizz = whiteRing(n, noise), rumble = brownRing(n, noise);
        OnePole lp1, lp2;
        filterRing(body, [&](float x, size_t i) {
            const double e = swell[i];
            if (i % 16 == 0) {  // the swell is slow; the filter need not follow it every sample
                const double cutoff = 300 + 3000 * std::pow(e, 1.2);
                lp1.setLowpass(cutoff);
                lp2.setLowpass(cutoff);
            }
            return lp2.lowpass(lp1.lowpass(x)) * (0.12 + e);
        });
        Biquad hp = Biquad::highpass(2500), top = Biquad::lowpass(9000);
        filterRing(fizz, [&](float x, size_t i) { return top.process(hp.process(x)) * (0.5 * foam[i] + 0.08 * swell[i]); });
        Biquad low = Biquad::lowpass(140);
        filterRing(rumble, [&](float x, size_t) { return low.process(x); });
        for (long i = 0; i < n; ++i) {
            const size_t k = static_cast<size_t>(i);
            s[2 * k + static_cast<size_t>(c)] = 1.5f * body[k] + fizz[k] + 0.35f * rumble[k];
        }
    }
    return s;
}

// Steady rain: a hiss of countless far drops, a dense patter of near ones and now and then
// a heavier drop splashing into a puddle, which rings with the rising pitch of its bubble.
std::vector<float> rainLoop(Noise& noise) {
    const double seconds = 10.0;
    const long n = framesFor(seconds);
    std::vector<float> s(static_cast<size_t>(n * 2));
    for (int c = 0; c < 2; ++c) {
        std::vector<float> hiss = pinkRing(n, noise), rumble = brownRing(n, noise);
        std::vector<float> drift = ringCurve(n, 2, 6, noise);
        Biquad hp = Biquad::highpass(500), lp = Biquad::lowpass(8000), low = Biquad::lowpass(250);
        filterRing(hiss, [&](float x, size_t i) { return lp.process(hp.process(x)) * (0.85 + 0.15 * drift[i]); });
        filterRing(rumble, [&](float x, size_t) { return low.process(x); });
        for (long i = 0; i < n; ++i) {
            const size_t k = static_cast<size_t>(i);
            s[2 * k + static_cast<size_t>(c)] = 0.6f * hiss[k] + 0.35f * rumble[k];
        }
    }
    for (int i = 0; i < 3000; ++i) {
        std::vector<float> e(static_cast<size_t>(framesFor(0.025)));
        const double loud = noise.unit();
        addStrike(e, 0, {{noise.logRange(2500, 9000), noise.range(0.0006, 0.002), 1.0}}, {0.00005, 0.7, 0.5, 0.04 + 0.2 * loud * loud},
                  noise);
        mixIn(s, 2, framesFor(noise.range(0, seconds)), e, panGains(noise.range(-0.9, 0.9)), true);
    }
    for (int i = 0; i < 60; ++i) {
        std::vector<float> e(static_cast<size_t>(framesFor(0.08)));
        addNoiseBurst(e, 0, 0.0003, noise.range(0.003, 0.006), 0.35, Biquad::bandpass(noise.range(1000, 3000), 0.9), noise);
        if (noise.chance(0.6))
            addGlidingSine(e, framesFor(0.002), noise.logRange(1200, 3000), 27.0, noise.range(0.008, 0.015), 0.3,
                           0.0);
        mixIn(s, 2, framesFor(noise.range(0, seconds)), e, panGains(noise.range(-0.8, 0.8)), true);
    }
    return s;
}

// A brook: a soft band of flowing noise under a stream of small bubbles, each a short sine
// whose pitch rises as it closes, coming thicker and thinner in gurgles.
std::vector<float> riverLoop(Noise& noise) {
    const double seconds = 10.0;
    const long n = framesFor(seconds);
    std::vector<float> s(static_cast<size_t>(n * 2));
    for (int c = 0; c < 2; ++c) {
        std::vector<float> flow = pinkRing(n, noise);
        std::vector<float> surge = ringCurve(n, 4, 14, noise);
        Biquad band = Biquad::bandpass(900, 0.5), hp = Biquad::highpass(200);
        filterRing(flow, [&](float x, size_t i) { return hp.process(band.process(x)) * (0.7 + 0.3 * surge[i]); });
        for (long i = 0; i < n; ++i) s[2 * static_cast<size_t>(i) + static_cast<size_t>(c)] = 0.5f * flow[static_cast<size_t>(i)];
    }
    std::vector<float> gurgle = ringCurve(n, 5, 25, noise);
    int placed = 0;
    while (placed < 900) {
        const long at = static_cast<long>(noise.unit() * static_cast<double>(n));
        if (noise.unit() > 0.25 + 0.75 * gurgle[static_cast<size_t>(at)]) continue;  // fewer in the lulls
        ++placed;
        const double hz = noise.logRange(450, 2600);
        const double damping = 0.13 + 0.0072 * std::pow(hz, 1.5);  // bigger bubbles ring longer
        const double decay = 1.0 / damping;
        const double loud = noise.unit();
        std::vector<float> e(static_cast<size_t>(framesFor(decay * 11.5) + 1));
        addGlidingSine(e, 0, hz, 0.35 / decay, decay, 0.04 + 0.25 * loud * loud, 0.0);
        fadeIn(e, 1, 0.0005);
        mixIn(s, 2, at, e, panGains(noise.range(-0.85, 0.85)), true);
    }
    return s;
}

}  // namespace engine::synth
