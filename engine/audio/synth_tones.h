#pragma once
// Pitched tones for the arcade sounds and the music loops: a few harmonic partials under a
// soft envelope, each note rendered into a buffer of its own and then mixed in. Kept to
// sines and gentle overtones: nothing here is a raw square or saw wave.
#include <vector>

namespace engine::synth {

struct Partial {
    double ratio;  // of the note's frequency
    double amp;
};

struct Timbre {
    std::vector<Partial> partials;
    double attack = 0.005;    // seconds to full level (a smooth rise: no click)
    double decay = 0.5;       // seconds for the fundamental to fall to 1/e
    double brightFall = 0.0;  // partial at ratio r falls in decay / (1 + brightFall (r - 1))
    double release = 0.02;    // fade to silence at the very end of the note
    double detuneCents = 0;   // each partial doubled this far apart: a slow, warm beating
};

// One note `seconds` long, release included, at about unit level.
std::vector<float> tone(const Timbre& timbre, double hz, double seconds);
// The same with the pitch moving from `fromHz` to `toHz` over `glide` seconds, easing out.
std::vector<float> glideTone(const Timbre& timbre, double fromHz, double toHz, double glide, double seconds);

// The voices the arcade set and the music share.
Timbre softTone();  // sine with a little second and third harmonic
Timbre pluck();     // electric-piano-like: bright onset mellowing fast
Timbre chime();     // bell-like: slow fundamental, fifth and octave shimmer
Timbre pad();       // slow swell, detuned, very long
Timbre bass();      // round and short
Timbre lead();      // hollow (odd harmonics softly rolled off), for tunes

}  // namespace engine::synth
