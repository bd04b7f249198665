// Music loops. Every note is mixed in round the ring (a note near the end carries on at the
// start), and the echo runs round it too, so the loop has no seam anywhere.
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "engine/audio/synth.h"
#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_tones.h"

namespace engine::synth {

namespace {

// A stereo ring of a whole number of beats.
struct Ring {
    long frames;
    std::vector<float> mix;
    explicit Ring(long f) : frames(f), mix(static_cast<size_t>(2 * f), 0.0f) {}

    void put(long at, const std::vector<float>& note, double gain, double pan) {
        std::vector<float> scaled(note);
        for (float& v : scaled) v *= static_cast<float>(gain);
        mixIn(mix, 2, at, scaled, panGains(pan), true);
    }
};

// A damped echo of each channel round the ring: the line is settled by a first lap, so the
// echo of the loop's end sounds at its start.
void echoRing(std::vector<float>& stereo, long delayLeft, long delayRight, double feedback, double wet) {
    for (int c = 0; c < 2; ++c) {
        std::vector<float> ch;
        ch.reserve(stereo.size() / 2);
        for (size_t i = static_cast<size_t>(c); i < stereo.size(); i += 2) ch.push_back(stereo[i]);
        std::vector<double> line(static_cast<size_t>(c == 0 ? delayLeft : delayRight), 0.0);
        size_t pos = 0;
        OnePole damp;
        damp.setLowpass(3500);
        filterRing(ch, [&](float x, size_t) {
            const double d = line[pos];
            line[pos] = x + feedback * damp.lowpass(d);
            pos = (pos + 1) % line.size();
            return x + wet * d;
        });
        for (size_t i = 0; i < ch.size(); ++i) stereo[2 * i + static_cast<size_t>(c)] = ch[i];
    }
}

// Loops play the same notes again and again: each (voice, note, length) is rendered once.
class NoteCache {
public:
    const std::vector<float>& get(const Timbre& voice, int voiceId, int note, double seconds) {
        auto& slot = notes_[{voiceId, note, framesFor(seconds)}];
        if (slot.empty()) slot = tone(voice, midiToHz(note), seconds);
        return slot;
    }

private:
    std::map<std::tuple<int, int, long>, std::vector<float>> notes_;
};

void addInto(std::vector<float>& bus, const std::vector<float>& other) {
    for (size_t i = 0; i < bus.size() && i < other.size(); ++i) bus[i] += other[i];
}

// No DC filter: every voice is sines and band-limited noise, so there is none to take out.
ClipPtr finishLoop(const char* name, std::vector<float> mix) {
    // About -8 dBFS: music sits under the effects.
    normalizePeak(mix, 0.4f);
    return makeClip(name, 2, std::move(mix));
}

struct Chord {
    int root;              // bass note
    std::vector<int> pad;  // the chord's upper notes
};

// Cmaj7 Am7 Fmaj7 G, Cmaj7 Em7 Fmaj7 Gsus4: slow, open and resolving back to the start.
ClipPtr calmLoop() {
    const long beat = 40000;  // 72 beats a minute
    const long bar = 4 * beat, eighth = beat / 2;
    const double beatSeconds = static_cast<double>(beat) / kRate;
    const std::vector<Chord> chords = {{48, {64, 67, 71}}, {45, {60, 64, 67}}, {41, {60, 64, 69}}, {43, {59, 62, 67}},
                                       {48, {64, 67, 71}}, {40, {59, 62, 67}}, {41, {60, 64, 69}}, {43, {60, 62, 67}}};
    Ring ring(bar * static_cast<long>(chords.size()));
    Ring arp(ring.frames);
    Noise noise = takeNoise(1400, 0);
    NoteCache notes;

    Timbre padVoice = pad();
    Timbre bassVoice = bass();
    bassVoice.decay = 1.4;
    bassVoice.release = 0.6;
    Timbre arpVoice = pluck();
    arpVoice.decay = 0.9;
    arpVoice.release = 0.4;
    Timbre bell = chime();
    bell.decay = 0.9;
    bell.release = 0.5;
    const int pattern[8] = {0, 2, 1, 3, 2, 4, 3, 1};
    for (size_t b = 0; b < chords.size(); ++b) {
        const Chord& ch = chords[b];
        const long at = static_cast<long>(b) * bar;
        for (size_t k = 0; k < ch.pad.size(); ++k)
            ring.put(at, notes.get(padVoice, 0, ch.pad[k], 4 * beatSeconds + 1.2), 0.14, -0.35 + 0.35 * static_cast<double>(k));
        ring.put(at, notes.get(bassVoice, 1, ch.root, 2 * beatSeconds + 0.6), 0.5, 0);
        ring.put(at + 2 * beat, notes.get(bassVoice, 1, ch.root + 7, 2 * beatSeconds + 0.6), 0.3, 0);
        // Every other bar a high chime on the chord's top note: a little light over the pads.
        if (b % 2 == 0) ring.put(at + beat, notes.get(bell, 2, ch.pad[2] + 12, 2.5), 0.1, b % 4 == 0 ? 0.4 : -0.4);
        const int tones[5] = {ch.root + 12, ch.pad[0], ch.pad[1], ch.pad[2], ch.root + 24};
        for (int e = 0; e < 8; ++e) {
            const double gain = 0.26 * noise.range(0.8, 1.0) * (e % 2 == 0 ? 1.0 : 0.8);
            arp.put(at + e * eighth, notes.get(arpVoice, 3, tones[pattern[e]], 1.6), gain, e % 2 == 0 ? -0.3 : 0.3);
        }
    }
    echoRing(arp.mix, 3 * eighth / 2, 2 * eighth, 0.35, 0.35);
    addInto(ring.mix, arp.mix);
    return finishLoop("calm music", std::move(ring.mix));
}

struct Step {
    int note;   // 0: rest
    int length; // in eighths
};

// C Am F G twice, a bouncing octave bass, soft kick, clap and hats, and a tune on the
// C major pentatonic that ends leading back into its first note.
ClipPtr arcadeLoop() {
    const long beat = 24000;  // 120 beats a minute
    const long bar = 4 * beat, eighth = beat / 2;
    const std::vector<Chord> chords = {{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
                                       {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}};
    const std::vector<std::vector<Step>> tune = {
        {{76, 2}, {79, 2}, {81, 1}, {79, 1}, {76, 2}},
        {{72, 2}, {76, 2}, {74, 1}, {72, 1}, {69, 2}},
        {{69, 1}, {72, 1}, {74, 2}, {72, 1}, {69, 1}, {67, 2}},
        {{74, 2}, {71, 2}, {74, 1}, {76, 1}, {74, 2}},
        {{76, 1}, {79, 1}, {84, 2}, {79, 1}, {76, 1}, {79, 2}},
        {{81, 2}, {79, 1}, {76, 1}, {72, 2}, {76, 2}},
        {{77, 2}, {76, 1}, {72, 1}, {69, 2}, {72, 2}},
        {{74, 2}, {67, 2}, {71, 2}, {74, 2}},
    };
    Ring ring(bar * static_cast<long>(chords.size()));
    Ring tuneBus(ring.frames);
    Noise noise = takeNoise(1401, 0);
    NoteCache notes;

    Timbre bassVoice = bass();
    bassVoice.decay = 0.16;
    Timbre stab = pluck();
    stab.decay = 0.14;
    Timbre leadVoice = lead();
    leadVoice.decay = 0.3;
    Timbre kick{{{1, 1.0}, {2, 0.1}}, 0.002, 0.1, 0, 0.03, 0};
    const double eighthSeconds = static_cast<double>(eighth) / kRate;

    for (size_t b = 0; b < chords.size(); ++b) {
        const Chord& ch = chords[b];
        const long at = static_cast<long>(b) * bar;
        for (int e = 0; e < 8; ++e) {
            const long t = at + e * eighth;
            ring.put(t, notes.get(bassVoice, 0, ch.root + (e % 2 ? 12 : 0), 0.22), 0.4, 0);
            if (e % 4 == 0) ring.put(t, glideTone(kick, 120, 48, 0.08, 0.25), 0.55, 0);
            if (e % 4 == 2) {
                std::vector<float> clap(static_cast<size_t>(framesFor(0.2)));
                addNoiseBurst(clap, 0, 0.001, 0.045, 1.0, Biquad::bandpass(1900, 0.7), noise);
                addDampedSine(clap, 0, 200, 0.04, 0.5);
                fadeIn(clap, 1, 0.001);
                fadeOut(clap, 1, 0.02);
                ring.put(t, clap, 0.2, 0.1);
            }
            if (e % 2 == 1) {
                std::vector<float> hat(static_cast<size_t>(framesFor(0.08)));
                addNoiseBurst(hat, 0, 0.0005, 0.015, 1.0, Biquad::highpass(7000), noise);
                fadeOut(hat, 1, 0.01);
                ring.put(t, hat, 0.08, 0.3);
                for (int n : ch.pad) ring.put(t, notes.get(stab, 1, n, 0.25), 0.1, -0.25);
            }
        }
        long t = at;
        for (const Step& s : tune[b]) {
            if (s.note > 0)
                tuneBus.put(t, notes.get(leadVoice, 2, s.note, s.length * eighthSeconds + 0.08), 0.3, 0.1);
            t += s.length * eighth;
        }
    }
    echoRing(tuneBus.mix, 3 * eighth / 2, 2 * eighth, 0.25, 0.22);
    addInto(ring.mix, tuneBus.mix);
    return finishLoop("arcade music", std::move(ring.mix));
}

}  // namespace

ClipPtr musicLoop(MusicLoop kind) {
    // A loop takes a good part of a frame budget to build: while one scene holds it, the
    // next that asks shares it.
    static std::map<MusicLoop, std::weak_ptr<const AudioClip>> shared;
    auto& slot = shared[kind];
    if (ClipPtr clip = slot.lock()) return clip;
    ClipPtr clip = kind == MusicLoop::Calm ? calmLoop() : arcadeLoop();
    slot = clip;
    return clip;
}

}  // namespace engine::synth
