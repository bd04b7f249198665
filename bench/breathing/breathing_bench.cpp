#include <benchmark/benchmark.h>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "toys/breathing/scene.h"

using namespace engine;

namespace {

// The breathing screen as shipped: the bloom's scale tween and the routine, no input.
void BM_BreathFrame(benchmark::State& state) {
    bench::Scene scene(Game_37::entry());
    World& world = scene.world;
    for (auto _ : state) world.frame(1 / 60.0f);
}
BENCHMARK(BM_BreathFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
