/*
 * Supplies the table's sound clips. The star and drain sounds are synthesised on their first call
 * and held in function-local statics, so later calls return the same clip. The other three ask the
 * shared arcade set on each call.
 */
#include "games/pinball/sounds.h"

#include <algorithm>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_tones.h"

namespace Game_49::sounds {

using namespace engine::synth;

namespace {

// Lengthens the buffer with silence first, so overlapping notes can be added in any order. The
// start is in samples and must not be negative.
void mixAt(std::vector<float>& out, long start, const std::vector<float>& note, float gain) {
    if (out.size() < static_cast<size_t>(start) + note.size()) out.resize(static_cast<size_t>(start) + note.size(), 0.0f);
    for (size_t i = 0; i < note.size(); ++i) out[static_cast<size_t>(start) + i] += note[i] * gain;
}

}  // namespace

engine::ClipPtr starCollect() {
    static engine::ClipPtr clip = [] {
        std::vector<float> s;
        mixAt(s, 0, tone(chime(), midiToHz(88), 0.5), 0.6f);
        // 95 is seven semitones above 88, and it enters 0.07 s in, while the first note still
        // rings.
        mixAt(s, framesFor(0.07), tone(chime(), midiToHz(95), 0.6), 0.55f);
        mixAt(s, framesFor(0.07), tone(pluck(), midiToHz(107), 0.25), 0.18f);
        return finishOneShot("pinball-star", std::move(s), 1, 0.42f);
    }();
    return clip;
}

engine::ClipPtr drain() {
    static engine::ClipPtr clip = [] {
        std::vector<float> s = glideTone(lead(), midiToHz(62), midiToHz(43), 0.55, 0.7);
        return finishOneShot("pinball-drain", std::move(s), 1, 0.38f);
    }();
    return clip;
}

engine::ClipPtr flipper() { return arcadeSound(ArcadeSound::Flipper); }
engine::ClipPtr bumper() { return arcadeSound(ArcadeSound::Bumper, 2); }
engine::ClipPtr menuButton() { return arcadeSound(ArcadeSound::Blip, 4); }

}  // namespace Game_49::sounds
