/*
 * Supplies one clip per game event, most of them variants of the shared arcade set. The two
 * synthesised ones are kept in function statics, so they are rendered on first use and the same
 * clip is returned afterwards.
 */
#include "games/lane-dodger/sounds.h"

#include "engine/audio/synth.h"
#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_tones.h"

namespace Game_6::sounds {

using namespace engine::synth;

engine::ClipPtr button() { return arcadeSound(ArcadeSound::Blip, 5); }
engine::ClipPtr item() { return arcadeSound(ArcadeSound::Coin); }
engine::ClipPtr cameraTurn() {
    static engine::ClipPtr clip = swoosh(0.9, 2);
    return clip;
}
engine::ClipPtr tileRise() { return arcadeSound(ArcadeSound::Blip, 2); }
engine::ClipPtr tileShrink() {
    // A short tone sliding down: the tiles shrinking away.
    static engine::ClipPtr clip = finishOneShot("lane-shrink", glideTone(softTone(), 660, 330, 0.3, 0.35), 1, 0.4f);
    return clip;
}
engine::ClipPtr hit() { return arcadeSound(ArcadeSound::Hit); }
engine::ClipPtr turnAround() { return arcadeSound(ArcadeSound::Blip, 7); }
engine::ClipPtr gameOver() { return arcadeSound(ArcadeSound::GameOver); }

}  // namespace Game_6::sounds
