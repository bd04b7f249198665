#include <benchmark/benchmark.h>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "toys/water-ripples/scene.h"

namespace {

// One frame of the lake with a finger tapping the water every twentieth frame: the rings
// age and feed the effect, the mask and mirror cameras build their passes, the stroller walks.
void BM_WaterFrameTapping(benchmark::State& state) {
    bench::Scene scene(water_ripples::entry());
    const float w = static_cast<float>(scene.world.screen.width), h = static_cast<float>(scene.world.screen.height);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        const float x = w * (0.2f + 0.6f * static_cast<float>(frame % 7) / 7.0f);
        if (frame % 20 == 0) scene.down(x, h * 0.8f);
        if (frame % 20 == 2) scene.up(x, h * 0.8f);
        scene.world.frame(bench::kFrame);
    }
}
BENCHMARK(BM_WaterFrameTapping)->Unit(benchmark::kMicrosecond);

}  // namespace
