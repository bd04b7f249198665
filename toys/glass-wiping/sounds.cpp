#include "toys/glass-wiping/sounds.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/synth_dsp.h"

namespace Game_29::sounds {

using namespace engine::synth;

// Stick and slip: the finger grabs and lets go of the glass many hundred times a second,
// so the squeak is a bright buzz whose pitch bends as the finger speeds up, with a breath
// of noise from the water film under it.
engine::ClipPtr squeak(std::uint32_t take) {
    Noise noise = takeNoise(0x51EA, take);
    const double seconds = jitter(noise, 0.16, 0.2);
    const double hz = jitter(noise, 1150.0, 0.12), bend = noise.range(0.15, 0.35);
    const long n = framesFor(seconds);
    std::vector<float> s(static_cast<size_t>(n));
    Biquad body = Biquad::bandpass(hz * 2.1, 3.0), hiss = Biquad::bandpass(4200.0, 1.2);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate, u = t / seconds;
        const double f = hz * (1.0 + bend * std::sin(std::numbers::pi * u)) * (1.0 + 0.02 * noise.white());
        phase += f / kRate;
        const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;  // the slips: a bright edge each cycle
        const double env = attackRelease(t, 0.012, seconds * 0.6, seconds * 0.4);
        const double grab = 0.75 + 0.25 * std::sin(kTwoPi * 38.0 * t);  // the finger's judder
        s[static_cast<size_t>(i)] =
            static_cast<float>(env * (0.6 * body.process(saw) * grab + 0.25 * saw * grab + 0.08 * hiss.process(noise.white())));
    }
    return finishOneShot("Glass Squeak", std::move(s), 1, 0.42f);
}

}  // namespace Game_29::sounds
