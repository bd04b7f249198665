/*
 * Synthesises the knife's two sounds, the crunch of a row coming off and the tap of the blade on
 * the soap. Each is mixed into a sample buffer from short filtered noise bursts, with a struck
 * tone added for the tap, and then finished as a clip. The clips are made on first use and kept,
 * so that first call bears the cost of the synthesis.
 */
#include "toys/soap-cutting/sounds.h"

#include "engine/audio/synth_dsp.h"

namespace Game_44::sounds {

using namespace engine;
using namespace engine::synth;

namespace {

// The variation number picks a different run of noise, which moves the timing, length, loudness
// and pitch of the grains from take to take.
ClipPtr crunchTake(std::uint32_t variation) {
    Noise noise = takeNoise(4401, variation);
    std::vector<float> s(static_cast<size_t>(framesFor(0.35)));
    // A dense run of small grainy breaks, softened: soap gives, it does not snap.
    for (int i = 0; i < 26; ++i) {
        const double at = noise.range(0.0, 0.09) * (1.0 + 0.5 * noise.unit());
        addNoiseBurst(s, framesFor(at), 0.0008, noise.range(0.003, 0.008), noise.range(0.2, 0.45),
                      Biquad::bandpass(noise.logRange(900, 3200), 1.2), noise);
    }
    // The bar's dull body and a few crumbs landing afterwards.
    addNoiseBurst(s, 0, 0.006, 0.045, 0.5, Biquad::lowpass(jitter(noise, 700, 0.1), 0.8), noise);
    // The crumbs start between 0.12 and 0.28 seconds, late enough to follow the main crunch and
    // early enough to fit in the 0.35 second buffer.
    for (int i = 0; i < 5; ++i)
        addNoiseBurst(s, framesFor(noise.range(0.12, 0.28)), 0.0005, 0.004, noise.range(0.06, 0.14),
                      Biquad::bandpass(noise.logRange(2000, 4500), 2.0), noise);
    return finishOneShot("soap crunch", std::move(s), 1, 0.5f);
}

}  // namespace

// Four takes, so repeated cuts need not sound identical.
const std::vector<ClipPtr>& crunch() {
    static const std::vector<ClipPtr> clips = [] {
        std::vector<ClipPtr> out;
        for (std::uint32_t v = 0; v < 4; ++v) out.push_back(crunchTake(v));
        return out;
    }();
    return clips;
}

ClipPtr touch() {
    static const ClipPtr clip = [] {
        Noise noise = takeNoise(4402, 0);
        std::vector<float> s(static_cast<size_t>(framesFor(0.12)));
        addNoiseBurst(s, 0, 0.001, 0.012, 0.5, Biquad::bandpass(1800, 1.0), noise);
        addStrike(s, 0, {{2400, 0.02, 0.3}, {3900, 0.012, 0.15}}, {0.0003, 0.2, 0.1, 0.5}, noise);
        return finishOneShot("soap touch", std::move(s), 1, 0.3f);
    }();
    return clip;
}

}  // namespace Game_44::sounds
