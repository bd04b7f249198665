#pragma once
// Internal to the synthesis kit: the ambient loop makers, each returning interleaved stereo
// that repeats seamlessly (events wrap round the end, beds are filtered round the ring).
#include <vector>

#include "engine/audio/synth_dsp.h"

namespace engine::synth {

std::vector<float> seaLoop(Noise& noise);
std::vector<float> rainLoop(Noise& noise);
std::vector<float> riverLoop(Noise& noise);
std::vector<float> fireLoop(Noise& noise);
std::vector<float> birdsLoop(Noise& noise);
std::vector<float> nightInsectsLoop(Noise& noise);
std::vector<float> keyboardTypingLoop(Noise& noise);

// A small room or an open space: a few damped combs and all-passes per channel, mixed in
// at `wet`; `decay` is the seconds to fall 60 dB. Round the ring for loops; for a one-shot
// (ring false) the tail must fit in the buffer.
void addRoom(std::vector<float>& stereo, double wet, double decay, bool ring = true);

}  // namespace engine::synth
