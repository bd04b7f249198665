#include "toys/pen-clicking/sounds.h"

#include <cstdint>
#include <vector>

#include "engine/audio/synth_dsp.h"

namespace Game_36::sounds {

using namespace engine::synth;

// Out: the cam snaps over and the tip locks with a bright, hard tick a few milliseconds
// later. In: one rounder, lower knock of the barrel and a short buzz of the spring.
engine::ClipPtr penClick(bool out, std::uint32_t variation) {
    Noise noise = takeNoise(out ? 1710 : 1711, variation);
    std::vector<float> s(static_cast<size_t>(framesFor(out ? 0.09 : 0.14)));
    if (out) {
        const std::vector<Mode> snap = {
            {2300, 0.004, 0.5}, {3900, 0.003, 1.0}, {5600, 0.0022, 0.8}, {8200, 0.0015, 0.4}};
        addStrike(s, 0, vary(snap, noise, 0.03, 0.15, false), {0.0001, 0.5, 0.35, 0.7}, noise);
        addNoiseBurst(s, 0, 0.00005, 0.0007, 0.35, Biquad::bandpass(6000, 0.9), noise);
        const long lock = framesFor(jitter(noise, 0.012, 0.1));
        std::vector<Mode> tick = vary(snap, noise, 0.03, 0.15, false);
        for (Mode& m : tick) m.hz *= 1.22;
        addStrike(s, lock, tick, {0.00008, 0.4, 0.4, 1.0}, noise);
        addNoiseBurst(s, lock, 0.00005, 0.0006, 0.3, Biquad::bandpass(7000, 0.9), noise);
    } else {
        const std::vector<Mode> knock = {
            {420, 0.012, 0.6}, {1250, 0.006, 0.8}, {2100, 0.004, 0.6}, {3300, 0.003, 0.35}};
        addStrike(s, 0, vary(knock, noise, 0.03, 0.15, false), {0.0004, 0.45, 0.2, 1.0}, noise);
        addNoiseBurst(s, 0, 0.0002, 0.0016, 0.3, Biquad::bandpass(1800, 0.8), noise);
        // The spring rings on a moment, faint and metallic.
        addStrike(s, framesFor(0.004),
                  vary({{2750, 0.03, 0.05}, {4650, 0.02, 0.03}}, noise, 0.02, 0.15, false),
                  {0.0001, 0.0, 0.0, 1.0}, noise);
    }
    return finishOneShot(out ? "pen click (out)" : "pen click (in)", std::move(s), 1, 0.8f);
}

}  // namespace Game_36::sounds
