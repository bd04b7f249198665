// The arcade games' effects: short tones on musical intervals under soft envelopes.
#include <algorithm>
#include <map>
#include <memory>

#include "engine/audio/synth.h"
#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_tones.h"

namespace engine::synth {

namespace {

// About -7 dBFS: loud enough over the music, never near full scale.
constexpr float kPeak = 0.45f;

void add(std::vector<float>& out, double at, const std::vector<float>& note, double gain = 1.0) {
    const long start = framesFor(at);
    for (size_t i = 0; i < note.size() && start + static_cast<long>(i) < static_cast<long>(out.size()); ++i)
        out[static_cast<size_t>(start) + i] += static_cast<float>(note[i] * gain);
}

// Two octaves of C major pentatonic from C5: any run of blips makes a tune.
double pentatonic(std::uint32_t step) {
    static const int notes[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93};
    return midiToHz(notes[step % 10]);
}

ClipPtr finish(const char* name, std::vector<float> s) {
    fadeIn(s, 1, 0.002);
    return finishOneShot(name, std::move(s), 1, kPeak);
}

std::vector<float> blip(std::uint32_t variation) {
    std::vector<float> s(static_cast<size_t>(framesFor(0.16)));
    const double hz = pentatonic(variation);
    Timbre t = softTone();
    t.decay = 0.05;
    add(s, 0, glideTone(t, hz * 0.97, hz, 0.015, 0.16));
    return s;
}

std::vector<float> coin() {
    std::vector<float> s(static_cast<size_t>(framesFor(0.6)));
    Timbre t = chime();
    t.decay = 0.05;
    add(s, 0, tone(t, midiToHz(83), 0.08), 0.8);  // B5
    t.decay = 0.18;
    add(s, 0.075, tone(t, midiToHz(88), 0.52));  // E6
    return s;
}

std::vector<float> jump() {
    std::vector<float> s(static_cast<size_t>(framesFor(0.26)));
    Timbre t = softTone();
    t.decay = 0.12;
    add(s, 0, glideTone(t, midiToHz(64), midiToHz(76), 0.16, 0.26));  // E4 up to E5
    return s;
}

std::vector<float> land(Noise& noise) {
    std::vector<float> s(static_cast<size_t>(framesFor(0.25)));
    Timbre t{{{1, 1.0}, {2, 0.15}}, 0.003, 0.07, 0, 0.03, 0};
    add(s, 0, glideTone(t, 150, 70, 0.06, 0.25), 0.5);
    addNoiseBurst(s, 0, 0.002, 0.025, 0.25, Biquad::lowpass(900), noise);
    // A soft "tup" above it: small speakers hardly play the low thump.
    addStrike(s, 0, {{330, 0.025, 0.5}, {780, 0.012, 0.2}}, {0.0015, 0.2, 0.05, 1.5}, noise);
    return s;
}

std::vector<float> hit(Noise& noise) {
    std::vector<float> s(static_cast<size_t>(framesFor(0.4)));
    Timbre t = lead();
    t.decay = 0.12;
    add(s, 0, glideTone(t, midiToHz(67), midiToHz(64), 0.1, 0.4));  // G4 falling to E4
    addNoiseBurst(s, 0, 0.001, 0.02, 0.35, Biquad::lowpass(1400), noise);
    return s;
}

// G4, E4, C4, and a soft C major under the last note: sad for a moment, then at rest.
std::vector<float> gameOver() {
    std::vector<float> s(static_cast<size_t>(framesFor(2.4)));
    Timbre p = pluck();
    p.decay = 0.6;
    p.release = 0.3;
    add(s, 0.0, tone(p, midiToHz(67), 1.1), 0.9);
    add(s, 0.3, tone(p, midiToHz(64), 1.1), 0.85);
    p.decay = 1.4;
    add(s, 0.6, tone(p, midiToHz(60), 1.8), 0.9);
    Timbre warm = pad();
    warm.attack = 0.25;
    warm.release = 0.9;
    for (int note : {48, 55, 64}) add(s, 0.6, tone(warm, midiToHz(note), 1.8), 0.22);
    return s;
}

// C5 E5 G5 C6 rising, the top ringing on with an E6 above it.
std::vector<float> medal() {
    std::vector<float> s(static_cast<size_t>(framesFor(1.7)));
    Timbre t = chime();
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        t.decay = i < 3 ? 0.25 : 0.7;
        add(s, 0.09 * i, tone(t, midiToHz(notes[i]), i < 3 ? 0.5 : 1.4), 0.75);
    }
    t.decay = 0.6;
    add(s, 0.3, tone(t, midiToHz(88), 1.3), 0.35);
    return s;
}

std::vector<float> flipper(Noise& noise) {
    std::vector<float> s(static_cast<size_t>(framesFor(0.16)));
    addStrike(s, 0, {{140, 0.030, 0.4}, {420, 0.012, 0.5}, {1250, 0.006, 0.3}, {2600, 0.003, 0.15}},
              {0.0008, 0.3, 0.08, 1.0}, noise);
    addNoiseBurst(s, 0, 0.0005, 0.004, 0.12, Biquad::bandpass(1600, 0.8), noise);
    return s;
}

std::vector<float> bumper(std::uint32_t variation, Noise& noise) {
    std::vector<float> s(static_cast<size_t>(framesFor(0.5)));
    addStrike(s, 0, {{110, 0.04, 0.7}, {330, 0.02, 0.35}}, {0.001, 0.2, 0.05, 1.0}, noise);
    static const int notes[] = {79, 81, 84, 86};  // G5 A5 C6 D6
    const double hz = midiToHz(notes[variation % 4]);
    Timbre t = chime();
    t.decay = 0.16;
    add(s, 0.004, tone(t, hz, 0.45), 0.9);
    add(s, 0.004, tone(t, hz * 1.5, 0.35), 0.35);  // a fifth above
    return s;
}

ClipPtr buildArcadeSound(ArcadeSound kind, std::uint32_t variation) {
    Noise noise = takeNoise(1300 + static_cast<std::uint32_t>(kind), variation);
    switch (kind) {
        case ArcadeSound::Blip: return finish("blip", blip(variation));
        case ArcadeSound::Coin: return finish("coin", coin());
        case ArcadeSound::Jump: return finish("jump", jump());
        case ArcadeSound::Land: return finish("land", land(noise));
        case ArcadeSound::Hit: return finish("hit", hit(noise));
        case ArcadeSound::GameOver: return finish("game over", gameOver());
        case ArcadeSound::Medal: return finish("medal", medal());
        case ArcadeSound::Flipper: return finish("flipper", flipper(noise));
        case ArcadeSound::Bumper: return finish("bumper", bumper(variation, noise));
    }
    return nullptr;
}

}  // namespace

ClipPtr arcadeSound(ArcadeSound kind, std::uint32_t variation) {
    // Several games on one screen's worth of scenes ask for the same sounds: share a clip
    // while anyone holds it.
    static std::map<std::pair<int, std::uint32_t>, std::weak_ptr<const AudioClip>> shared;
    auto& slot = shared[{static_cast<int>(kind), variation}];
    if (ClipPtr clip = slot.lock()) return clip;
    ClipPtr clip = buildArcadeSound(kind, variation);
    slot = clip;
    return clip;
}

}  // namespace engine::synth
