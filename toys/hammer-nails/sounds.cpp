/*
 * Synthesises the hammer's two sounds by adding struck modes and a short noise burst into a silent
 * buffer, then finishing it as a one-shot clip. Both share the plank's modes; only the nail blow
 * adds steel. Clips are built on the first call and kept in function statics.
 */
#include "toys/hammer-nails/sounds.h"

#include "engine/audio/synth_dsp.h"

namespace Game_42::sounds {

namespace {

using namespace engine::synth;

// The plank under the blow: low, short-lived wooden modes.
std::vector<Mode> plank(Noise& noise, double gain) {
    // One jittered base sets all four modes, so their ratios hold: a base of 170 gives 170, 459,
    // 901 and 1513.
    const double f = jitter(noise, 170, 0.08);
    return {{f, 0.05, gain}, {f * 2.7, 0.035, gain * 0.6}, {f * 5.3, 0.02, gain * 0.3}, {f * 8.9, 0.012, gain * 0.15}};
}

engine::ClipPtr nailBlow(std::uint32_t variation) {
    // The variation picks the noise, which sets the pitch, one decay and the burst, so takes
    // differ yet each is repeatable.
    Noise noise = takeNoise(4201, variation);
    std::vector<float> s(static_cast<size_t>(framesFor(0.6)));
    // The nail and the hammer's face ring together: a few inharmonic steel partials, the
    // highest dying first.
    const double ring = jitter(noise, 2350, 0.1);
    std::vector<Mode> steel = {{ring, 0.16, 0.55},
                               {ring * 1.52, jitter(noise, 0.11, 0.2), 0.4},
                               {ring * 2.41, 0.07, 0.3},
                               {ring * 3.67, 0.04, 0.18}};
    addStrike(s, 0, steel, {0.00012, 0.2, 0.08, 1.0}, noise);
    addStrike(s, 0, plank(noise, 1.0), {0.0004, 0.35, 0.15, 1.0}, noise);
    addNoiseBurst(s, 0, 0.0001, 0.003, 0.35, Biquad::bandpass(4200, 0.9), noise);
    return finishOneShot("nail blow", std::move(s), 1, 0.8f);
}

}  // namespace

// The returned reference stays valid because the list is a static.
const std::vector<engine::ClipPtr>& nailBlows() {
    static const std::vector<engine::ClipPtr> clips = [] {
        std::vector<engine::ClipPtr> takes;
        for (std::uint32_t v = 0; v < 4; ++v) takes.push_back(nailBlow(v));
        return takes;
    }();
    return clips;
}

engine::ClipPtr boardKnock() {
    static const engine::ClipPtr clip = [] {
        Noise noise = takeNoise(4202, 0);
        std::vector<float> s(static_cast<size_t>(framesFor(0.35)));
        addStrike(s, 0, plank(noise, 1.0), {0.0009, 0.3, 0.12, 1.0}, noise);
        addNoiseBurst(s, 0, 0.0003, 0.006, 0.15, Biquad::lowpass(1800), noise);
        return finishOneShot("board knock", std::move(s), 1, 0.75f);
    }();
    return clip;
}

}  // namespace Game_42::sounds
