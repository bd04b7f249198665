/*
 * Each of the table's clips is synthesized on first request and kept in a function-local static,
 * so later calls return the same clips without building them again.
 */
#include "toys/billiards/sounds.h"

#include "engine/audio/synth.h"

namespace Game_23::sounds {

std::vector<engine::ClipPtr> ballClicks() {
    static const std::vector<engine::ClipPtr> c = {engine::synth::ballClick(0), engine::synth::ballClick(1),
                                                   engine::synth::ballClick(2), engine::synth::ballClick(4)};
    return c;
}

engine::ClipPtr cueStrike() {
    static const engine::ClipPtr c = engine::synth::woodKnock(2);
    return c;
}

engine::ClipPtr pocketDrop() {
    static const engine::ClipPtr c = engine::synth::thud(1);
    return c;
}

}  // namespace Game_23::sounds
