// The device callback's cost: one 512-frame block (10.7 ms of sound) with many voices.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/synth.h"

namespace {

using namespace engine;

void renderBlock(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    ClipPtr note = synth::piano(67);
    ClipPtr loop = synth::ambientLoop(synth::Ambience::Rain);
    Mixer mixer;
    for (int i = 0; i < voices; ++i) {
        // Voices 0, 4, 8 and so on play the rain, the rest the note. The note's third argument
        // varies with i: 0.87, 1.24 and 1.61 for voices 1 to 3, and never above 3.46.
        if (i % 4 == 0) mixer.play(loop, 0.5f, 1.0f, true);
        else mixer.play(note, 0.3f, 0.5f + 0.37f * static_cast<float>(i % 9), true);
    }
    // Two floats per frame, so 512 frames fill 1024; allocated once to keep it out of the timing.
    std::vector<float> out(512 * 2);
    for (auto _ : state) {
        mixer.render(out.data(), 512);
        benchmark::DoNotOptimize(out.data());
    }
    // Items are frames, so the reported rate is frames rendered per second.
    state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(renderBlock)->Arg(8)->Arg(32)->Arg(96);

void buildAmbientLoop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(synth::ambientLoop(synth::Ambience::Sea));
}
BENCHMARK(buildAmbientLoop)->Unit(benchmark::kMillisecond);

void buildPianoNote(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(synth::piano(67));
}
BENCHMARK(buildPianoNote)->Unit(benchmark::kMillisecond);

}  // namespace
