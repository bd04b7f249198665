/*
 * Builds three short clips by filling a float buffer with filtered noise or struck and decaying
 * tones, then handing it to finishOneShot under a name. Each function does this in a static
 * initialiser on its first call and returns the same pointer afterwards. They share no state, so
 * the order of calls does not matter.
 */
#include "toys/pencil-sharpener/sounds.h"

#include <cmath>

#include "engine/audio/synth_dsp.h"

namespace Game_48::sounds {

using namespace engine::synth;

engine::ClipPtr scrape() {
    static const engine::ClipPtr clip = [] {
        Noise noise = takeNoise(4801, 0);
        const long frames = framesFor(0.16);
        std::vector<float> s(static_cast<size_t>(frames));
        Biquad low = Biquad::bandpass(2300, 1.2), high = Biquad::bandpass(5200, 1.6);
        // Wood gives way fibre by fibre: the rasp is a run of tiny grains.
        double grain = 0;
        for (long i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // A new grain replaces the old level rather than adding to it, so the noise gain stays
            // between 0.35 and 1.35. Grains start about once in 250 samples and take about 460 to
            // halve, so they run together.
            if (noise.chance(0.004)) grain = noise.range(0.5, 1.0);
            grain *= 0.9985;
            const double x = noise.white() * (0.35 + grain);
            s[static_cast<size_t>(i)] = static_cast<float>((low.process(x) + 0.6 * high.process(x)) * attackRelease(t, 0.012, 0.1, 0.06));
        }
        return finishOneShot("pencil scrape", std::move(s), 1, 0.38f);
    }();
    return clip;
}

engine::ClipPtr tick() {
    static const engine::ClipPtr clip = [] {
        Noise noise = takeNoise(4802, 0);
        std::vector<float> s(static_cast<size_t>(framesFor(0.08)));
        addStrike(s, 0, {{1900, 0.012, 1.0}, {3500, 0.008, 0.6}, {5600, 0.005, 0.3}}, {0.00015, 0.3, 0.1, 1.0}, noise);
        return finishOneShot("crank tick", std::move(s), 1, 0.35f);
    }();
    return clip;
}

engine::ClipPtr usedUp() {
    static const engine::ClipPtr clip = [] {
        Noise noise = takeNoise(4803, 0);
        std::vector<float> s(static_cast<size_t>(framesFor(0.9)));
        addStrike(s, 0, {{420, 0.03, 1.0}, {980, 0.02, 0.4}}, {0.002, 0.2, 0.05, 0.8}, noise);
        const long second = framesFor(0.11);
        // The second note enters 0.09 s after the first, a fifth higher. The first entry spells
        // out its pair type because the list's element type is deduced from it; bare braces cannot
        // supply one.
        for (auto [start, hz] : {std::pair<long, double>{framesFor(0.02), 1046.5}, {second, 1568.0}}) {
            addDampedSine(s, start, hz, 0.3, 0.5);
            addDampedSine(s, start, hz * 2.0, 0.12, 0.12);
            addDampedSine(s, start, hz * 3.01, 0.06, 0.05);
        }
        return finishOneShot("pencil used up", std::move(s), 1, 0.55f);
    }();
    return clip;
}

}  // namespace Game_48::sounds
