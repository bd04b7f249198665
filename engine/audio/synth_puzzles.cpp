// The quiet puzzles' sounds: paper and felt noises, and soft chimes on a pentatonic scale.
#include <map>
#include <memory>

#include "engine/audio/synth.h"
#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_tones.h"

namespace engine::synth {

namespace {

// About -8 dBFS: calm, and room for a chime to ring over a flip.
constexpr float kPeak = 0.40f;

void add(std::vector<float>& out, double at, const std::vector<float>& note, double gain = 1.0) {
    const long start = framesFor(at);
    for (size_t i = 0; i < note.size() && start + static_cast<long>(i) < static_cast<long>(out.size()); ++i)
        out[static_cast<size_t>(start) + i] += static_cast<float>(note[i] * gain);
}

ClipPtr finish(const char* name, std::vector<float> s) {
    fadeIn(s, 1, 0.002);
    return finishOneShot(name, std::move(s), 1, kPeak);
}

// A card turned over: the paper's quick flick, then a light tap as it lands.
std::vector<float> cardFlip(Noise& noise) {
    std::vector<float> s(static_cast<size_t>(framesFor(0.22)));
    addNoiseBurst(s, 0, 0.012, 0.025, 0.5, Biquad::bandpass(jitter(noise, 3200, 0.1), 1.1), noise);
    addNoiseBurst(s, framesFor(0.018), 0.004, 0.018, 0.35, Biquad::bandpass(jitter(noise, 5200, 0.1), 1.4), noise);
    addStrike(s, framesFor(0.06), {{jitter(noise, 520, 0.05), 0.018, 0.5}, {1450, 0.008, 0.3}},
              {0.0012, 0.5, 0.05, 0.6}, noise);
    return s;
}

// Two chime notes a fifth apart, rising one scale step per pair matched.
std::vector<float> pairChime(std::uint32_t variation) {
    static const int notes[] = {72, 74, 76, 79, 81, 84};  // C5 pentatonic
    const double hz = midiToHz(notes[variation % 6]);
    std::vector<float> s(static_cast<size_t>(framesFor(1.6)));
    Timbre t = chime();
    t.decay = 0.5;
    t.attack = 0.004;
    add(s, 0, tone(t, hz, 1.5), 0.8);
    t.decay = 0.7;
    add(s, 0.09, tone(t, hz * 1.5, 1.5), 0.55);
    return s;
}

// A chip picked off felt: a soft, short, high tick.
std::vector<float> swatchLift(Noise& noise) {
    std::vector<float> s(static_cast<size_t>(framesFor(0.12)));
    addStrike(s, 0, {{1900, 0.012, 0.5}, {3100, 0.006, 0.3}}, {0.0008, 0.3, 0.06, 0.6}, noise);
    addNoiseBurst(s, 0, 0.002, 0.012, 0.2, Biquad::highpass(2500), noise);
    return s;
}

// A chip set down: a dull felt tap under a quiet knock.
std::vector<float> swatchDrop(Noise& noise) {
    std::vector<float> s(static_cast<size_t>(framesFor(0.2)));
    addStrike(s, 0, {{jitter(noise, 380, 0.05), 0.03, 0.6}, {980, 0.012, 0.35}, {2300, 0.005, 0.15}},
              {0.0015, 0.4, 0.05, 0.8}, noise);
    addNoiseBurst(s, 0, 0.002, 0.02, 0.25, Biquad::lowpass(1800), noise);
    return s;
}

// C5 E5 G5 C6 D6, a slow soft arpeggio that rings out.
std::vector<float> rowSolved() {
    std::vector<float> s(static_cast<size_t>(framesFor(2.2)));
    Timbre t = chime();
    const int notes[] = {72, 76, 79, 84, 86};
    for (int i = 0; i < 5; ++i) {
        t.decay = i < 4 ? 0.35 : 0.9;
        add(s, 0.12 * i, tone(t, midiToHz(notes[i]), i < 4 ? 0.9 : 1.6), 0.6);
    }
    return s;
}

ClipPtr build(PuzzleSound kind, std::uint32_t variation) {
    Noise noise = takeNoise(1500 + static_cast<std::uint32_t>(kind), variation);
    switch (kind) {
        case PuzzleSound::CardFlip: return finish("card flip", cardFlip(noise));
        case PuzzleSound::PairChime: return finish("pair chime", pairChime(variation));
        case PuzzleSound::SwatchLift: return finish("swatch lift", swatchLift(noise));
        case PuzzleSound::SwatchDrop: return finish("swatch drop", swatchDrop(noise));
        case PuzzleSound::RowSolved: return finish("row solved", rowSolved());
    }
    return nullptr;
}

}  // namespace

ClipPtr puzzleSound(PuzzleSound kind, std::uint32_t variation) {
    static std::map<std::pair<int, std::uint32_t>, std::weak_ptr<const AudioClip>> shared;
    auto& slot = shared[{static_cast<int>(kind), variation}];
    if (ClipPtr clip = slot.lock()) return clip;
    ClipPtr clip = build(kind, variation);
    slot = clip;
    return clip;
}

}  // namespace engine::synth
