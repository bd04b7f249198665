#include "toys/snowball/sounds.h"

#include <cstdint>
#include <vector>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_tones.h"

namespace Game_47::sounds {

using namespace engine::synth;

namespace {

// A note of `timbre` scaled by `amp` added into a stereo ring at `start`, wrapping round.
void putNote(std::vector<float>& stereo, long start, const std::vector<float>& note, double amp, double pan) {
    std::vector<float> scaled(note);
    for (float& v : scaled) v = static_cast<float>(v * amp);
    mixIn(stereo, 2, start, scaled, panGains(pan), true);
}

}  // namespace

// Eight bars of six eighths at 60 beats a minute, mostly on the C major pentatonic, the
// last note leading back into the first; each note a plucked tine with a long, clean ring.
engine::ClipPtr musicBoxLoop() {
    const long beat = kRate;
    const long eighth = beat / 2;
    const long frames = 48 * eighth;
    std::vector<float> mix(static_cast<size_t>(frames) * 2);
    Timbre tine = chime();
    tine.decay = 1.1;
    tine.release = 0.3;
    tine.attack = 0.002;
    // (eighth index, midi note): a waltz-like lullaby.
    const int tune[][2] = {{0, 76},  {2, 79},  {4, 84},  {6, 83},  {8, 79},  {10, 76}, {12, 74}, {14, 76},
                           {16, 79}, {18, 76}, {20, 72}, {24, 74}, {26, 76}, {28, 79}, {30, 81}, {32, 79},
                           {34, 76}, {36, 74}, {38, 72}, {40, 74}, {42, 67}, {44, 72}};
    const int bassNotes[] = {48, 45, 41, 43, 48, 45, 43, 43};
    for (const auto& n : tune) {
        const std::vector<float> note = tone(tine, midiToHz(n[1]), 2.4);
        putNote(mix, n[0] * eighth, note, 0.22, n[1] % 2 == 0 ? -0.25 : 0.25);
    }
    for (int b = 0; b < 8; ++b) {
        const std::vector<float> low = tone(tine, midiToHz(bassNotes[b] + 12), 3.0);
        putNote(mix, b * 6 * eighth, low, 0.12, 0);
        const std::vector<float> mid = tone(tine, midiToHz(bassNotes[b] + 19), 2.0);
        putNote(mix, b * 6 * eighth + 3 * eighth, mid, 0.06, 0.3);
    }
    normalizePeak(mix, 0.35f);
    return engine::makeClip("music box", 2, std::move(mix));
}

engine::ClipPtr snowShimmer(std::uint32_t variation) {
    Noise noise = takeNoise(1720, variation);
    const long frames = framesFor(1.6);
    std::vector<float> mix(static_cast<size_t>(frames) * 2);
    Timbre bell = chime();
    bell.decay = 0.35;
    bell.release = 0.1;
    const int notes[] = {84, 86, 88, 91, 93, 96, 98, 100};
    for (int i = 0; i < 9; ++i) {
        const long at = framesFor(noise.range(0.0, 0.7));
        const int note = notes[noise.below(8)];
        std::vector<float> n = tone(bell, midiToHz(note), 0.8);
        for (float& v : n) v = static_cast<float>(v * noise.range(0.08, 0.16));
        mixIn(mix, 2, at, n, panGains(noise.range(-0.6, 0.6)));
    }
    return finishOneShot("snow shimmer", std::move(mix), 2, 0.4f);
}

}  // namespace Game_47::sounds
