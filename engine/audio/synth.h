#pragma once
// The sounds several toys share, made in code (a toy's own recipes live in its folder, on
// synth_dsp.h). Each call builds a fresh clip (mono 48 kHz unless
// said otherwise); the same arguments always give the same samples. `variation` picks one
// of many takes of the same sound, so repeated hits need not sound identical.
// Building a clip costs milliseconds (loops: tens of them): build once per scene and keep it.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

enum class ClickStyle {
    SwitchRocker,  // a wall light switch: a firm plastic clack
    Toggle,        // a metal toggle switch: a bright snap with a little spring ring
    PushButton,    // a small tactile button: a soft, short tick
};

ClipPtr click(ClickStyle style, std::uint32_t variation = 0);
// A small air bubble of a plastic sheet bursting; variations differ in size and crackle.
ClipPtr bubblePop(std::uint32_t variation = 0);
// A knuckle or a block on wood.
ClipPtr woodKnock(std::uint32_t variation = 0);
// A soft, heavy landing.
ClipPtr thud(std::uint32_t variation = 0);
// A bulb or a glass shattering, stereo.
ClipPtr glassBreak(std::uint32_t variation = 0);
// A struck metal object: a barrel clang or a hammer on a nail.
ClipPtr metalHit(std::uint32_t variation = 0);
// Two hard balls meeting (billiards, a Newton's cradle).
ClipPtr ballClick(std::uint32_t variation = 0);
// A bell struck at a pitch (hertz of its strike note), ringing for a few seconds.
ClipPtr bell(double hz = 880.0, std::uint32_t variation = 0);
// Air moving past: a throw or a swipe, stereo, sweeping from left to right.
ClipPtr swoosh(double seconds = 0.35, std::uint32_t variation = 0);


// Instrument notes for sampling: each sounds exactly at `midiNote` (69 = A4 = 440 Hz) and
// carries octave copies, so that the mixer can pitch it across the whole keyboard.
ClipPtr piano(int midiNote = 67);
ClipPtr electricPiano(int midiNote = 57);
ClipPtr organ(int midiNote = 57);
ClipPtr softPad(int midiNote = 66);
ClipPtr pluckedString(int midiNote = 66);

// Stereo loops that repeat without a seam, a few to twenty seconds long.
enum class Ambience { Sea, Rain, Fire, River, Birds, NightInsects, KeyboardTyping };
ClipPtr ambientLoop(Ambience kind, std::uint32_t seed = 1);

// The arcade games' effects: soft tones on musical intervals, mono, peaks near -7 dBFS so
// they sit under a game's music without clipping. These and the music loops are shared:
// while a clip is held anywhere, asking again returns the same clip.
enum class ArcadeSound {
    Blip,      // a short soft tone; `variation` walks up a pentatonic scale (0 to 9)
    Coin,      // two bright notes a fourth apart
    Jump,      // a tone gliding up an octave
    Land,      // a soft low thump
    Hit,       // a dull knock falling a minor third
    GameOver,  // a gentle falling phrase that comes to rest
    Medal,     // a rising chime arpeggio
    Flipper,   // a pinball flipper's plastic thock
    Bumper,    // a pinball bumper's pop and ding; `variation` picks its pitch
};
ClipPtr arcadeSound(ArcadeSound kind, std::uint32_t variation = 0);

// Stereo music that repeats without a seam: the calm loop (72 beats a minute, pads and a
// slow arpeggio, 8 bars) and the brisk arcade loop (120 beats a minute, bass, soft drums
// and a pentatonic tune, 8 bars). Building one takes about a tenth of a second.
enum class MusicLoop { Calm, Arcade };
ClipPtr musicLoop(MusicLoop kind);

// The quiet puzzles' sounds: a playing card flipping, a soft chime for a matched pair (a
// `variation` walks up a scale), a swatch lifted and set down, and a calm rising chime for a
// solved row. Mono, peaks near -8 dBFS.
enum class PuzzleSound { CardFlip, PairChime, SwatchLift, SwatchDrop, RowSolved };
ClipPtr puzzleSound(PuzzleSound kind, std::uint32_t variation = 0);

}  // namespace engine::synth
