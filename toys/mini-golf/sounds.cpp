/*
 * Synthesises three short clips, each made on its first request and kept in a function-local
 * static, so later calls return the same clip.
 */
#include "toys/mini-golf/sounds.h"

#include "engine/audio/synth.h"

namespace Game_35::sounds {

engine::ClipPtr putt() {
    static const engine::ClipPtr c = engine::synth::click(engine::synth::ClickStyle::PushButton, 3);
    return c;
}

engine::ClipPtr drop() {
    static const engine::ClipPtr c = engine::synth::thud(4);
    return c;
}

engine::ClipPtr holed() {
    static const engine::ClipPtr c = engine::synth::puzzleSound(engine::synth::PuzzleSound::PairChime, 0);
    return c;
}

}  // namespace Game_35::sounds
