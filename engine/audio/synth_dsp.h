#pragma once
// Building blocks for the synthesis kit: seeded noise, filters, resonators, envelopes and
// buffer helpers. Everything here is deterministic: the same seed gives the same samples.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

inline constexpr int kRate = kAudioSampleRate;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

inline long framesFor(double seconds) { return static_cast<long>(std::lround(seconds * kRate)); }
inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Our own generator (not <random>, whose distributions differ between standard libraries).
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    std::uint32_t next();
    double unit();                          // [0, 1)
    double white() { return 2.0 * unit() - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    double logRange(double lo, double hi);  // spread evenly in pitch rather than in hertz
    int below(int n);                       // [0, n)
    bool chance(double p) { return unit() < p; }
    // A fresh generator whose numbers do not depend on how many this one has given.
    Noise fork(std::uint32_t salt) const;

private:
    std::uint32_t seed_;
    std::uint64_t state_;
};

// The generator for one take of one sound.
inline Noise takeNoise(std::uint32_t sound, std::uint32_t variation) { return Noise(sound).fork(variation); }
// x moved at random by up to +-fraction of itself.
inline double jitter(Noise& noise, double x, double fraction) { return x * (1.0 + fraction * noise.white()); }

// Turns white noise pink (-3 dB per octave), Paul Kellet's filter; keeps roughly unit range.
class PinkFilter {
public:
    double process(double white);

private:
    double b_[7] = {};
};

// Turns white noise brown (-6 dB per octave) with a leaky integrator; roughly unit range.
class BrownFilter {
public:
    double process(double white) { return y_ = 0.996 * y_ + 0.06 * white; }

private:
    double y_ = 0;
};

class OnePole {
public:
    void setLowpass(double hz) { a_ = 1.0 - std::exp(-kTwoPi * hz / kRate); }
    double lowpass(double x) { return y_ += a_ * (x - y_); }
    double highpass(double x) { return x - lowpass(x); }

private:
    double a_ = 1.0, y_ = 0.0;
};

// RBJ cookbook biquad, transposed direct form II, in double.
class Biquad {
public:
    static Biquad lowpass(double hz, double q = 0.7071);
    static Biquad highpass(double hz, double q = 0.7071);
    static Biquad bandpass(double hz, double q);  // 0 dB at the centre
    static Biquad peak(double hz, double q, double gainDb);
    void setBandpass(double hz, double q);
    void setLowpass(double hz, double q = 0.7071);
    double process(double x) {
        double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Two-pole resonator: a unit impulse rings as a sine of about unit amplitude that decays by
// 1/e every `decay` seconds. A bank of these is a struck object's modes.
class Resonator {
public:
    Resonator(double hz, double decay, double gain = 1.0);
    double process(double x) {
        double y = gain_ * x - a1_ * y1_ - a2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double a1_, a2_, gain_, y1_ = 0, y2_ = 0;
};

struct Mode {
    double hz;
    double decay;  // seconds to fall to 1/e
    double gain;
};

// How an object is struck: a pulse of `contact` seconds (shorter is harder and brighter),
// part smooth and part rough, plus some of the pulse itself heard directly.
struct Strike {
    double contact = 0.0005;
    double roughness = 0.3;
    double direct = 0.1;
    double gain = 1.0;
};

// Modes scaled by one random factor (a slightly different part), each gain moved by up to
// `gainSpread` of itself and, with `eachMode`, each pitch moved on its own by up to 0.3 of
// `pitchSpread`.
std::vector<Mode> vary(std::vector<Mode> modes, Noise& noise, double pitchSpread, double gainSpread = 0.2,
                       bool eachMode = true);

// Adds the modes' ringing after a strike at frame `start` into a mono buffer.
void addStrike(std::vector<float>& out, long start, const std::vector<Mode>& modes, const Strike& strike,
               Noise& noise);
// Adds one decaying sine (a rotating phasor: cheap enough for hundreds of partials).
void addDampedSine(std::vector<float>& out, long start, double hz, double decay, double amp, double phase = 0);
// Adds a decaying sine whose frequency glides as hz * (1 + glide * t), t in seconds.
void addGlidingSine(std::vector<float>& out, long start, double hz, double glide, double decay, double amp,
                    double phase = 0);
// Adds a burst of filtered noise: rises in `attack` seconds, then decays by 1/e every `decay`.
void addNoiseBurst(std::vector<float>& out, long start, double attack, double decay, double amp, Biquad filter,
                   Noise& noise);

// Envelopes of time in seconds.
inline double smooth01(double x) { return x <= 0 ? 0 : x >= 1 ? 1 : x * x * (3 - 2 * x); }
inline double attackDecay(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return smooth01(t / attack);
    return std::exp(-(t - attack) / decay);
}
// 0 -> 1 over attack, 1 until release starts, 1 -> 0 over release.
inline double attackRelease(double t, double attack, double releaseStart, double release) {
    if (t < attack) return smooth01(t / attack);
    if (t < releaseStart) return 1;
    return 1 - smooth01((t - releaseStart) / release);
}

// Left and right gains of an equal-power pan that leaves the centre at unity.
struct Pan {
    float left, right;
};
Pan panGains(double pan);

// Buffer helpers. Stereo buffers are interleaved.
void normalizePeak(std::vector<float>& s, float peak);
// Scales to an RMS level, but never so far that the peak passes `maxPeak`.
void normalizeLoudness(std::vector<float>& s, float rmsTarget, float maxPeak);
void removeDc(std::vector<float>& s, int channels, double hz = 20.0);
void fadeIn(std::vector<float>& s, int channels, double seconds);
void fadeOut(std::vector<float>& s, int channels, double seconds);
// Adds a mono event into a buffer at frame `start`, panned; with `wrap` the part past the
// end comes back in at the start, so a loop has no seam inside an event.
void mixIn(std::vector<float>& dst, int channels, long start, const std::vector<float>& event, Pan pan,
           bool wrap = false);
// Adds a mono bed into both channels of a stereo buffer of the same length.
void mixBed(std::vector<float>& stereo, const std::vector<float>& left, const std::vector<float>& right, float gain);

// The last steps of every one-shot: DC out, short fades at both ends, peak set, into a clip.
ClipPtr finishOneShot(const char* name, std::vector<float> s, int channels, float peak);

// Runs a filter step over a ring: once to settle its state, once for real. A loop filtered
// this way starts in exactly the state it ends in, so it has no seam.
template <class Step>
void filterRing(std::vector<float>& x, Step step) {
    for (size_t i = 0; i < x.size(); ++i) step(x[i], i);
    for (size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(step(x[i], i));
}

// Noise beds for loops: white noise filtered round the ring, so they repeat without a seam.
std::vector<float> whiteRing(long frames, Noise& noise);
std::vector<float> pinkRing(long frames, Noise& noise);
std::vector<float> brownRing(long frames, Noise& noise);
// Two-pole high-pass of each channel round the ring: takes out DC and rumble of a loop.
void highpassRing(std::vector<float>& s, int channels, double hz);

// A smooth random curve in [0, 1] that repeats after `frames` (a sum of sines with whole
// numbers of cycles), for slow swells inside loops.
std::vector<float> ringCurve(long frames, int lowestCycles, int highestCycles, Noise& noise);

}  // namespace engine::synth
