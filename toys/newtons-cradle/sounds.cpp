/*
 * Synthesises the ball click on first use and shares that clip.
 */
#include "toys/newtons-cradle/sounds.h"

#include "engine/audio/synth.h"

namespace Game_45::sounds {

engine::ClipPtr ballClick() {
    static const engine::ClipPtr c = engine::synth::ballClick(3);
    return c;
}

}  // namespace Game_45::sounds
