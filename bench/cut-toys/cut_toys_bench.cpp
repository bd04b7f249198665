#include <benchmark/benchmark.h>

#include "bench/support/scene.h"
#include "toys/fruit-slicing/KnifeController.h"
#include "toys/fruit-slicing/scene.h"
#include "toys/soap-cutting/SoapKnife.h"
#include "toys/soap-cutting/scene.h"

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

namespace {

// A finger dragging down over the soap twice a second: a row of cubes tumbling off each
// time, a fresh bar every few seconds.
void BM_SoapCuttingFrameSlicing(benchmark::State& state) {
    bench::Scene s(soap_cutting::entry());
    int frame = 0;
    auto run = [&] {
        const int f = frame++ % 30;
        if (f == 0) s.down(270, 400);
        if (f > 0 && f < 12) s.move(270, 400.0f + 25.0f * static_cast<float>(f));
        if (f == 12) s.up(270, 700);
        s.world.frame(bench::kFrame);
    };
    for (int i = 0; i < 600; ++i) run();
    for (auto _ : state) run();
    state.counters["cuts"] = static_cast<double>(s.world.findObjectOfType<Game_44::SoapKnife>()->cuts);
}
BENCHMARK(BM_SoapCuttingFrameSlicing)->Unit(benchmark::kMicrosecond);

}  // namespace
