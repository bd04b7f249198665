/*
 * Makes the clack on the first call and shares that clip afterwards.
 */
#include "toys/steel-balls/sounds.h"

#include "engine/audio/synth.h"

namespace Game_15::sounds {

engine::ClipPtr clack() {
    static const engine::ClipPtr c = engine::synth::ballClick(6);
    return c;
}

}  // namespace Game_15::sounds
