// Loops that run while something is held or moving.
#include "engine/audio/synth.h"
#include "engine/audio/synth_dsp.h"

namespace engine::synth {

namespace {

// A single-cylinder engine: each firing a rough burst through the muffler's low
// resonances, a whole number of firings per loop, with the beat a little uneven.
std::vector<float> mowerEngine(Noise& noise) {
    const double seconds = 2.0;
    const long n = framesFor(seconds);
    std::vector<float> s(static_cast<size_t>(n));
    const int firings = 56;  // 28 a second
    for (int k = 0; k < firings; ++k) {
        std::vector<float> e(static_cast<size_t>(framesFor(0.12)));
        const double amp = noise.range(0.75, 1.0);
        addStrike(e, 0, {{jitter(noise, 105, 0.04), 0.03, 1.0}, {jitter(noise, 240, 0.05), 0.018, 0.6},
                         {jitter(noise, 520, 0.05), 0.01, 0.35}, {jitter(noise, 1300, 0.08), 0.004, 0.2}},
                  {0.0015, 0.7, 0.05, amp}, noise);
        addNoiseBurst(e, 0, 0.0005, 0.006, 0.08 * amp, Biquad::bandpass(900, 0.8), noise);
        const long at = framesFor(k * seconds / firings + noise.range(-0.0008, 0.0008));
        mixIn(s, 1, at, e, panGains(0), true);
    }
    // The metal of the deck and the blade: a thin rattle that follows the engine.
    std::vector<float> rattle = whiteRing(n, noise);
    Biquad band = Biquad::bandpass(3200, 1.5);
    const double cycles = firings;
    filterRing(rattle, [&](float x, size_t i) {
        const double beat = 0.5 + 0.5 * std::cos(kTwoPi * cycles * static_cast<double>(i) / n);
        return band.process(x) * beat * beat;
    });
    for (size_t i = 0; i < s.size(); ++i) s[i] += 0.05f * rattle[i];
    // Heard through the muffler: the edges of each firing rounded off.
    Biquad muffler = Biquad::lowpass(5000);
    filterRing(s, [&](float x, size_t) { return muffler.process(x); });
    return s;
}

// Slime pressed and worked: low wet bubbles that rise in pitch as they close, sticky
// smacks of filtered noise, all coming in uneven clumps.
std::vector<float> slimeSquish(Noise& noise) {
    const double seconds = 3.0;
    const long n = framesFor(seconds);
    std::vector<float> s(static_cast<size_t>(n));
    std::vector<float> clumps = ringCurve(n, 3, 12, noise);
    int placed = 0;
    while (placed < 90) {
        const long at = static_cast<long>(noise.unit() * static_cast<double>(n));
        if (noise.unit() > 0.15 + 0.85 * clumps[static_cast<size_t>(at)]) continue;
        ++placed;
        std::vector<float> e(static_cast<size_t>(framesFor(0.2)));
        if (noise.chance(0.6)) {
            const double decay = noise.range(0.015, 0.05);
            addGlidingSine(e, 0, noise.logRange(140, 600), noise.range(8, 25), decay, noise.range(0.3, 1.0));
            fadeIn(e, 1, 0.002);
        } else {
            addNoiseBurst(e, 0, noise.range(0.003, 0.01), noise.range(0.01, 0.04), noise.range(0.4, 1.2),
                          Biquad::bandpass(noise.logRange(300, 1400), 2.0), noise);
        }
        mixIn(s, 1, at, e, panGains(0), true);
    }
    std::vector<float> wet = pinkRing(n, noise);
    Biquad low = Biquad::lowpass(700);
    filterRing(wet, [&](float x, size_t i) { return low.process(x) * clumps[i]; });
    for (size_t i = 0; i < s.size(); ++i) s[i] += 0.25f * wet[i];
    return s;
}

// A blade shaving wood: stick-slip grains of friction, each a tiny bright tick over a
// woody knock, their strength rising and falling with each turn of the pencil.
std::vector<float> pencilSharpening(Noise& noise) {
    const double seconds = 2.0;
    const long n = framesFor(seconds);
    std::vector<float> s(static_cast<size_t>(n));
    const double turns = 3.0;  // a whole number per loop
    for (int k = 0; k < 900; ++k) {
        const double t = noise.unit() * seconds;
        const double turn = 0.55 + 0.45 * std::sin(kTwoPi * turns * t / seconds);
        const double amp = turn * noise.range(0.1, 1.0);
        std::vector<float> e(static_cast<size_t>(framesFor(0.02)));
        const double hz = noise.logRange(2200, 7000);
        addStrike(e, 0, {{hz, 0.0008, 1.0}, {noise.logRange(450, 900), 0.004, 0.5}}, {0.00005, 0.9, 0.4, amp}, noise);
        mixIn(s, 1, framesFor(t), e, panGains(0), true);
    }
    std::vector<float> scrape = whiteRing(n, noise);
    Biquad band = Biquad::bandpass(3500, 0.9);
    filterRing(scrape, [&](float x, size_t i) {
        const double turn = 0.55 + 0.45 * std::sin(kTwoPi * turns * static_cast<double>(i) / n);
        return band.process(x) * turn;
    });
    for (size_t i = 0; i < s.size(); ++i) s[i] += 0.06f * scrape[i];
    return s;
}

}  // namespace

ClipPtr runningLoop(Running kind, std::uint32_t seed) {
    Noise noise = takeNoise(700 + static_cast<std::uint32_t>(kind), seed);
    std::vector<float> s;
    const char* name = "";
    switch (kind) {
        case Running::MowerEngine: s = mowerEngine(noise); name = "mower engine"; break;
        case Running::SlimeSquish: s = slimeSquish(noise); name = "slime squish"; break;
        case Running::PencilSharpening: s = pencilSharpening(noise); name = "pencil sharpening"; break;
    }
    if (s.empty()) return nullptr;
    highpassRing(s, 1, 40.0);
    normalizeLoudness(s, 0.12f, 0.85f);
    return makeClip(name, 1, std::move(s));
}

}  // namespace engine::synth
