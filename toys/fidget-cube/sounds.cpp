/*
 * Synthesizes the cube's clicks instead of loading them. Each public function gives its own seed,
 * mode table and timings to plasticClick, which mixes a modal strike with a brief noise burst and
 * finishes the buffer as a one-shot clip. The clip sits in a function-local static, so the first
 * call pays for the synthesis and later calls return the same one.
 */
#include "toys/fidget-cube/sounds.h"

#include "engine/audio/synth_dsp.h"

namespace Game_46::sounds {

using namespace engine::synth;

namespace {

// A small plastic part striking its stop: a few short modes after a hard contact.
engine::ClipPtr plasticClick(const char* name, std::uint32_t seed, std::vector<Mode> modes, double contact,
                             double seconds, float peak) {
    // One generator, seeded per sound, feeds both the strike and the burst, so swapping those two
    // steps can change the result.
    Noise noise = takeNoise(seed, 0);
    std::vector<float> s(static_cast<size_t>(framesFor(seconds)));
    addStrike(s, 0, modes, {contact, 0.35, 0.12, 1.0}, noise);
    addNoiseBurst(s, 0, 0.0001, 0.002, 0.2, Biquad::bandpass(5500, 1.0), noise);
    return finishOneShot(name, std::move(s), 1, peak);
}

}  // namespace

engine::ClipPtr slideSnap() {
    static const engine::ClipPtr c =
        plasticClick("slide snap", 4601, {{1650, 0.018, 1.0}, {3300, 0.01, 0.5}, {5200, 0.006, 0.25}}, 0.00015, 0.1, 0.5f);
    return c;
}
engine::ClipPtr knobClick() {
    static const engine::ClipPtr c =
        plasticClick("knob click", 4602, {{2600, 0.012, 1.0}, {4300, 0.008, 0.5}, {6900, 0.005, 0.25}}, 0.0001, 0.08, 0.45f);
    return c;
}
engine::ClipPtr rockerClack() {
    static const engine::ClipPtr c =
        plasticClick("rocker clack", 4603, {{720, 0.03, 1.0}, {1550, 0.02, 0.6}, {3100, 0.01, 0.3}}, 0.0003, 0.14, 0.55f);
    return c;
}
engine::ClipPtr dialTick() {
    static const engine::ClipPtr c =
        plasticClick("dial tick", 4604, {{3100, 0.006, 1.0}, {5200, 0.004, 0.4}}, 0.0001, 0.05, 0.25f);
    return c;
}

}  // namespace Game_46::sounds
