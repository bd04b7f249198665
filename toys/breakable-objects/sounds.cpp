/*
 * Synthesizes the crash and knock clips. A take mixes a sharp crack at the start with later small
 * knocks spread across the stereo field, and takes() repeats that with different variation
 * numbers. The public functions keep their clips in statics, so the synthesis runs once per sound
 * and callers share the result.
 */
#include "toys/breakable-objects/sounds.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth.h"
#include "engine/audio/synth_dsp.h"

namespace Game_21::sounds {

using namespace engine;
using namespace engine::synth;

namespace {

// The random choices all draw from one noise source, so an extra draw in the middle changes
// everything after it, not just one knock.
ClipPtr ceramicTake(std::uint32_t variation) {
    Noise noise = takeNoise(2101, variation);
    const long frames = framesFor(1.1);
    // Two samples per frame, left and right, because the result is stereo. The crack and the
    // knocks are made in mono and placed by panGains().
    std::vector<float> s(static_cast<size_t>(frames * 2));
    std::vector<float> crack(static_cast<size_t>(framesFor(0.3)));
    addNoiseBurst(crack, 0, 0.0004, 0.012, 0.9, Biquad::bandpass(2400, 0.8), noise);
    addStrike(crack, 0,
              {{jitter(noise, 1250, 0.1), 0.05, 0.6}, {jitter(noise, 2100, 0.1), 0.04, 0.5},
               {jitter(noise, 3300, 0.1), 0.03, 0.35}},
              {0.0002, 0.5, 0.25, 1.0}, noise);
    mixIn(s, 2, 0, crack, panGains(0));
    // Pieces landing and clattering: short knocks, thinning out.
    for (int i = 0; i < 34; ++i) {
        // Gives many early knocks and few late ones: a draw of 0.5 lands at about 0.15 s, one of
        // 0.99 at about 0.86 s. The cap at 0.9 lets a knock of 0.12 s end within the 1.1 s clip.
        const double at = std::min(0.9, 0.03 - 0.18 * std::log(1.0 - noise.unit()));
        std::vector<float> e(static_cast<size_t>(framesFor(0.12)));
        const double hz = noise.logRange(900, 4200);
        // Later knocks are also softer: the decay factor is about 0.37 at 0.5 s.
        addStrike(e, 0, {{hz, noise.range(0.01, 0.03), 1.0}, {hz * noise.range(1.5, 2.3), 0.01, 0.4}},
                  {0.0001, 0.5, 0.2, noise.range(0.2, 0.5) * std::exp(-at / 0.5)}, noise);
        mixIn(s, 2, framesFor(at), e, panGains(noise.range(-0.7, 0.7)));
    }
    return finishOneShot("ceramic crash", std::move(s), 2, 0.75f);
}

ClipPtr woodTake(std::uint32_t variation) {
    Noise noise = takeNoise(2102, variation);
    const long frames = framesFor(0.9);
    std::vector<float> s(static_cast<size_t>(frames * 2));
    std::vector<float> crack(static_cast<size_t>(framesFor(0.25)));
    // Six short bursts scattered over the first 20 ms sound like fibres snapping one after
    // another, not one clean hit.
    for (int i = 0; i < 6; ++i)
        addNoiseBurst(crack, framesFor(noise.range(0, 0.02)), 0.0003, noise.range(0.004, 0.012), 0.6,
                      Biquad::bandpass(noise.logRange(600, 2400), 1.0), noise);
    addStrike(crack, 0, {{jitter(noise, 220, 0.1), 0.06, 0.8}, {jitter(noise, 520, 0.1), 0.04, 0.5}},
              {0.001, 0.35, 0.2, 1.0}, noise);
    mixIn(s, 2, 0, crack, panGains(0));
    for (int i = 0; i < 9; ++i) {
        // The latest splinter starts at 0.6 s and lasts 0.2 s, which still fits the 0.9 s clip.
        const double at = noise.range(0.08, 0.6);
        std::vector<float> e(static_cast<size_t>(framesFor(0.2)));
        const double hz = noise.logRange(260, 700);
        addStrike(e, 0, {{hz, 0.04, 1.0}, {hz * 2.6, 0.02, 0.4}}, {0.001, 0.3, 0.1, noise.range(0.25, 0.5)}, noise);
        mixIn(s, 2, framesFor(at), e, panGains(noise.range(-0.6, 0.6)));
    }
    return finishOneShot("wood crack", std::move(s), 2, 0.75f);
}

// Calls the maker with 0 to count - 1, so each clip gets its own variation; a count of 0 gives an
// empty list.
template <class Make>
std::vector<ClipPtr> takes(Make make, int count) {
    std::vector<ClipPtr> out;
    for (int v = 0; v < count; ++v) out.push_back(make(static_cast<std::uint32_t>(v)));
    return out;
}

}  // namespace

const std::vector<ClipPtr>& ceramicCrash() {
    static const std::vector<ClipPtr> clips = takes(ceramicTake, 3);
    return clips;
}

const std::vector<ClipPtr>& glass() {
    // The offset makes these variations 11, 12 and 13.
    static const std::vector<ClipPtr> clips = takes([](std::uint32_t v) { return synth::glassBreak(v + 11); }, 3);
    return clips;
}

const std::vector<ClipPtr>& woodCrack() {
    static const std::vector<ClipPtr> clips = takes(woodTake, 3);
    return clips;
}

// Mono and a single take, unlike the crashes: three short, low partials that fade within the 0.2 s
// buffer.
ClipPtr shelfKnock() {
    static const ClipPtr clip = [] {
        Noise noise = takeNoise(2103, 0);
        std::vector<float> s(static_cast<size_t>(framesFor(0.2)));
        addStrike(s, 0, {{260, 0.03, 1.0}, {610, 0.02, 0.45}, {1300, 0.01, 0.2}}, {0.0015, 0.3, 0.1, 1.0}, noise);
        return finishOneShot("shelf knock", std::move(s), 1, 0.35f);
    }();
    return clip;
}

}  // namespace Game_21::sounds
