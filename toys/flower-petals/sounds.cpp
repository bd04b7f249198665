/*
 * Supplies the flower's three synthesised clips. Each is made on its first call and kept in a
 * static, so later calls cost nothing and share it.
 */
#include "toys/flower-petals/sounds.h"

#include "engine/audio/synth.h"

namespace Game_28::sounds {

engine::ClipPtr touch() {
    static const engine::ClipPtr c = engine::synth::swoosh(0.12, 2);
    return c;
}

engine::ClipPtr pluck() {
    static const engine::ClipPtr c = engine::synth::bubblePop(5);
    return c;
}

engine::ClipPtr regrow() {
    static const engine::ClipPtr c = engine::synth::puzzleSound(engine::synth::PuzzleSound::PairChime, 1);
    return c;
}

}  // namespace Game_28::sounds
