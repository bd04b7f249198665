#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "toys/newtons-cradle/SphereController.h"
#include "toys/newtons-cradle/scene.h"

namespace {

// A finger pulling the first ball out and letting go every three seconds, the row
// knocking in between.
void BM_NewtonsCradleFrameSwinging(benchmark::State& state) {
    bench::Scene s(newtons_cradle::entry());
    int frame = 0;
    auto run = [&] {
        const int f = frame++ % 180;
        if (f == 0) s.down(163, 536);
        if (f > 0 && f <= 20) s.move(163.0f - 4.0f * static_cast<float>(f), 536.0f - 5.0f * static_cast<float>(f));
        if (f == 40) s.up(83, 436);
        s.world.frame(bench::kFrame);
    };
    for (int i = 0; i < 600; ++i) run();
    for (auto _ : state) run();
    state.counters["clicks"] = static_cast<double>(s.world.findObjectOfType<newtons_cradle::SphereController>()->clicks);
}
BENCHMARK(BM_NewtonsCradleFrameSwinging)->Unit(benchmark::kMicrosecond);

}  // namespace
