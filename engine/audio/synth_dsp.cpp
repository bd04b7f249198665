/*
 * Generates seeded random numbers, shapes them with recursive filters, and adds struck, gliding
 * and noisy events into float buffers that become clips. A sound maker draws its variations from
 * one Noise, whose state advances with each draw, so the order and number of draws decide the
 * result. Event writers add to what is already in the buffer and clip themselves to its length.
 * One-shots then go through finishOneShot. Loops are built from ring noise and ring curves that
 * meet themselves at the seam, with events wrapped round the end.
 */
#include "engine/audio/synth_dsp.h"

#include <algorithm>

namespace engine::synth {

namespace {

// Advances the caller's state by an odd constant, then scrambles a copy of it. The addition comes
// first, so a state of zero works like any other.
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

// The seed is kept beside the running state because fork derives from it. Adding 1 keeps seed 0
// from starting at state zero.
Noise::Noise(std::uint32_t seed) : seed_(seed), state_(0x5EEDull * (seed + 1)) {}

std::uint32_t Noise::next() { return static_cast<std::uint32_t>(splitmix(state_) >> 32); }

// The top 53 bits fill a double's precision exactly; dividing by 2^53 gives a value from 0 up to
// but not including 1. below relies on 1 being out of reach.
double Noise::unit() { return static_cast<double>(splitmix(state_) >> 11) * (1.0 / 9007199254740992.0); }

// Even in octaves rather than in hertz: a draw of 0.5 between 1000 and 4000 gives 2000, not 2500.
// Both ends must be positive.
double Noise::logRange(double lo, double hi) { return lo * std::pow(hi / lo, unit()); }

// Truncation gives 0 to n - 1, so below(3) yields 0, 1 or 2. For n of zero or less it returns 0
// without using up a draw.
int Noise::below(int n) { return n <= 0 ? 0 : static_cast<int>(unit() * n); }

// Works from the original seed, not the running state, so the same salt gives the same stream
// however many draws came before, and the parent is not advanced.
Noise Noise::fork(std::uint32_t salt) const {
    std::uint64_t x = (static_cast<std::uint64_t>(seed_) << 32) ^ salt;
    return Noise(static_cast<std::uint32_t>(splitmix(x) >> 32));
}

// Sums leaky integrators of staggered speeds, so the slow ones add weight to the low end and the
// slope approximates pink noise.
double PinkFilter::process(double white) {
    b_[0] = 0.99886 * b_[0] + white * 0.0555179;
    b_[1] = 0.99332 * b_[1] + white * 0.0750759;
    b_[2] = 0.96900 * b_[2] + white * 0.1538520;
    b_[3] = 0.86650 * b_[3] + white * 0.3104856;
    b_[4] = 0.55000 * b_[4] + white * 0.5329522;
    b_[5] = -0.7616 * b_[5] - white * 0.0168980;
    double pink = b_[0] + b_[1] + b_[2] + b_[3] + b_[4] + b_[5] + b_[6] + white * 0.5362;
    // Stored after the sum on purpose: this term contributes the previous input, one sample late.
    b_[6] = white * 0.115926;
    return pink * 0.2;
}

// Dividing through by a0 leaves it as 1, so it need not be stored. Only coefficients change here,
// not the filter's memory, which lets swoosh retune its band on every sample without restarting
// the filter.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::setLowpass(double hz, double q) {
    // The cap keeps the corner below half the sample rate. Beyond that sin(w) turns negative, and
    // with it alpha, which would make the filter unstable.
    double w = kTwoPi * std::min(hz, 0.49 * kRate) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// The gain at the centre is 1 whatever the q, so a higher q narrows the band and lets less noise
// energy through.
void Biquad::setBandpass(double hz, double q) {
    double w = kTwoPi * std::min(hz, 0.49 * kRate) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::lowpass(double hz, double q) {
    Biquad f;
    f.setLowpass(hz, q);
    return f;
}

Biquad Biquad::highpass(double hz, double q) {
    Biquad f;
    double w = kTwoPi * std::min(hz, 0.49 * kRate) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    // The three numerator terms sum to zero, so a constant offset is removed completely; removeDc
    // depends on this.
    f.set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    return f;
}

Biquad Biquad::bandpass(double hz, double q) {
    Biquad f;
    f.setBandpass(hz, q);
    return f;
}

Biquad Biquad::peak(double hz, double q, double gainDb) {
    Biquad f;
    // Divided by 40, not 20, because a acts once in the numerator and once in the denominator. For
    // 6 dB, a is about 1.41 and the gain at the centre a * a, about 2.
    double a = std::pow(10.0, gainDb / 40.0);
    double w = kTwoPi * std::min(hz, 0.49 * kRate) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    f.set(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
    return f;
}

// Places a pole pair at radius r, so the ring falls to 1/e in `decay` seconds. A two-pole's
// response to an impulse grows as 1/sin(w); the factor in gain_ cancels that, so low modes don't
// come out louder than high ones of equal gain.
Resonator::Resonator(double hz, double decay, double gain) {
    double w = kTwoPi * hz / kRate;
    double r = std::exp(-1.0 / (decay * kRate));
    a1_ = -2.0 * r * std::cos(w);
    a2_ = r * r;
    gain_ = gain * std::sin(w);
}

// One shared scale moves all modes together and keeps their ratios, so the object stays
// recognisable. With eachMode set, each mode also strays on its own by 0.3 of the spread, at the
// cost of one more draw per mode.
std::vector<Mode> vary(std::vector<Mode> modes, Noise& noise, double pitchSpread, double gainSpread, bool eachMode) {
    const double scale = jitter(noise, 1.0, pitchSpread);
    for (Mode& m : modes) {
        m.hz *= eachMode ? scale * jitter(noise, 1.0, pitchSpread * 0.3) : scale;
        m.gain = jitter(noise, m.gain, gainSpread);
    }
    return modes;
}

// Excites a bank of resonators with a short half-sine contact pulse, roughened by noise, then adds
// some of the pulse itself. A longer contact is smoother and stirs the high modes less.
void addStrike(std::vector<float>& out, long start, const std::vector<Mode>& modes, const Strike& strike,
               Noise& noise) {
    const long n = std::max(1L, framesFor(strike.contact));
    std::vector<double> pulse(static_cast<size_t>(n));
    double area = 0;
    for (long i = 0; i < n; ++i) {
        // Sampling at half steps keeps the shape above zero even for a single frame, so the area
        // can be divided by.
        double shape = std::sin(std::numbers::pi * (i + 0.5) / n);
        pulse[static_cast<size_t>(i)] = shape * (1.0 - strike.roughness + strike.roughness * noise.white());
        // Sums the smooth shape, not the roughened pulse, whose noise could cancel to nearly zero
        // and blow up the division below.
        area += shape;
    }
    const long size = static_cast<long>(out.size());
    for (const Mode& m : modes) {
        // Modes close to half the sample rate or above it would fold back as false pitches, so
        // they are left out.
        if (m.hz <= 0 || m.hz >= 0.45 * kRate) continue;
        Resonator res(m.hz, m.decay, m.gain * strike.gain);
        // After 11.5 decay times the ring is down by about 100 dB, so stopping there is inaudible.
        // The other event writers use the same figure.
        const long length = n + framesFor(m.decay * 11.5);
        for (long i = 0; i < length && start + i < size; ++i) {
            double x = i < n ? pulse[static_cast<size_t>(i)] / area : 0.0;
            if (start + i >= 0) out[static_cast<size_t>(start + i)] += static_cast<float>(res.process(x));
        }
    }
    for (long i = 0; i < n && start + i < size; ++i)
        if (start + i >= 0) out[static_cast<size_t>(start + i)] += static_cast<float>(pulse[static_cast<size_t>(i)] * strike.direct * strike.gain);
}

// Turns and shrinks a complex number by one fixed multiplication per sample, which avoids calling
// sin and exp each time. The imaginary part is the output, so phase 0 starts from silence. A
// negative start enters the sound partway through.
void addDampedSine(std::vector<float>& out, long start, double hz, double decay, double amp, double phase) {
    const long size = static_cast<long>(out.size());
    const long length = framesFor(decay * 11.5);
    const double r = std::exp(-1.0 / (decay * kRate)), w = kTwoPi * hz / kRate;
    const double stepRe = r * std::cos(w), stepIm = r * std::sin(w);
    double re = amp * std::cos(phase), im = amp * std::sin(phase);
    for (long i = 0; i < length && start + i < size; ++i) {
        if (start + i >= 0) out[static_cast<size_t>(start + i)] += static_cast<float>(im);
        // Held aside because the next line still needs the old real part.
        const double nextRe = re * stepRe - im * stepIm;
        im = re * stepIm + im * stepRe;
        re = nextRe;
    }
}

void addGlidingSine(std::vector<float>& out, long start, double hz, double glide, double decay, double amp,
                    double phase) {
    const long size = static_cast<long>(out.size());
    const long length = framesFor(decay * 11.5);
    for (long i = 0; i < length && start + i < size; ++i) {
        double t = static_cast<double>(i) / kRate;
        if (start + i >= 0)
            out[static_cast<size_t>(start + i)] += static_cast<float>(amp * std::exp(-t / decay) * std::sin(phase));
        // Phase is accumulated from the current pitch; putting the gliding pitch straight into
        // sin(w * t) would glide twice as fast. `glide` is the fractional rise per second: 1200 Hz
        // with a glide of 27 reaches 1524 Hz after 0.01 s.
        phase += kTwoPi * hz * (1.0 + glide * t) / kRate;
    }
}

// The filter is taken by value, so its memory belongs to this burst. One draw is made per sample
// until the burst or the buffer ends, so changing the buffer length can shift later random
// choices.
void addNoiseBurst(std::vector<float>& out, long start, double attack, double decay, double amp, Biquad filter,
                   Noise& noise) {
    const long size = static_cast<long>(out.size());
    const long length = framesFor(attack + decay * 11.5);
    for (long i = 0; i < length && start + i < size; ++i) {
        double t = static_cast<double>(i) / kRate;
        double y = filter.process(noise.white()) * amp * attackDecay(t, attack, decay);
        if (start + i >= 0) out[static_cast<size_t>(start + i)] += static_cast<float>(y);
    }
}

// Equal-power law: the squares of the two gains sum to 2 at any position. The centre gives 1 and
// 1, hard left about 1.41 and 0.
Pan panGains(double pan) {
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    return {static_cast<float>(std::cos(angle) * std::numbers::sqrt2), static_cast<float>(std::sin(angle) * std::numbers::sqrt2)};
}

void normalizePeak(std::vector<float>& s, float peak) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    if (p <= 0) return;
    const float g = peak / p;
    for (float& v : s) v *= g;
}

void normalizeLoudness(std::vector<float>& s, float rmsTarget, float maxPeak) {
    double sum = 0;
    float p = 0;
    for (float v : s) {
        sum += static_cast<double>(v) * v;
        p = std::max(p, std::fabs(v));
    }
    if (p <= 0) return;
    const double rms = std::sqrt(sum / static_cast<double>(s.size()));
    // The smaller gain wins, so the peak limit outranks the loudness target. With an rms of 0.1, a
    // peak of 0.8, a target of 0.2 and a limit of 0.9, the gain is 1.125 rather than 2.
    const float g = static_cast<float>(std::min(rmsTarget / rms, static_cast<double>(maxPeak / p)));
    for (float& v : s) v *= g;
}

// A single forward pass from rest, suited to one-shots. On a loop its start-up would leave a
// mismatch at the seam, which is what highpassRing is for.
void removeDc(std::vector<float>& s, int channels, double hz) {
    for (int c = 0; c < channels; ++c) {
        Biquad hp = Biquad::highpass(hz);
        for (size_t i = static_cast<size_t>(c); i < s.size(); i += static_cast<size_t>(channels))
            s[i] = static_cast<float>(hp.process(s[i]));
    }
}

void highpassRing(std::vector<float>& s, int channels, double hz) {
    for (int c = 0; c < channels; ++c) {
        std::vector<float> ch;
        for (size_t i = static_cast<size_t>(c); i < s.size(); i += static_cast<size_t>(channels)) ch.push_back(s[i]);
        Biquad hp = Biquad::highpass(hz);
        filterRing(ch, [&](float x, size_t) { return hp.process(x); });
        for (size_t i = 0; i < ch.size(); ++i) s[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] = ch[i];
    }
}

void fadeIn(std::vector<float>& s, int channels, double seconds) {
    const long n = std::min(framesFor(seconds), static_cast<long>(s.size()) / channels);
    for (long i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c)
            s[static_cast<size_t>(i * channels + c)] *= static_cast<float>(smooth01(static_cast<double>(i) / n));
}

void fadeOut(std::vector<float>& s, int channels, double seconds) {
    const long frames = static_cast<long>(s.size()) / channels;
    const long n = std::min(framesFor(seconds), frames);
    // Counts back from the last frame, which gets the weight for 0. A sound shorter than the fade
    // is faded over its whole length.
    for (long i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c)
            s[static_cast<size_t>((frames - 1 - i) * channels + c)] *= static_cast<float>(smooth01(static_cast<double>(i) / n));
}

// Handles one or two channels. A mono target takes the average of the pan gains, so a centred
// event keeps its level.
void mixIn(std::vector<float>& dst, int channels, long start, const std::vector<float>& event, Pan pan, bool wrap) {
    const long frames = static_cast<long>(dst.size()) / channels;
    if (frames == 0) return;
    for (size_t i = 0; i < event.size(); ++i) {
        long f = start + static_cast<long>(i);
        if (wrap) {
            f %= frames;
            // The remainder of a negative number is negative in C++: frame -3 in a loop of 10
            // stays -3 and becomes 7 here.
            if (f < 0) f += frames;
        } else if (f < 0 || f >= frames) {
            continue;
        }
        if (channels == 1) {
            dst[static_cast<size_t>(f)] += event[i] * 0.5f * (pan.left + pan.right);
        } else {
            dst[static_cast<size_t>(2 * f)] += event[i] * pan.left;
            dst[static_cast<size_t>(2 * f + 1)] += event[i] * pan.right;
        }
    }
}

void mixBed(std::vector<float>& stereo, const std::vector<float>& left, const std::vector<float>& right, float gain) {
    const size_t frames = std::min({stereo.size() / 2, left.size(), right.size()});
    for (size_t i = 0; i < frames; ++i) {
        stereo[2 * i] += left[i] * gain;
        stereo[2 * i + 1] += right[i] * gain;
    }
}

// The order matters: the high-pass can leave the ends off zero, so the fades follow it, and both
// change the peak, so the level is set last.
ClipPtr finishOneShot(const char* name, std::vector<float> s, int channels, float peak) {
    removeDc(s, channels);
    // A fifth of a millisecond from silence: a crack stays a crack, but no voice starts on a step.
    fadeIn(s, channels, 0.0002);
    fadeOut(s, channels, 0.005);
    normalizePeak(s, peak);
    return makeClip(name, channels, std::move(s));
}

// Samples are independent of each other, so the step from last to first is like any other and the
// noise loops as it is. The coloured rings need filterRing because their filters carry memory
// across the seam.
std::vector<float> whiteRing(long frames, Noise& noise) {
    std::vector<float> s(static_cast<size_t>(frames));
    for (float& v : s) v = static_cast<float>(noise.white());
    return s;
}

std::vector<float> pinkRing(long frames, Noise& noise) {
    std::vector<float> s = whiteRing(frames, noise);
    PinkFilter pink;
    filterRing(s, [&](float x, size_t) { return pink.process(x); });
    return s;
}

std::vector<float> brownRing(long frames, Noise& noise) {
    std::vector<float> s = whiteRing(frames, noise);
    BrownFilter brown;
    filterRing(s, [&](float x, size_t) { return brown.process(x); });
    return s;
}

// Adds sines with whole numbers of cycles per loop and random phases, slower ones stronger, and
// scales the result to 0 to 1. Needs at least one frame and a lowestCycles of 1 or more.
std::vector<float> ringCurve(long frames, int lowestCycles, int highestCycles, Noise& noise) {
    std::vector<float> curve(static_cast<size_t>(frames), 0.0f);
    struct Wave { double cycles, phase, amp; };
    std::vector<Wave> waves;
    for (int k = lowestCycles; k <= highestCycles; ++k) waves.push_back({static_cast<double>(k), noise.range(0, kTwoPi), 1.0 / k});
    // Summed at a coarse step and interpolated: the curve is slow. The last stretch runs to
    // the value at `frames`, which is the value at 0 again.
    const long step = 64;
    std::vector<double> coarse;
    for (long i = 0; i < frames; i += step) {
        double v = 0;
        for (const Wave& w : waves) v += w.amp * std::sin(kTwoPi * w.cycles * static_cast<double>(i) / frames + w.phase);
        coarse.push_back(v);
    }
    double lo = *std::min_element(coarse.begin(), coarse.end()), hi = *std::max_element(coarse.begin(), coarse.end());
    // A flat curve has no span; dividing by 1 instead makes it all zeros.
    double span = hi > lo ? hi - lo : 1.0;
    for (long i = 0; i < frames; ++i) {
        size_t k = static_cast<size_t>(i / step);
        // The last stretch may be shorter than 64. With 200 frames it runs from 192 to 200, so
        // frame 196 lies halfway between the last coarse value and the first.
        long from = static_cast<long>(k) * step, to = std::min(from + step, frames);
        double t = static_cast<double>(i - from) / static_cast<double>(to - from);
        double next = k + 1 < coarse.size() ? coarse[k + 1] : coarse[0];
        curve[static_cast<size_t>(i)] = static_cast<float>(((coarse[k] + (next - coarse[k]) * t) - lo) / span);
    }
    return curve;
}

}  // namespace engine::synth
