/*
 * Synthesises the fruit toy's sounds as one-shot clips. Each public function builds its clips on
 * the first call and returns the same ones afterwards, so later calls cost no synthesis. The
 * variation number goes into takeNoise together with a number of the sound's own, and the jittered
 * pitches and timings are drawn from the result.
 */
#include "toys/fruit-slicing/sounds.h"

#include "engine/audio/synth_dsp.h"

namespace Game_41::sounds {

using namespace engine;
using namespace engine::synth;

namespace {

ClipPtr crunch(std::uint32_t variation) {
    Noise noise = takeNoise(4101, variation);
    std::vector<float> s(static_cast<size_t>(framesFor(0.18)));
    // Fibres parting: a quick run of tiny bright ticks, then the juicy body of the cut.
    for (int i = 0; i < 9; ++i) {
        // Ticks start at random within the first 45 ms, so they scatter over the body, which
        // starts at 0.
        const long at = framesFor(noise.range(0.0, 0.045));
        addNoiseBurst(s, at, 0.0002, noise.range(0.002, 0.005), noise.range(0.25, 0.5),
                      Biquad::bandpass(noise.logRange(2500, 6500), 1.6), noise);
    }
    addNoiseBurst(s, 0, 0.004, 0.03, 0.55, Biquad::bandpass(jitter(noise, 1300, 0.15), 0.9), noise);
    return finishOneShot("fruit slice", std::move(s), 1, 0.45f);
}

ClipPtr tock(std::uint32_t variation) {
    Noise noise = takeNoise(4102, variation);
    std::vector<float> s(static_cast<size_t>(framesFor(0.25)));
    const double f = jitter(noise, 310, 0.08);
    // The partials sit at 1, 2.3 and 3.9 times f, about 310, 713 and 1209 Hz before jitter; off
    // whole multiples, they sound like a knock rather than a note.
    addStrike(s, 0, {{f, 0.035, 1.0}, {f * 2.3, 0.02, 0.45}, {f * 3.9, 0.012, 0.25}}, {0.0012, 0.35, 0.12, 1.0},
              noise);
    return finishOneShot("board tock", std::move(s), 1, 0.4f);
}

}  // namespace

const std::vector<ClipPtr>& slice() {
    static const std::vector<ClipPtr> clips = [] {
        std::vector<ClipPtr> out;
        for (std::uint32_t v = 0; v < 4; ++v) out.push_back(crunch(v));
        return out;
    }();
    return clips;
}

const std::vector<ClipPtr>& knock() {
    static const std::vector<ClipPtr> clips = [] {
        std::vector<ClipPtr> out;
        for (std::uint32_t v = 0; v < 3; ++v) out.push_back(tock(v));
        return out;
    }();
    return clips;
}

ClipPtr done() {
    static const ClipPtr clip = [] {
        std::vector<float> s(static_cast<size_t>(framesFor(1.0)));
        addDampedSine(s, 0, 784.0, 0.35, 0.5);
        addDampedSine(s, 0, 1568.0, 0.15, 0.12);
        // The second note enters 0.11 s later, a fifth above the first (1174.7 / 784 is about
        // 1.5), while the first still rings. Each note has a quieter partial an octave up.
        addDampedSine(s, framesFor(0.11), 1174.7, 0.45, 0.5);
        addDampedSine(s, framesFor(0.11), 2349.3, 0.18, 0.1);
        return finishOneShot("fruit done", std::move(s), 1, 0.5f);
    }();
    return clip;
}

}  // namespace Game_41::sounds
