/*
 * Builds a finished stereo ambience clip from a kind and a seed, and supplies the fire and typing
 * loops along with the reverb. One generator is seeded from both inputs and handed to a loop
 * maker, which draws every random choice from it in sequence, so adding or reordering draws
 * changes everything that follows. Makers lay continuous noise beds round the ring and mix short
 * events in with wrapping, which keeps the seam silent. The result is then high-passed, levelled
 * and wrapped as a clip, in that order.
 */
#include "engine/audio/synth_ambience.h"

#include "engine/audio/synth.h"

namespace engine::synth {

namespace {

// A comb or all-pass delay whose state is kept between calls (for filterRing).
struct Delay {
    // At least one slot, since advance() takes the position modulo the size.
    std::vector<double> line;
    size_t at = 0;
    explicit Delay(double seconds) : line(static_cast<size_t>(std::max(1L, framesFor(seconds)))) {}
    double& slot() { return line[at]; }
    void advance() { at = (at + 1) % line.size(); }
};

}  // namespace

// Each channel is processed alone with its own comb lengths, so left and right tails differ and
// the room sounds wide. The dry signal stays at full level and the wet one is added to it.
void addRoom(std::vector<float>& stereo, double wet, double decay, bool ring) {
    const double combSeconds[2][4] = {{0.0297, 0.0371, 0.0411, 0.0437}, {0.0313, 0.0353, 0.0429, 0.0451}};
    for (int c = 0; c < 2; ++c) {
        std::vector<float> ch(stereo.size() / 2);
        for (size_t i = 0; i < ch.size(); ++i) ch[i] = stereo[2 * i + static_cast<size_t>(c)];
        std::vector<Delay> combs;
        std::vector<double> feedback;
        for (double s : combSeconds[c]) {
            combs.emplace_back(s);
            // Falling 60 dB means an amplitude of 10^-3 after `decay` seconds, shared out over the
            // passes round the comb. For s = 0.0297 and decay = 0.3 this gives 10^-0.297, about
            // 0.50 per pass; longer combs get less, so all die away together.
            feedback.push_back(std::pow(10.0, -3.0 * s / decay));
        }
        Delay ap1(0.005), ap2(0.0017);
        OnePole damp[4];
        for (OnePole& d : damp) d.setLowpass(4500);
        auto step = [&](float x, size_t) {
            double sum = 0;
            for (size_t k = 0; k < combs.size(); ++k) {
                double out = combs[k].slot();
                // The old sample must be read before this overwrites it. Damping sits inside the
                // feedback path, so highs fade faster than `decay` says.
                combs[k].slot() = x + feedback[k] * damp[k].lowpass(out);
                combs[k].advance();
                sum += out;
            }
            double y = sum * 0.25;
            // All-passes in series smear the comb echoes without colouring the spectrum; that
            // holds only while both 0.5 factors match.
            for (Delay* ap : {&ap1, &ap2}) {
                double delayed = ap->slot();
                double in = y + 0.5 * delayed;
                ap->slot() = in;
                ap->advance();
                y = delayed - 0.5 * in;
            }
            return y;
        };
        if (ring) {
            filterRing(ch, step);
        } else {
            for (size_t i = 0; i < ch.size(); ++i) ch[i] = static_cast<float>(step(ch[i], i));
        }
        for (size_t i = 0; i < ch.size(); ++i) stereo[2 * i + static_cast<size_t>(c)] += static_cast<float>(wet * ch[i]);
    }
}

// A fire: a low roar that breathes, a thin hiss, and crackles that come in small clusters,
// with now and then the pop of a log.
std::vector<float> fireLoop(Noise& noise) {
    const long n = framesFor(12.0);
    std::vector<float> s(static_cast<size_t>(n * 2));
    for (int c = 0; c < 2; ++c) {
        std::vector<float> roar = brownRing(n, noise), hiss = whiteRing(n, noise);
        std::vector<float> breath = ringCurve(n, 3, 11, noise), flutter = ringCurve(n, 40, 90, noise);
        Biquad lowpass = Biquad::lowpass(400, 0.7), highpass = Biquad::highpass(90), band = Biquad::bandpass(2600, 0.7);
        filterRing(roar, [&](float x, size_t i) { return highpass.process(lowpass.process(x)) * (0.55 + 0.45 * breath[i]); });
        // Squaring the flutter keeps the hiss low between flares: at 0.5 the gain is 0.475, where
        // a linear curve would give 0.65.
        filterRing(hiss, [&](float x, size_t i) { return band.process(x) * (0.3 + 0.7 * flutter[i] * flutter[i]); });
        for (long i = 0; i < n; ++i) {
            s[static_cast<size_t>(2 * i + c)] += 0.9f * roar[static_cast<size_t>(i)] + 0.08f * hiss[static_cast<size_t>(i)];
        }
    }
    auto crackle = [&](double at, double amp) {
        std::vector<float> e(static_cast<size_t>(framesFor(0.02)));
        const double hz = noise.logRange(1500, 7000);
        addStrike(e, 0, {{hz, noise.range(0.0005, 0.003), 1.0}, {hz * noise.range(1.4, 2.2), 0.0008, 0.5}},
                  {0.00004, 0.8, 0.6, 1.6 * amp}, noise);
        mixIn(s, 2, framesFor(at), e, panGains(noise.range(-0.7, 0.7)), true);
    };
    // Crackles in a cluster share one loudness and fall within 90 ms. A cluster near 12 s can run
    // past the end, and mixIn wraps it to the start.
    for (int cluster = 0; cluster < 22; ++cluster) {
        const double at = noise.range(0, 12.0);
        const int count = 1 + noise.below(6);
        const double loud = noise.range(0.15, 1.0);
        for (int k = 0; k < count; ++k) crackle(at + noise.range(0, 0.09), loud * noise.range(0.3, 1.0));
    }
    // Faint single crackles fill the gaps between clusters.
    for (int i = 0; i < 90; ++i) crackle(noise.range(0, 12.0), noise.range(0.03, 0.2));
    for (int i = 0; i < 4; ++i) {
        std::vector<float> e(static_cast<size_t>(framesFor(0.12)));
        addNoiseBurst(e, 0, 0.0002, 0.004, 0.8, Biquad::bandpass(noise.range(900, 2000), 0.8), noise);
        addStrike(e, 0, {{noise.range(300, 650), 0.012, 0.8}, {noise.range(1100, 1800), 0.006, 0.4}},
                  {0.0002, 0.6, 0.4, 1.0}, noise);
        mixIn(s, 2, framesFor(noise.range(0, 12.0)), e, panGains(noise.range(-0.5, 0.5)), true);
    }
    return s;
}

// Typing in bursts of words: every key a light tick and a duller bottoming-out, a softer
// click on release, the space bar deeper; keys sit left to right across the field.
std::vector<float> keyboardTypingLoop(Noise& noise) {
    const double seconds = 14.0;
    std::vector<float> s(static_cast<size_t>(framesFor(seconds) * 2));
    auto stroke = [&](double at, int key, bool space) {
        Noise keyNoise = noise.fork(static_cast<std::uint32_t>(space ? 999 : key));
        const double tone = jitter(keyNoise, space ? 0.6 : 1.0, 0.08);
        // Ten columns across the field: key 0 sits at -0.45, key 14 at -0.05, key 9 at +0.45.
        const double pan = space ? 0.0 : (key % 10) / 9.0 * 0.9 - 0.45;
        const double amp = noise.range(0.6, 1.0);
        // The release starts at 0.11 s at the latest, leaving 90 ms for its ringing.
        std::vector<float> e(static_cast<size_t>(framesFor(0.2)));
        addStrike(e, 0, {{2900 * tone, 0.002, 1.0}, {4200 * tone, 0.0015, 0.7}}, {0.0001, 0.5, 0.2, 0.3 * amp}, noise);
        const long bottom = framesFor(noise.range(0.006, 0.012));
        const std::vector<Mode> body = {{380 * tone, space ? 0.02 : 0.012, 0.6}, {1150 * tone, 0.008, 0.8},
                                        {2300 * tone, 0.005, 0.6}, {3600 * tone, 0.003, 0.3}};
        addStrike(e, bottom, body, {0.0004, 0.4, 0.15, amp}, noise);
        if (space) addStrike(e, bottom + framesFor(0.004), body, {0.0003, 0.5, 0.1, 0.4 * amp}, noise);
        std::vector<Mode> release = body;
        for (Mode& m : release) m.hz *= 1.1;
        addStrike(e, framesFor(noise.range(0.07, 0.11)), release, {0.0003, 0.4, 0.15, 0.35 * amp}, noise);
        mixIn(s, 2, framesFor(at), e, panGains(pan), true);
    };
    double t = 0.2;
    int words = 0;
    while (t < seconds - 0.4) {
        const int letters = 2 + noise.below(7);
        for (int k = 0; k < letters && t < seconds - 0.4; ++k) {
            stroke(t, noise.below(30), false);
            // Drawn evenly in log time, so short gaps are commoner: half fall below about 0.13 s.
            t += std::exp(noise.range(std::log(0.08), std::log(0.22)));
        }
        stroke(t, 0, true);
        t += noise.range(0.15, 0.3);
        // The divisor is redrawn for every word, so pauses come irregularly; being at least 4, it
        // allows none in the first three words.
        if (++words % (4 + noise.below(5)) == 0) t += noise.range(0.5, 1.6);
    }
    // Reverb goes on before the hum is added, so only the keys echo.
    addRoom(s, 0.12, 0.3);
    // The quiet hum of a room, so the pauses are not dead silence.
    for (int c = 0; c < 2; ++c) {
        std::vector<float> tone = pinkRing(framesFor(seconds), noise);
        Biquad low = Biquad::lowpass(900);
        filterRing(tone, [&](float x, size_t) { return low.process(x); });
        for (size_t i = 0; i < tone.size(); ++i) s[2 * i + static_cast<size_t>(c)] += 0.01f * tone[i];
    }
    return s;
}

ClipPtr ambientLoop(Ambience kind, std::uint32_t seed) {
    // The enum's position picks the noise stream, so reordering Ambience changes the loops.
    Noise noise = takeNoise(600 + static_cast<std::uint32_t>(kind), seed);
    struct Made { const char* name; std::vector<float> s; float rms; };
    Made m{};
    switch (kind) {
        case Ambience::Sea: m = {"sea", seaLoop(noise), 0.13f}; break;
        case Ambience::Rain: m = {"rain", rainLoop(noise), 0.1f}; break;
        case Ambience::Fire: m = {"fire", fireLoop(noise), 0.1f}; break;
        case Ambience::River: m = {"river", riverLoop(noise), 0.1f}; break;
        case Ambience::Birds: m = {"birds", birdsLoop(noise), 0.05f}; break;
        case Ambience::NightInsects: m = {"night insects", nightInsectsLoop(noise), 0.05f}; break;
        case Ambience::KeyboardTyping: m = {"keyboard typing", keyboardTypingLoop(noise), 0.06f}; break;
    }
    // A kind outside the switch leaves the buffer empty and yields null.
    if (m.s.empty()) return nullptr;
    // Runs before levelling so that rumble under 25 Hz does not count towards the loudness.
    highpassRing(m.s, 2, 25.0);
    normalizeLoudness(m.s, m.rms, 0.9f);
    return makeClip(m.name, 2, std::move(m.s));
}

}  // namespace engine::synth
