#include <benchmark/benchmark.h>

#include "bench/support/scene.h"
#include "toys/fruit-slicing/KnifeController.h"
#include "toys/fruit-slicing/scene.h"

namespace {

// A finger held on the board: a chop every 0.2 s, slices falling and settling, a fruit
// changing every second or two.
void BM_FruitSlicingFrameChopping(benchmark::State& state) {
    bench::Scene s(fruit_slicing::entry());
    s.down(270, 620);
    for (int i = 0; i < 600; ++i) s.world.frame(bench::kFrame);
    for (auto _ : state) s.world.frame(bench::kFrame);
    state.counters["fruits"] = static_cast<double>(s.world.findObjectOfType<Game_41::KnifeController>()->number);
}
BENCHMARK(BM_FruitSlicingFrameChopping)->Unit(benchmark::kMicrosecond);

}  // namespace
