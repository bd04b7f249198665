// Living loops: birdsong by day, crickets by night.
#include <functional>

#include "engine/audio/synth_ambience.h"

namespace engine::synth {

namespace {

// A whistled note: a nearly pure tone following a pitch curve and a loudness curve, both
// functions of x running 0 -> 1 over the note.
void addWhistle(std::vector<float>& e, long start, double seconds, const std::function<double(double)>& hz,
                const std::function<double(double)>& level, double overtone = 0.08) {
    const long frames = framesFor(seconds);
    double phase = 0;
    for (long i = 0; i < frames && start + i < static_cast<long>(e.size()); ++i) {
        const double x = static_cast<double>(i) / frames;
        phase += kTwoPi * hz(x) / kRate;
        const double y = level(x) * (std::sin(phase) + overtone * std::sin(2 * phase));
        if (start + i >= 0) e[static_cast<size_t>(start + i)] += static_cast<float>(y);
    }
}

// Rises and falls with no corner at either end (a corner would splash noise over the band).
double arch(double x) {
    const double a = std::sin(std::numbers::pi * x);
    return a * a;
}

// One call of each kind of bird, as a mono event.
std::vector<float> tweetCall(Noise& noise) {
    const int notes = 2 + noise.below(3);
    const double top = noise.range(3900, 4600), drop = noise.range(900, 1500);
    std::vector<float> e(static_cast<size_t>(framesFor(notes * 0.21 + 0.1)));
    for (int k = 0; k < notes; ++k)
        addWhistle(e, framesFor(k * 0.21), 0.09, [&](double x) { return top - drop * x; }, arch);
    return e;
}

std::vector<float> trillCall(Noise& noise) {
    const int chirps = 8 + noise.below(7);
    const double base = noise.range(3200, 3700);
    const double rate = noise.range(16, 20);
    std::vector<float> e(static_cast<size_t>(framesFor(chirps / rate + 0.1)));
    for (int k = 0; k < chirps; ++k) {
        const double fade = 1.0 - 0.4 * k / chirps;
        addWhistle(e, framesFor(k / rate), 0.028, [&](double x) { return base + 1200 * x; },
                   [&](double x) { return fade * arch(x); });
    }
    return e;
}

std::vector<float> warbleCall(Noise& noise) {
    const double seconds = noise.range(0.5, 0.9);
    const double base = noise.range(2700, 3100), speed = noise.range(18, 26);
    std::vector<float> e(static_cast<size_t>(framesFor(seconds + 0.05)));
    addWhistle(e, 0, seconds, [&](double x) { return base + 350 * std::sin(kTwoPi * speed * seconds * x) + 300 * x; },
               [](double x) { return smooth01(x * 6) * (1 - smooth01((x - 0.7) / 0.3)); });
    return e;
}

// A dove far off: a soft, low "hoo-hooo-hoo-hoo".
std::vector<float> dove(Noise& noise) {
    const double pitch = noise.range(0.95, 1.05);
    const struct { double at, length, from, to, loud; } notes[] = {
        {0.0, 0.25, 520, 540, 0.7}, {0.4, 0.55, 570, 500, 1.0}, {1.1, 0.25, 490, 480, 0.8}, {1.5, 0.25, 490, 470, 0.7}};
    std::vector<float> e(static_cast<size_t>(framesFor(1.9)));
    for (const auto& nt : notes)
        addWhistle(e, framesFor(nt.at), nt.length, [&](double x) { return pitch * (nt.from + (nt.to - nt.from) * x); },
                   [&](double x) { return nt.loud * arch(x); }, 0.25);
    return e;
}

}  // namespace

// A garden in the morning: four birds at their own places, calling now and then, in the
// open air, over a faint rustle of leaves.
std::vector<float> birdsLoop(Noise& noise) {
    const double seconds = 18.0;
    const long n = framesFor(seconds);
    std::vector<float> s(static_cast<size_t>(n * 2));
    for (int c = 0; c < 2; ++c) {
        std::vector<float> leaves = pinkRing(n, noise);
        std::vector<float> breeze = ringCurve(n, 2, 7, noise);
        Biquad band = Biquad::bandpass(1300, 0.4);
        filterRing(leaves, [&](float x, size_t i) { return band.process(x) * (0.3 + 0.7 * breeze[i]); });
        for (long i = 0; i < n; ++i) s[2 * static_cast<size_t>(i) + static_cast<size_t>(c)] = 0.06f * leaves[static_cast<size_t>(i)];
    }
    struct Bird { std::vector<float> (*call)(Noise&); int calls; double pan, loud; };
    const Bird birds[] = {{tweetCall, 7, -0.55, 0.9}, {trillCall, 4, 0.5, 0.7}, {warbleCall, 4, 0.15, 0.6}, {dove, 3, -0.2, 0.35}};
    for (const Bird& b : birds) {
        // Calls spread through the loop, each in its own stretch so they never pile up.
        const double stretch = seconds / b.calls;
        const double offset = noise.range(0, stretch);
        for (int k = 0; k < b.calls; ++k) {
            std::vector<float> call = b.call(noise);
            const float gain = static_cast<float>(b.loud * noise.range(0.7, 1.0));
            for (float& v : call) v *= gain;
            const double at = offset + k * stretch + noise.range(-0.25, 0.25) * stretch;
            mixIn(s, 2, framesFor(at), call, panGains(b.pan + noise.range(-0.1, 0.1)), true);
        }
    }
    addRoom(s, 0.25, 0.9);
    return s;
}

// A warm night: a few crickets, each chirping in its own rhythm and pitch at its own
// distance, over soft night air and a faint far-off insect shimmer.
std::vector<float> nightInsectsLoop(Noise& noise) {
    const double seconds = 12.0;
    const long n = framesFor(seconds);
    std::vector<float> s(static_cast<size_t>(n * 2));
    for (int c = 0; c < 2; ++c) {
        std::vector<float> air = pinkRing(n, noise), shimmer = whiteRing(n, noise);
        std::vector<float> swell = ringCurve(n, 2, 5, noise);
        Biquad low = Biquad::lowpass(500), band = Biquad::bandpass(6500, 4.0);
        // The pulse rate is a whole number of cycles per loop, so it meets itself at the seam.
        const double pulseCycles = std::round(45.0 * seconds);
        filterRing(air, [&](float x, size_t) { return low.process(x); });
        filterRing(shimmer, [&](float x, size_t i) {
            const double pulse = 0.5 + 0.5 * std::sin(kTwoPi * pulseCycles * static_cast<double>(i) / n);
            return band.process(x) * pulse * (0.5 + 0.5 * swell[i]);
        });
        for (long i = 0; i < n; ++i) {
            const size_t k = static_cast<size_t>(i);
            s[2 * k + static_cast<size_t>(c)] = 0.05f * air[k] + 0.05f * shimmer[k];
        }
    }
    for (int cricket = 0; cricket < 4; ++cricket) {
        const double hz = noise.range(4300, 5100);
        const int chirps = static_cast<int>(std::round(seconds / noise.range(0.45, 0.8)));
        const double period = seconds / chirps;  // a whole number of chirps per loop
        const int pulses = 3 + noise.below(2);
        const double loud = noise.range(0.3, 1.0);
        const Pan pan = panGains(noise.range(-0.8, 0.8));
        const double offset = noise.range(0, period);
        for (int k = 0; k < chirps; ++k) {
            std::vector<float> chirp(static_cast<size_t>(framesFor(pulses * 0.033 + 0.02)));
            for (int p = 0; p < pulses; ++p)
                addWhistle(chirp, framesFor(p * 0.033), 0.014, [&](double x) { return hz * (1.0 - 0.02 * x); },
                           [&](double x) { return loud * arch(x); }, 0.15);
            mixIn(s, 2, framesFor(offset + k * period + noise.range(-0.01, 0.01)), chirp, pan, true);
        }
    }
    addRoom(s, 0.2, 0.7);
    return s;
}

}  // namespace engine::synth
